// SPDX-License-Identifier: MIT
#pragma once

// FramePlacement: places a top-level window by its outer frame.
//
// The program's windows have fixed places given for the outer frame, title bar
// included, and the control panel an outer size too. A window is placed when
// it first appears. A window manager adds the frame only after that, and Qt
// does not learn of it reliably, so under X the frame's extents are read from
// the property the window manager publishes (_NET_FRAME_EXTENTS), and the
// window is placed once more when they first become known. Without a window
// manager there is no frame and the window itself is placed. On other
// platforms the frame Qt reports is used. After that the window belongs to the
// user and the window manager: a maximise, a restore or a move, and the new
// frame extents that come with them, are left alone.
//
// A place that would put part of the window outside the screen's available
// area is moved in just enough to keep the window whole on it; a window
// larger than the area keeps its top-left corner, and so its title bar, on it.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

class FramePlacement : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Where the frame's top-left corner goes, given the frame's size.
    using Where = std::function<QPoint(QSize frameSize)>;

    // The window's frame goes where `where` says. With `outerSize`, the frame
    // is that size, as long as the client area keeps at least `minimumClient`.
    FramePlacement(QWidget *window, Where where, std::optional<QSize> outerSize = {},
                   QSize minimumClient = {});
    ~FramePlacement() override;

    // Places the window for a frame of these extents around its client area.
    void place(QMargins frame);
    // Moves the window in, where it has grown past the screen's available area.
    void keepOnScreen();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins currentFrame() const;
    std::optional<QMargins> readFrameExtents() const;
    QRect onScreen(QRect frame) const;

    QWidget *m_window;
    Where m_where;
    std::optional<QSize> m_outerSize;
    QSize m_minimumClient;
    QMargins m_frame;
    bool m_placed = false; // at its first appearance
    bool m_frameKnown = false; // and once more for the frame the window manager adds
};
