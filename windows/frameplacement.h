#pragma once

// FramePlacement: places a top-level window by its outer frame.
//
// The program's windows have fixed places given for the outer frame, title bar
// included, and the control panel an outer size too. A window manager adds the
// frame only after the window is first shown, and Qt does not learn of it
// reliably, so under X the frame's extents are read from the property the
// window manager publishes (_NET_FRAME_EXTENTS) as soon as it changes, and the
// window is placed again from them. Without a window manager there is no frame
// and the window itself is placed when it is shown. On other platforms the
// frame Qt reports is used. The user's own moves do
// not change the frame, so they are left alone.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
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

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins currentFrame() const;
    std::optional<QMargins> readFrameExtents() const;

    QWidget *m_window;
    Where m_where;
    std::optional<QSize> m_outerSize;
    QSize m_minimumClient;
    QMargins m_frame;
};
