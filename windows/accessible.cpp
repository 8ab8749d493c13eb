// SPDX-License-Identifier: MIT
#include "accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

namespace {

// The notification that speaks a window's announcements: not a widget, as
// it takes no room on the screen.
class Announcement : public QObject
{
    Q_OBJECT
public:
    // The window is the QObject parent: it deletes the announcement with itself, and window()
    // relies on that parent being a QWidget.
    explicit Announcement(QWidget *window) : QObject(window) { }
    QWidget *window() const { return static_cast<QWidget *>(parent()); }
    QString message;
};

// Looks among direct children alone, so that the announcement of another window owned by this one
// is not taken for its own. Null until announce() has first been called for the window, which must
// not be null itself.
Announcement *announcementOf(const QWidget *window)
{
    return window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
}

class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(Announcement *announcement)
        : QAccessibleObject(announcement) { }

    QAccessibleInterface *parent() const override
    {
        // This link up must agree with the link down that WindowAccessible::child() and
        // indexOfChild() give.
        return QAccessible::queryAccessibleInterface(announcement()->window());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcement()->message : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !announcement()->window()->isVisible();
        return state;
    }

private:
    Announcement *announcement() const { return static_cast<Announcement *>(object()); }
};

QAccessibleInterface *accessibleAnnouncement(const QString &className, QObject *object)
{
    // Null passes the question on to whatever else may answer for the class. The name is read from
    // the metaobject, so it matches as moc records it, namespace or not.
    if (className != QLatin1String(Announcement::staticMetaObject.className()))
        return nullptr;
    return new AnnouncementAccessible(static_cast<Announcement *>(object));
}

// An action's name as assistive technology says it: its text without the
// mnemonic's marks ("&Undo Shading" is "Undo Shading"; "&&" is "&").
QString spokenName(const QAction *action)
{
    QString name;
    const QString text = action->text();
    // A "&" is skipped and the character after it taken as it is: in "A && B" the first "&" moves
    // i on to the second, which is kept. A "&" at the very end has nothing to mark and stays.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        name += text[i];
    }
    return name;
}

class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) { }

    // The widgets, then the announcements once there are any.
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + (announcementOf(widget()) ? 1 : 0);
    }
    QAccessibleInterface *child(int index) const override
    {
        // The base class counts widgets, which the announcement is not, so its index is the one
        // just past them. Without an announcement that index goes to the base class like any
        // other.
        if (index == QAccessibleWidget::childCount())
            if (Announcement *announcement = announcementOf(widget()))
                return QAccessible::queryAccessibleInterface(announcement);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->role() == QAccessible::Notification
            && child->object() == announcementOf(widget()))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override
    {
        // The spoken names are also the keys by which a command is asked for in the methods below,
        // so both sides must go through spokenName().
        QStringList names = QAccessibleWidget::actionNames();
        for (const QAction *action : commands())
            names << spokenName(action);
        return names;
    }

    void doAction(const QString &name) override
    {
        if (QAction *action = command(name)) {
            // Runs from the event loop, once the caller has its answer: a command that opens a
            // modal dialog would otherwise hold the assistive technology until it closes. With the
            // action as context, the call is dropped if the action is deleted first.
            QTimer::singleShot(0, action, &QAction::trigger);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (const QAction *action = command(name)) {
            QStringList bindings;
            for (const QKeySequence &shortcut : action->shortcuts())
                bindings << shortcut.toString(QKeySequence::NativeText);
            return bindings;
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    QString localizedActionDescription(const QString &name) const override
    {
        if (const QAction *action = command(name))
            return action->toolTip();
        return QAccessibleWidget::localizedActionDescription(name);
    }

private:
    // The window's commands that can be done now.
    QList<QAction *> commands() const
    {
        // Gathered afresh at each call, so a command disabled since its name was listed is no
        // longer found, and the name goes to the base class.
        QList<QAction *> enabled;
        for (QAction *action : widget()->actions())
            if (action->isEnabled() && !action->isSeparator())
                enabled << action;
        return enabled;
    }
    QAction *command(const QString &name) const
    {
        // Where two commands are spoken alike, the first in the order of the window's actions is
        // the one meant.
        for (QAction *action : commands())
            if (spokenName(action) == name)
                return action;
        return nullptr;
    }
};

QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    // Asked for each class from the most derived up: a dialog, a menu or any
    // other kind of window has been answered for by its own class already.
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // A plain QWidget may also be a child, or a window of another type such as a popup or tool
    // tip; those keep Qt's own interface.
    if (!widget->isWindow() || widget->windowType() != Qt::Window)
        return nullptr;
    return new WindowAccessible(widget);
}

} // namespace

void installWindowAccessibility()
{
    // The initialiser of a static runs once, so further calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWindow);
        QAccessible::installFactory(accessibleAnnouncement);
        return true;
    }();
    static_cast<void>(installed);
}

void announce(QWidget *window, const QString &message)
{
    Announcement *announcement = announcementOf(window);
    if (!announcement)
        announcement = new Announcement(window);
    // Set before the event is sent, as a listener may ask for the name while it handles the event.
    // The one object is used again for each message, which keeps its place among the window's
    // children.
    announcement->message = message;
    // A screen reader speaks a notification as it shows.
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString lastAnnouncement(const QWidget *window)
{
    const Announcement *announcement = announcementOf(window);
    return announcement ? announcement->message : QString();
}

#include "accessible.moc"
