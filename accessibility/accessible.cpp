// SPDX-License-Identifier: MIT
#include "accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {

// The notification that speaks a window's announcements: not a widget, as
// it takes no room on the screen.
class Announcement : public QObject
{
    Q_OBJECT
public:
    // The window becomes the QObject parent, so it deletes the announcement along with itself.
    // window() casts that parent back unchecked, and announcementOf() finds the announcement
    // through the same link, so it must not be moved to another parent.
    explicit Announcement(QWidget *window) : QObject(window) { }
    QWidget *window() const { return static_cast<QWidget *>(parent()); }
    QString message;
};

// Null until announce() has made the window's announcement. The search stops at direct children,
// as a dialog parented to this window may hold an announcement of its own.
Announcement *announcementOf(const QWidget *window)
{
    return window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
}

class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(Announcement *announcement)
        : QAccessibleObject(announcement) { }

    // The way up has to match the way down: WindowAccessible::child() hands out this interface as
    // the window's child, so its parent is the window's interface.
    QAccessibleInterface *parent() const override
    {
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
        // An Announcement is a plain QObject with no visibility of its own, so it takes the
        // window's.
        state.invisible = !announcement()->window()->isVisible();
        return state;
    }

private:
    Announcement *announcement() const { return static_cast<Announcement *>(object()); }
};

// Qt offers an object to each installed factory by class name; null passes it on to the others.
// The matching name is what makes the unchecked cast below valid.
QAccessibleInterface *accessibleAnnouncement(const QString &className, QObject *object)
{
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The mark is skipped and the character after it is taken as it stands, so the second "&"
        // of a pair survives. A lone "&" at the very end has nothing to mark and is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        name += text[i];
    }
    return name;
}

// The letter that Alt, or the letter alone in an open menu, chooses the
// action by ("&Undo Shading": "u"), as Qt reads it; empty for none.
QString mnemonicOf(const QAction *action)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (mnemonic.isEmpty())
        return {};
    // Qt gives the mnemonic as Alt with the letter: "E&xit" is Alt+X. Taking key() drops the Alt,
    // which leaves "X", lowered to "x".
    return QKeySequence(mnemonic[0].key()).toString(QKeySequence::PortableText).toLower();
}

// A shortcut as desktop assistive technology reads one: "<Control><Shift>z".
QString acceleratorText(const QKeySequence &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    // Just the first combination of a sequence is read: "Ctrl+K, Ctrl+C" gives "<Control>k".
    const QKeyCombination combination = shortcut[0];
    QString text;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        text += "<Control>";
    if (modifiers & Qt::ShiftModifier)
        text += "<Shift>";
    if (modifiers & Qt::AltModifier)
        text += "<Alt>";
    if (modifiers & Qt::MetaModifier)
        text += "<Super>";
    const Qt::Key key = combination.key();
    // The key codes of letters and digits equal their character codes, so they convert directly.
    // Other keys go by Qt's portable name: Ctrl+Delete gives "<Control>Del".
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        text += QChar(key).toLower();
    else
        text += QKeySequence(key).toString(QKeySequence::PortableText);
    return text;
}

// A command in a menu. It reads as Qt's own menu items do, but gives its
// mnemonic and shortcut in the form screen readers speak ("u;;<Control>z"),
// where Qt's gives the shortcut alone, in a form they pass over.
class MenuCommandAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit MenuCommandAccessible(QAction *action) : QAccessibleObject(action) { }

    // QAccessibleObject offers no action interface, so without this override the actions below
    // would never be found. The cast has to come before the conversion to void *, because the
    // second base lies at a different address from the first.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                ? static_cast<QAccessibleActionInterface *>(this)
                : nullptr;
    }
    // An action can outlive its place in a menu; once no menu holds it, the interface has no
    // parent or position to report and counts as invalid.
    bool isValid() const override { return QAccessibleObject::isValid() && menu(); }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override
    {
        return action()->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spokenName(action());
        if (t == QAccessible::Accelerator)
            return action()->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    QRect rect() const override
    {
        QMenu *owner = menu();
        // actionGeometry() is relative to the menu, while rect() must be in screen coordinates.
        // With the menu's corner at (300, 200), an item at (0, 24) is reported at (300, 224).
        return owner ? owner->actionGeometry(action()).translated(owner->mapToGlobal(QPoint()))
                     : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        QMenu *owner = menu();
        state.invisible = !owner || !owner->isVisible() || !action()->isVisible();
        // The keyboard focus is never on an action itself, so the menu's active action stands for
        // it.
        state.focused = owner && owner->activeAction() == action();
        state.focusable = !action()->isSeparator();
        state.disabled = action()->isSeparator() || !action()->isEnabled();
        state.checkable = action()->isCheckable();
        state.checked = action()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return action()->isSeparator() ? QStringList() : QStringList{ pressAction() };
    }
    void doAction(const QString &name) override
    {
        // A name other than the one actionNames() gives, or a disabled command, does nothing.
        if (name == pressAction() && action()->isEnabled())
            action()->trigger();
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name != pressAction())
            return {};
        const QString mnemonic = mnemonicOf(action());
        const QString accelerator = acceleratorText(action()->shortcut());
        // With neither key the list is empty, rather than three empty strings. With just one, the
        // other's place stays as an empty string, since a reader tells the parts by position: a
        // mnemonic alone gives "u", "", "".
        if (mnemonic.isEmpty() && accelerator.isEmpty())
            return {};
        // The mnemonic; the path to the command from the window (none:
        // the menu opens on the picture); the shortcut.
        return { mnemonic, QString(), accelerator };
    }

private:
    QAction *action() const { return static_cast<QAction *>(object()); }
    QMenu *menu() const
    {
        // An action may also belong to windows or other widgets, which are passed over. If several
        // menus hold it, the first one listed is its parent, position and visibility here.
        for (QObject *owner : action()->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(owner))
                return menu;
        return nullptr;
    }
};

QAccessibleInterface *accessibleMenuCommand(const QString &className, QObject *object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto *action = static_cast<QAction *>(object);
    // An action that is in no menu is left to Qt, so a MenuCommandAccessible starts out with a
    // menu.
    for (QObject *owner : action->associatedObjects())
        if (qobject_cast<QMenu *>(owner))
            return new MenuCommandAccessible(action);
    return nullptr;
}

// Extends Qt's interface for a widget in two ways: the announcement is appended as one more child,
// and the window's own actions are offered under their spoken names. Whatever it does not
// recognise goes to QAccessibleWidget.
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
        // childCount(), child() and indexOfChild() must agree on this place: with three widgets,
        // the announcement has index 3 and the count is 4. Before the first announcement the index
        // falls through to Qt's lookup.
        if (index == QAccessibleWidget::childCount())
            if (Announcement *announcement = announcementOf(widget()))
                return QAccessible::queryAccessibleInterface(announcement);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The object is compared as well as the role, so that another window's notification is not
        // taken for this one's.
        if (child && child->role() == QAccessible::Notification
            && child->object() == announcementOf(widget()))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The spoken name is also the key by which the methods below find the command again, so
        // they must use the same spokenName().
        for (const QAction *action : commands())
            names << spokenName(action);
        return names;
    }

    void doAction(const QString &name) override
    {
        // Commands are tried before Qt's own actions, so one that shares a name with a built-in
        // action wins.
        if (QAction *action = command(name)) {
            // The zero timer triggers the action from the event loop, after this call has
            // returned. Passing the action as context cancels the call if it is deleted first.
            QTimer::singleShot(0, action, &QAction::trigger);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (const QAction *action = command(name)) {
            QStringList bindings;
            // Each shortcut is an entry of its own, in the form shown to users, unlike the
            // three-part form of MenuCommandAccessible.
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
        // longer found by command().
        QList<QAction *> enabled;
        for (QAction *action : widget()->actions())
            if (action->isEnabled() && !action->isSeparator())
                enabled << action;
        return enabled;
    }
    QAction *command(const QString &name) const
    {
        // If two enabled commands have the same spoken name, the first one added is meant.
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
    // Child widgets, and plain widgets shown as tool windows or popups, keep Qt's own interface.
    if (!widget->isWindow() || widget->windowType() != Qt::Window)
        return nullptr;
    return new WindowAccessible(widget);
}

} // namespace

void installWindowAccessibility()
{
    // The static's initialiser runs once, so later calls do not add the factories again. Each
    // factory answers for a different class, so their order does not matter.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWindow);
        QAccessible::installFactory(accessibleAnnouncement);
        QAccessible::installFactory(accessibleMenuCommand);
        return true;
    }();
    static_cast<void>(installed);
}

void announce(QWidget *window, const QString &message)
{
    Announcement *announcement = announcementOf(window);
    // One announcement is reused for every message, so the window never has more than one extra
    // child.
    if (!announcement)
        announcement = new Announcement(window);
    // The message is stored before the event goes out, because a reader that responds to it asks
    // for the name, which is read from here.
    announcement->message = message;
    // A screen reader speaks a notification as it shows.
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString lastAnnouncement(const QWidget *window)
{
    const Announcement *announcement = announcementOf(window);
    // Null means announce() has not been called for this window; asking does not create an
    // announcement.
    return announcement ? announcement->message : QString();
}

#include "accessible.moc"
