// SPDX-License-Identifier: MIT
#pragma once

// How the program's widgets read to assistive technology.
//
// A widget class with an accessible interface of its own provides it with
// provideAccessible(), once, from its constructor. A top-level window of the program is a frame
// named by its title. The commands it holds as actions (QWidget::actions(), such as the drawing
// window's Copy Picture) are its accessible actions, each found with its
// shortcut; doing one through assistive technology triggers it as its
// shortcut would, once the call has returned, so a command that opens a
// dialog does not hold the caller up. A window's announcements (announce())
// are its last child, a notification.

#include <QAccessible>
#include <QObject>

// Makes widgets of class Widget (not of classes derived from it) read to
// assistive technology through `Accessible`, constructed from the widget.
template<typename Accessible, typename Widget>
void provideAccessible()
{
    static const bool provided = [] {
        QAccessible::installFactory(
                [](const QString &className, QObject *object) -> QAccessibleInterface * {
                    if (className == QLatin1String(Widget::staticMetaObject.className())
                        && object->isWidgetType())
                        return new Accessible(static_cast<Widget *>(object));
                    return nullptr;
                });
        return true;
    }();
    static_cast<void>(provided);
}

// Makes the program's windows read so; safe to call more than once.
void installWindowAccessibility();

class QWidget;

// Has assistive technology speak `message` as news from `window`, wherever
// the keyboard focus is in it: the window holds a notification, which shows
// itself anew with each message. The last message stays readable there.
void announce(QWidget *window, const QString &message);
// The window's last message; empty before the first.
QString lastAnnouncement(const QWidget *window);
