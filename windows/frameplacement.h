#pragma once

// FramePlacement: places a top-level window by its outer frame.
//
// The program's windows have fixed places given for the outer frame, title bar
// included, and the control panel an outer size too. A window manager adds the
// frame only after the window is first shown, so a place given before that
// lands the client area there instead. The placement is therefore applied
// again whenever the frame turns out different from the one last applied;
// without a window manager the frame is empty and the window itself is
// placed. Moving the window afterwards does not change its frame, so the
// user's own moves are left alone.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

class FramePlacement : public QObject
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

    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Where m_where;
    std::optional<QSize> m_outerSize;
    QSize m_minimumClient;
    std::optional<QMargins> m_appliedFrame;
};
