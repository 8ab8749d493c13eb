// SPDX-License-Identifier: MIT
#include "help.h"

#include "identity.h"
#include "report.h"
#include "ui_HelpDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

namespace {

// A command's shortcuts as the user's desktop writes them, "F1" or "Ctrl++".
QString shortcutsOf(const QAction &command)
{
    QStringList keys;
    // Escaped, as the result goes into the HTML table of helpText(), where a shortcut on "<" would
    // otherwise begin a tag. A command without shortcuts gives an empty cell.
    for (const QKeySequence &key : command.shortcuts())
        keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
    return keys.join(QStringLiteral(", "));
}

QString helpText(const QList<QAction *> &commands)
{
    // The title comes from the program file's name, so it is escaped; the translated texts go in
    // as they are, and any markup in them takes effect. Giving arg() its texts together fills the
    // places in one pass, so a "%1" inside one of them is not filled in turn.
    QString text =
            QStringLiteral("<h1>%1</h1><p>%2</p>")
                    .arg(applicationTitle().toHtmlEscaped(),
                         QCoreApplication::translate(
                                 "Help",
                                 "vellumor draws the picture of a rough, shaded surface: a "
                                 "colour that brightens along the diagonal, disturbed in every "
                                 "pixel by noise as rough as you choose. The same steps give the "
                                 "same picture, to the last byte, on every computer."));
    text += QStringLiteral("<h2>%1</h2><ol><li>%2</li><li>%3</li><li>%4</li><li>%5</li></ol>")
                    .arg(QCoreApplication::translate("Help", "How to use it"),
                         QCoreApplication::translate("Help",
                                                     "In the control panel, set the roughness, "
                                                     "from 0 (smooth) to 255."),
                         QCoreApplication::translate(
                                 "Help", "Color Change picks the colour of the next shading."),
                         QCoreApplication::translate("Help",
                                                     "Area Shading shades the whole picture in the "
                                                     "drawing window; each "
                                                     "click goes on from the last."),
                         QCoreApplication::translate(
                                 "Help",
                                 "The drawing window's menu (a right click on the picture, the "
                                 "Menu "
                                 "key or Shift+F10) saves, copies, undoes and opens pictures. "
                                 "Every "
                                 "picture vellumor saves as PNG or PPM carries its recipe, so that "
                                 "it can be opened again and gone on from."));
    // The table stays open while the rows are added, until the closing tag after the loop.
    text += QStringLiteral("<h2>%1</h2><table cellpadding=\"3\">")
                    .arg(QCoreApplication::translate("Help", "Commands"));
    // Both cells are inserted as HTML, so escaping is up to the caller.
    const auto row = [&text](const QString &command, const QString &keys) {
        text += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(command, keys);
    };
    // This row is written out by hand, as it describes the panel's buttons and does not come from
    // `commands`.
    row(QCoreApplication::translate("Help", "Area Shading, Color Change, Exit"),
        QCoreApplication::translate(
                "Help", "in the control panel: Tab to reach them, Space or Return to press"));
    // The pattern drops a "&" that no other "&" follows: "Cut && &Paste" becomes "Cut & Paste".
    // This has to come before the escaping, which writes entities that begin with "&" themselves
    // and would lose it.
    for (const QAction *command : commands) {
        if (command->isSeparator())
            continue;
        // The command as the menu names it, without its mnemonic.
        row(QString(command->text())
                    .remove(QRegularExpression(QStringLiteral("&(?!&)")))
                    .toHtmlEscaped(),
            shortcutsOf(*command));
    }
    text += QStringLiteral("</table>");
    return text;
}

class HelpDialog : public QDialog
{
public:
    explicit HelpDialog(QWidget *parent) : QDialog(parent)
    {
        ui.setupUi(this);
        // Closing the dialog deletes it, which also clears shownHelp, so the next showHelp()
        // builds a new one.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    Ui::HelpDialog ui;
};

// The one help dialog of the program. A QPointer turns null when its object is deleted, whether by
// closing or along with the parent window, so it is never left dangling.
QPointer<HelpDialog> shownHelp;

} // namespace

void showHelp(QWidget *window, const QList<QAction *> &commands)
{
    // A dialog still open is used again, even when asked for from another window, and keeps its
    // first parent. A new one belongs to the top-level window around `window`, or to none if that
    // is null.
    if (!shownHelp)
        shownHelp = new HelpDialog(window ? window->window() : nullptr);
    // Written anew at each call, so a dialog already open takes on the commands and shortcuts as
    // they are now.
    shownHelp->ui.helpText->setHtml(helpText(commands));
    shownHelp->show();
    // show() does nothing for a dialog already visible, perhaps behind other windows; these two
    // bring it to the front.
    shownHelp->raise();
    shownHelp->activateWindow();
    // With the focus in the text, the arrow and page keys scroll it at once.
    shownHelp->ui.helpText->setFocus();
}

void showAbout(QWidget *window)
{
    const QString text =
            QStringLiteral("<h2>%1 %2</h2><p>%3</p><p>%4</p><p>%5</p>")
                    .arg(applicationTitle().toHtmlEscaped(), QString::fromUtf8(identity::Version),
                         QCoreApplication::translate("Help",
                                                     "Draws the picture of a rough, shaded "
                                                     "surface, the same to the last "
                                                     "byte on every computer."),
                         QString::fromUtf8(identity::Copyright).toHtmlEscaped(),
                         QCoreApplication::translate("Help",
                                                     "Free software under the %1 licence: you may "
                                                     "use, change and pass it "
                                                     "on.")
                                 .arg(QString::fromUtf8(identity::Licence)));
    // The message box detects by itself that the text is HTML. It is modal: the call returns once
    // the user has closed it.
    QMessageBox::about(window, QCoreApplication::translate("Help", "About Vellumor"), text);
}
