// SPDX-License-Identifier: MIT
#include "frameplacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

#if QT_CONFIG(xcb)
// Null unless the application runs on Qt's X platform, so the rest of the code also uses the
// result as its test for running under X.
xcb_connection_t *x11Connection()
{
    if (auto *x11 =
                qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->connection();
    return nullptr;
}
#else
// Qt here knows no X: the frame is always the one Qt reports.
struct NoConnection;
// Has the same name and a pointer result, so that the callers' null tests compile unchanged in
// this build.
constexpr NoConnection *x11Connection()
{
    return nullptr;
}
#endif

#if QT_CONFIG(xcb)
xcb_atom_t frameExtentsAtom(xcb_connection_t *connection)
{
    // Asked of the X server once, on the first call, which waits for the reply; later calls reuse
    // the result. The length passed leaves out the terminating zero.
    static const xcb_atom_t atom = [connection] {
        static constexpr char Name[] = "_NET_FRAME_EXTENTS";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection,
                                      xcb_intern_atom(connection, false, sizeof Name - 1, Name),
                                      nullptr),
                &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}
#endif

} // namespace

FramePlacement::FramePlacement(QWidget *window, Where where, std::optional<QSize> outerSize,
                               QSize minimumClient)
    : QObject(window),
      m_window(window),
      m_where(std::move(where)),
      m_outerSize(outerSize),
      m_minimumClient(minimumClient)
{
    // The window is also the parent, so this object is deleted along with it and m_window needs no
    // null checks.
    window->installEventFilter(this);
    if (x11Connection())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

FramePlacement::~FramePlacement()
{
    // The application object may already be gone when the window is destroyed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FramePlacement::place(QMargins frame)
{
    m_frame = frame;
    QSize client = m_window->size();
    // An outer size of 300x200 with margins of 4 left, 24 top, 4 right and 4 bottom leaves a
    // client area of 292x172, unless the minimum is larger.
    if (m_outerSize)
        client = m_outerSize->shrunkBy(frame).expandedTo(m_minimumClient);
    // Computed back from the client area, because the minimum may have made the frame larger than
    // m_outerSize.
    const QSize frameSize = client.grownBy(frame);
    const QPoint frameTopLeft = onScreen(QRect(m_where(frameSize), frameSize)).topLeft();
    // A widget's geometry is its client area, placed exactly where it is asked to be.
    m_window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), client));
}

void FramePlacement::keepOnScreen()
{
    // Uses the margins last placed for. Only the position changes here, never the size.
    const QRect frame = m_window->geometry().marginsAdded(m_frame);
    const QRect inside = onScreen(frame);
    if (inside != frame)
        m_window->setGeometry(m_window->geometry().translated(inside.topLeft() - frame.topLeft()));
}

QRect FramePlacement::onScreen(QRect frame) const
{
    // No screen is found when the frame's centre lies outside them all; the window's own screen
    // then decides.
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window->screen();
    const QRect area = screen->availableGeometry();
    // Right and bottom first, so that a frame larger than the area keeps its top-left corner on it.
    const int x = std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left());
    // QRect's bottom() is top + height - 1, hence the + 1. In an area of rows 0 to 1079, a frame
    // 400 high asked for at 900 goes to min(900, 680) = 680.
    const int y = std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top());
    return { QPoint(x, y), frame.size() };
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    // Qt sends this event just before the window appears, so the first placement causes no visible
    // jump.
    if (event->type() == QEvent::Show && !m_placed) {
        const QMargins frame = currentFrame();
        place(frame);
        // Set only after place(), so that a move or resize event sent from within it does not
        // enter the branch below.
        m_placed = true;
        // Zero margins count as not known yet, which leaves the second placement open.
        m_frameKnown = !frame.isNull();
    } else if (m_placed && !m_frameKnown && !x11Connection()
               && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // Elsewhere the platform tells of the frame itself, and it first
        // comes with a move or a resize.
        if (const QMargins frame = currentFrame(); frame != m_frame) {
            // place() stores the margins before it moves the window, so a nested event that
            // reports the same frame does not place it again.
            place(frame);
            m_frameKnown = true;
        }
    }
    return false;
}

QMargins FramePlacement::currentFrame() const
{
    // Without a readable property this falls back to the last margins, which are zero before the
    // first placement.
    if (x11Connection())
        return readFrameExtents().value_or(m_frame);
    const QRect frame = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    return { client.left() - frame.left(), client.top() - frame.top(),
             frame.right() - client.right(), frame.bottom() - client.bottom() };
}

bool FramePlacement::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#if QT_CONFIG(xcb)
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by another client, so it is masked off before the type
    // is compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    // The created test must come first, since winId() would otherwise create the native window.
    if (!m_window->testAttribute(Qt::WA_WState_Created) || notify->window != m_window->winId()
        || notify->atom != frameExtentsAtom(x11Connection()))
        return false;
    if (!m_placed || m_frameKnown || !m_window->isVisible())
        return false;
    if (const auto frame = readFrameExtents()) {
        // Set even when the margins are unchanged, so that later changes of the property are
        // ignored.
        m_frameKnown = true;
        if (*frame != m_frame)
            place(*frame);
    }
    // False lets Qt handle the event as well.
    return false;
#else
    static_cast<void>(eventType);
    static_cast<void>(message);
    return false;
#endif
}

std::optional<QMargins> FramePlacement::readFrameExtents() const
{
#if QT_CONFIG(xcb)
    xcb_connection_t *connection = x11Connection();
    if (!connection || !m_window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, false, m_window->winId(),
                                                    frameExtentsAtom(connection), XCB_ATOM_CARDINAL,
                                                    0, 4),
                                   nullptr),
            &std::free);
    // A property that is not set comes back with format 0. Four 32-bit values make the 16 bytes
    // required before the array is read.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // left, right, top, bottom
    const auto *extents = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two swap: 4, 4, 24, 5 becomes
    // QMargins(4, 24, 4, 5).
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
#else
    return std::nullopt;
#endif
}
