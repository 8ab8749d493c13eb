// SPDX-License-Identifier: MIT
#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

namespace {

class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) { }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        for (const QAction *action : commands())
            names << action->text();
        return names;
    }

    void doAction(const QString &name) override
    {
        if (QAction *action = command(name)) {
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
        QList<QAction *> enabled;
        for (QAction *action : widget()->actions())
            if (action->isEnabled() && !action->isSeparator())
                enabled << action;
        return enabled;
    }
    QAction *command(const QString &name) const
    {
        for (QAction *action : commands())
            if (action->text() == name)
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
    if (!widget->isWindow() || widget->windowType() != Qt::Window)
        return nullptr;
    return new WindowAccessible(widget);
}

} // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWindow);
        return true;
    }();
    static_cast<void>(installed);
}
