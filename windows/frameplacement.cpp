/*
 * Keeps a window's outer frame where m_where puts it. An event filter calls place() when the
 * visible window is shown, moved, resized, exposed or activated, and place() acts once the frame's
 * margins differ from those it last applied.
 */
#include "frameplacement.h"

#include <QEvent>
#include <QWidget>

FramePlacement::FramePlacement(QWidget *window, Where where, std::optional<QSize> outerSize,
                               QSize minimumClient)
    : QObject(window),
      m_window(window),
      m_where(std::move(where)),
      m_outerSize(outerSize),
      m_minimumClient(minimumClient)
{
    window->installEventFilter(this);
}

FramePlacement::~FramePlacement() = default;

void FramePlacement::place()
{
    const QRect frame = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (m_appliedFrame == margins)
        return;
    // Recorded first, as the resize and move below can bring events that call place() again.
    m_appliedFrame = margins;
    if (m_outerSize) {
        // An outer 300 by 200 with margins 4, 24, 4, 4 leaves 292 by 172.
        const QSize framed = m_outerSize->shrunkBy(margins);
        m_window->resize(framed.expandedTo(m_minimumClient));
    }
    m_window->move(m_where(m_window->size().grownBy(margins)));
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::WindowActivate:
        if (m_window->isVisible())
            place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
