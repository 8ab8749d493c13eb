// SPDX-License-Identifier: MIT
// The Color Change command and the colour dialog.

#include "accessible.h"
#include "application.h"
#include "colordialog.h"
#include "colorpicker.h"
#include "imageview.h"
#include "panelfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Row 2 times 8 swatches a row, plus column 0. The tests also use the neighbours counted from it:
// index 17 is the swatch to its right.
constexpr int PureRedIndex = 16; // third row of the basic colours, first column

// Runs `answer` on the colour dialog once it is open and modal.
void whenDialogOpens(std::function<void(ColorDialogWindow *)> answer)
{
    // Queued before the click or key that opens the dialog, because that call returns only once
    // the dialog has closed. The zero timer fires inside the dialog's own event loop. An answer
    // may therefore capture the caller's locals by reference, as they outlive the blocking call.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        // A check that fails here or in the answer returns from that function alone, and the test
        // goes on after its click. Callers therefore carry values out in locals and compare them
        // once the dialog has closed.
        QTRY_VERIFY(qobject_cast<ColorDialogWindow *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<ColorDialogWindow *>(QApplication::activeModalWidget());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // An answer may leave the dialog open: placedOnScreen and fitsTheScreen only measure it
        // and rely on the reject below to end the blocked click.
        answer(dialog);
        if (dialog->isVisible()) // a failed check above: do not leave the test hanging
            dialog->reject();
    });
}

template<typename T>
T *part(QWidget *dialog, const char *name)
{
    // The search goes through all descendants and matches both type and object name. A name the
    // dialog does not use, or uses for another type, gives null, which callers dereference, so
    // these strings must follow the dialog's object names.
    return dialog->findChild<T *>(QLatin1String(name));
}

// The cell of a swatch in its grid's own coordinates, eight cells of 22 by 20 to a row. Index 17
// gives column 1 and row 2, so the cell starts at 22, 40. The mouse clicks and the pixel checks
// both depend on this matching how the grid lays itself out.
QRect cellOf(int index)
{
    return { QPoint((index % 8) * 22, (index / 8) * 20), QSize(22, 20) };
}

} // namespace

// Most tests work the real panel with mouse and keys: they queue an answer with whenDialogOpens,
// open the dialog from Color Change, then compare what the panel kept. A few build a
// ColorDialogWindow of their own to look at its accessibility or painting, and the rest check
// plain functions.
class tst_ColorDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, and once more for each row
    // of a data-driven one, so no row sees the colours an earlier one chose.
    void init();
    void cleanup();

    void confirmingRedChangesNextShadingOnly();
    void reopeningPreselectsAndCancelChangesNothing();
    void opensCompactAndModal();
    void customColorsKeptOnlyWhenConfirmed();
    void keyboardOnly();
    void gridsReadAsLists();
    // Qt Test pairs a test with its rows by name: the function called like the test with _data
    // added is run first to fill the table.
    void returnAtOnceKeepsColour_data();
    void returnAtOnceKeepsColour();
    void focusMarkedApartFromChoice();
    void colourNames_data();
    void colourNames();
    void placement_data();
    void placement();
    void placedOnScreen();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void colourConversions();

private:
    // One fixture lasts for the whole run; init starts it afresh and cleanup drops its panel.
    PanelFixture m_fixture;
};

void tst_ColorDialog::init()
{
    // Set before the fixture starts, since widgets take the default locale when they are made. The
    // numbers in the spin boxes then do not depend on the machine's settings.
    QLocale::setDefault(QLocale::c());
    m_fixture.start();
}

void tst_ColorDialog::cleanup()
{
    // The panel owns the state the tests change, such as the shading colour and the kept custom
    // colours, so it must not live on into the next test.
    m_fixture.panel.reset();
}

void tst_ColorDialog::confirmingRedChangesNextShadingOnly()
{
    // The test takes the picture before the colour changes, after it has changed, and after the
    // next shading. Only the last of these may differ.
    auto *colorButton = m_fixture.child<QPushButton>("Color_Change_Button");
    QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    const auto before = m_fixture.shownPicture();

    QColor preselected;
    whenDialogOpens([&](ColorDialogWindow *dialog) {
        preselected = dialog->currentColor();
        QTest::mouseClick(part<ColorGrid>(dialog, "basicColors"), Qt::LeftButton, {},
                          cellOf(PureRedIndex).center());
        // A single click on a swatch makes it the current colour but leaves the dialog open, so OK
        // still has to be pressed.
        QCOMPARE(dialog->currentColor(), QColor(255, 0, 0));
        QTest::mouseClick(part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    // Returns only after OK has closed the dialog, so preselected is set and the panel has its new
    // colour by the next line.
    QTest::mouseClick(colorButton, Qt::LeftButton);

    QCOMPARE(preselected, QColor(200, 180, 80)); // the dialog opens on the shading colour
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 255, 0, 0 }));
    // Red is the low byte of a TColor: 255 + 256 * 0 + 65536 * 0 is 0x0000ff, where a web colour
    // would be written ff0000.
    QCOMPARE(m_fixture.panel->colorDialog()->color(), TColor(0x0000ff));
    auto *swatch = m_fixture.child<ImageView>("ColorIndicator");
    QCOMPARE(swatch->grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));
    QCOMPARE(m_fixture.shownPicture(), before); // the picture waits for the next shading
    // Activation comes back through the window system some time after the dialog closes, hence the
    // waiting form of the comparison.
    QTRY_COMPARE(QApplication::activeWindow(), m_fixture.panel.get());

    QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    const auto after = m_fixture.shownPicture();
    QCOMPARE(after, PanelFixture::expectedPicture({ 20, 20 }, { 255, 0, 0 }));
    // Three bytes a pixel with red last: under a pure red light the first two must be 0 throughout
    // the picture.
    for (std::size_t i = 0; i < after.size(); i += 3)
        QVERIFY(after[i] == 0 && after[i + 1] == 0); // blue and green
}

void tst_ColorDialog::reopeningPreselectsAndCancelChangesNothing()
{
    auto *colorButton = m_fixture.child<QPushButton>("Color_Change_Button");
    // Sets and accepts directly, without swatches, because 10, 20, 30 only has to become the
    // panel's colour; the second opening is what is tested.
    whenDialogOpens([](ColorDialogWindow *dialog) {
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    QTest::mouseClick(colorButton, Qt::LeftButton);
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 10, 20, 30 }));

    QColor preselected;
    whenDialogOpens([&](ColorDialogWindow *dialog) {
        preselected = dialog->currentColor();
        // The pick changes the dialog's current colour before Cancel, so the checks below show
        // that a changed colour is dropped, not merely that nothing happened.
        QTest::mouseClick(part<ColorGrid>(dialog, "basicColors"), Qt::LeftButton, {},
                          cellOf(0).center());
        QTest::mouseClick(
                part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                Qt::LeftButton);
    });
    QTest::mouseClick(colorButton, Qt::LeftButton);
    QCOMPARE(preselected, QColor(10, 20, 30));
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 10, 20, 30 }));
    QCOMPARE(m_fixture.child<ImageView>("ColorIndicator")->picture().pixelColor(0, 0),
             QColor(10, 20, 30));
}

void tst_ColorDialog::opensCompactAndModal()
{
    // Each flag starts at the value that fails its check below, so an answer that never ran, or
    // stopped half way, cannot pass for success.
    bool expandedAtFirst = true, expandedAfter = false, modal = false, panelEnabled = true;
    whenDialogOpens([&](ColorDialogWindow *dialog) {
        expandedAtFirst = dialog->isExpanded();
        modal = dialog->isModal() && dialog->windowModality() == Qt::ApplicationModal;
        // Input to the other windows is blocked while the dialog is open.
        auto *area = m_fixture.child<QPushButton>("AreaButton");
        // Sent to the panel's window and not to the button: only events that arrive at a window
        // pass through the blocking of modal dialogs. A click given straight to the widget would
        // reach it even now.
        QTest::mouseClick(m_fixture.panel->windowHandle(), Qt::LeftButton, {},
                          area->geometry().center());
        // The area button starts a shading, so a seed still at 0 is read as the click not having
        // got through.
        panelEnabled = m_fixture.noise().seed() != 0;
        QTest::mouseClick(part<QPushButton>(dialog, "defineButton"), Qt::LeftButton);
        // A child counts as visible only when its parents are shown too, so this checks that the
        // expanded part really appeared, beyond the dialog's own flag.
        expandedAfter = dialog->isExpanded() && part<QWidget>(dialog, "hueSatField")->isVisible();
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            QVERIFY2(!button->text().contains(u"Help"), qPrintable(button->text()));
        QVERIFY(!(part<QDialogButtonBox>(dialog, "buttonBox")->standardButtons()
                  & QDialogButtonBox::Help));
        dialog->reject();
    });
    QTest::mouseClick(m_fixture.child<QPushButton>("Color_Change_Button"), Qt::LeftButton);
    QVERIFY(!expandedAtFirst);
    QVERIFY(modal);
    QVERIFY(!panelEnabled);
    QVERIFY(expandedAfter);
    QTRY_COMPARE(QApplication::activeWindow(), m_fixture.panel.get());
}

void tst_ColorDialog::customColorsKeptOnlyWhenConfirmed()
{
    auto *colorButton = m_fixture.child<QPushButton>("Color_Change_Button");
    // Expands first because the number boxes and the add button belong to the expanded part. It is
    // run twice on one dialog below, so expand() is also called on a dialog that is expanded
    // already.
    auto defineAndAdd = [](ColorDialogWindow *dialog, QColor color) {
        dialog->expand();
        part<QSpinBox>(dialog, "redBox")->setValue(color.red());
        part<QSpinBox>(dialog, "greenBox")->setValue(color.green());
        part<QSpinBox>(dialog, "blueBox")->setValue(color.blue());
        QTest::mouseClick(part<QPushButton>(dialog, "addButton"), Qt::LeftButton);
    };

    whenDialogOpens([&](ColorDialogWindow *dialog) {
        defineAndAdd(dialog, QColor(1, 2, 3));
        dialog->reject();
    });
    QTest::mouseClick(colorButton, Qt::LeftButton);
    // A list made from a count alone holds default QColors, which are invalid; an invalid colour
    // is how an empty custom slot is told from a black one.
    QCOMPARE(m_fixture.panel->colorDialog()->customColors(), QList<QColor>(CustomColorCount));
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 200, 180, 80 }));

    whenDialogOpens([&](ColorDialogWindow *dialog) {
        QCOMPARE(dialog->customColors(), QList<QColor>(CustomColorCount)); // gone with the cancel
        defineAndAdd(dialog, QColor(4, 5, 6));
        defineAndAdd(dialog, QColor(7, 8, 9));
        dialog->accept();
    });
    QTest::mouseClick(colorButton, Qt::LeftButton);
    // Added colours fill the slots in order from the first, and the last one added is also the
    // current colour, which is why accepting yields 7, 8, 9.
    QList<QColor> expected(CustomColorCount);
    expected[0] = QColor(4, 5, 6);
    expected[1] = QColor(7, 8, 9);
    QCOMPARE(m_fixture.panel->colorDialog()->customColors(), expected);
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 7, 8, 9 }));

    QList<QColor> offered;
    whenDialogOpens([&](ColorDialogWindow *dialog) {
        offered = dialog->customColors();
        // A set custom colour can be picked.
        QTest::mouseClick(part<ColorGrid>(dialog, "customColors"), Qt::LeftButton, {},
                          cellOf(0).center());
        dialog->accept();
    });
    QTest::mouseClick(colorButton, Qt::LeftButton);
    QCOMPARE(offered, expected);
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 4, 5, 6 }));
}

void tst_ColorDialog::keyboardOnly()
{
    // From the panel: Space on the focused Color Change button opens the dialog.
    QWidget *colorButton = m_fixture.child<QPushButton>("Color_Change_Button");
    // The keyboard run depends on the panel starting with its focus on Color Change; nothing in
    // the test moves it there.
    QCOMPARE(QApplication::focusWidget(), colorButton);

    whenDialogOpens([](ColorDialogWindow *dialog) {
        // The basic colours come first; arrows walk them, from the first
        // swatch when the colour is none of theirs, and Enter confirms.
        QTRY_COMPARE(QApplication::focusWidget(), part<QWidget>(dialog, "basicColors"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // Once the arrows have moved, Return picks the focused swatch and confirms in one step.
        // Without a move it would keep the colour as it was, which returnAtOnceKeepsColour covers.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(colorButton, Qt::Key_Space);
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 192, 96, 0 }));

    whenDialogOpens([](ColorDialogWindow *dialog) {
        // A mnemonic clicks its button after a short visible press.
        QTest::keyClick(dialog, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(dialog->isExpanded());
        const struct
        {
            Qt::Key mnemonic;
            const char *field;
            const char *value;
        } fields[] = { { Qt::Key_R, "redBox", "12" },
                       { Qt::Key_G, "greenBox", "34" },
                       { Qt::Key_U, "blueBox", "56" } };
        // Keys go to whichever widget has the focus, as a user's would, so a mnemonic that led to
        // the wrong box shows up at the focus check.
        for (const auto &field : fields) {
            QTest::keyClick(QApplication::focusWidget(), field.mnemonic, Qt::AltModifier);
            auto *box = part<QSpinBox>(dialog, field.field);
            QVERIFY(box->hasFocus());
            // The typed digits then replace the old value instead of being inserted into it.
            box->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), field.value);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier); // add to custom
        // The mnemonic's click comes late, so the test waits for the colour to arrive in the slot
        // before Return closes the dialog.
        QTRY_COMPARE(dialog->customColors().front(), QColor(12, 34, 56));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(colorButton, Qt::Key_Space);
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 12, 34, 56 }));
    QCOMPARE(m_fixture.panel->colorDialog()->customColors().front(), QColor(12, 34, 56));

    // Right moves the focus only, and Escape cancels, so neither may alter the colour confirmed
    // just before.
    whenDialogOpens([](ColorDialogWindow *dialog) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(colorButton, Qt::Key_Space);
    QCOMPARE(m_fixture.panel->shadingColor(), (shading::Color{ 12, 34, 56 }));
    QTRY_COMPARE(QApplication::focusWidget(), colorButton); // the focus comes back

    // Every control of the dialog is named for assistive technology.
    ColorDialogWindow dialog;
    // A focusable widget or a grid passes if it has an accessible name, a text of its own, or sits
    // in the button box. A widget without a text property yields an empty string here, so it
    // cannot pass by that route.
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
            continue; // parts of Qt's own controls, named through their owners
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<ColorGrid *>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty()
                             || !widget->property("text").toString().isEmpty()
                             || qobject_cast<QDialogButtonBox *>(widget->parentWidget()),
                     qPrintable(widget->objectName()));
    }
}

void tst_ColorDialog::gridsReadAsLists()
{
    ColorDialogWindow dialog;
    // Black is swatch 40, first in the last row, so the focus opens there with a row above it to
    // move to.
    dialog.setCurrentColor(QColor(0, 0, 0));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);

    auto *basic = part<ColorGrid>(&dialog, "basicColors");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(basic);
    QCOMPARE(list->role(), QAccessible::List);
    // Six rows of eight.
    QCOMPARE(list->childCount(), 48);
    QAccessibleInterface *red = list->child(PureRedIndex);
    QCOMPARE(red->role(), QAccessible::ListItem);
    QCOMPARE(red->text(QAccessible::Name), QStringLiteral("red: red 255, green 0, blue 0"));
    QCOMPARE(red->parent(), list);
    QCOMPARE(list->indexOfChild(red), PureRedIndex);
    QCOMPARE(list->child(PureRedIndex), red); // the same object every time
    // Accessible rectangles and childAt both use screen coordinates, so the centre of the item can
    // be handed back without mapping.
    QCOMPARE(list->childAt(red->rect().center().x(), red->rect().center().y()), red);

    auto *custom = part<ColorGrid>(&dialog, "customColors");
    QAccessibleInterface *slot = QAccessible::queryAccessibleInterface(custom)->child(0);
    QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("empty custom colour"));
    // The interface fetched before the change is asked again after it: its name has to follow the
    // slot's present colour. The nearest name to 1, 2, 3 is black, at a squared distance of 1 + 4
    // + 9 = 14.
    dialog.setCustomColors({ QColor(1, 2, 3) });
    QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("black: red 1, green 2, blue 3"));

    // The arrow keys move the focus and pick nothing; Space picks. (That the
    // move is announced takes a screen reader's bus: the screen reader test.)
    QTRY_VERIFY(basic->hasFocus());
    const int start = basic->currentIndex();
    QTest::keyClick(basic, Qt::Key_Up);
    // One row up is eight swatches back, from 40 to 32.
    QCOMPARE(basic->currentIndex(), start - 8);
    QAccessibleInterface *focused = list->focusChild();
    QCOMPARE(focused, list->child(start - 8));
    QVERIFY(focused->state().focused);
    QVERIFY(!focused->state().selected);
    QCOMPARE(dialog.currentColor(), QColor(0, 0, 0));
    QTest::keyClick(basic, Qt::Key_Space);
    QVERIFY(focused->state().selected);
    QCOMPARE(focused->text(QAccessible::Name), namedColorWords(toColor(dialog.currentColor())));
    QVERIFY(dialog.isVisible());
    // The pick is told where the user is.
    QTRY_COMPARE(lastAnnouncement(&dialog),
                 QStringLiteral("Picked %1").arg(focused->text(QAccessible::Name)));

    // A swatch's press action picks it; Return picks and confirms.
    red->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(dialog.currentColor(), QColor(255, 0, 0));
    // Starts from red, although the keyboard was last on swatch 32: the press action has moved the
    // grid's current swatch as well as the colour. Right then leads to index 17.
    QTest::keyClick(basic, Qt::Key_Right);
    QTest::keyClick(basic, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // rgb() compares the packed values, since two QColors of the same colour can differ in how
    // they store it.
    QCOMPARE(dialog.currentColor().rgb(), basic->colors().at(PureRedIndex + 1).rgb());
}

// The dialog opens with the keyboard on the colour's swatch, or on none;
// Return at once confirms the colour as it is, as OK does.
void tst_ColorDialog::returnAtOnceKeepsColour_data()
{
    QTest::addColumn<QColor>("start");
    QTest::addColumn<int>("focusedSwatch");

    QTest::newRow("a basic colour") << QColor(255, 0, 0) << PureRedIndex;
    QTest::newRow("a grey") << QColor(0, 0, 0) << 40;
    // The column is declared as int, and Qt Test checks the type of each value streamed into a
    // row, so the enumerator is converted.
    QTest::newRow("none of theirs") << QColor(200, 180, 80) << int(ColorGrid::NoSlot);
}

void tst_ColorDialog::returnAtOnceKeepsColour()
{
    QFETCH(QColor, start);
    QFETCH(int, focusedSwatch);

    auto *colorButton = m_fixture.child<QPushButton>("Color_Change_Button");
    // A first opening gives the panel the row's colour; the loop then opens the dialog on it with
    // nothing set by hand.
    whenDialogOpens([&](ColorDialogWindow *dialog) {
        dialog->setCurrentColor(start);
        dialog->accept();
    });
    QTest::mouseClick(colorButton, Qt::LeftButton);
    for (int opening = 0; opening < 2; ++opening) { // and again, on what it confirmed
        whenDialogOpens([&](ColorDialogWindow *dialog) {
            auto *basic = part<ColorGrid>(dialog, "basicColors");
            QTRY_COMPARE(QApplication::focusWidget(), basic);
            QCOMPARE(basic->currentIndex(), focusedSwatch);
            QCOMPARE(basic->chosenIndex(), focusedSwatch);
            // Null when no swatch has the focus, which is the expected result in the row with
            // NoSlot; the comparison below turns it into an empty name.
            QAccessibleInterface *focused =
                    QAccessible::queryAccessibleInterface(basic)->focusChild();
            QCOMPARE(focused ? focused->text(QAccessible::Name) : QString(),
                     focusedSwatch == ColorGrid::NoSlot ? QString()
                                                        : namedColorWords(toColor(start)));
            // A colour on no swatch, which no focus tells, is said on opening.
            QTRY_COMPARE(lastAnnouncement(dialog),
                         focusedSwatch != ColorGrid::NoSlot
                                 ? QString()
                                 : QStringLiteral("The current colour, %1, is none of the "
                                                  "swatches; the arrow keys start at the first "
                                                  "basic colour.")
                                           .arg(namedColorWords(toColor(start))));
            QTest::keyClick(basic, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        });
        QTest::keyClick(colorButton, Qt::Key_Space);
        // Checked after each round: the first confirms that Return kept the colour, the second
        // that the confirmed colour leads to the same swatch, or again to none.
        QCOMPARE(m_fixture.panel->shadingColor(), toColor(start));
    }
    // Color Change, where the focus comes back, tells the colour.
    QCOMPARE(colorButton->accessibleDescription(),
             QStringLiteral("Chooses the colour of the next shading, now %1")
                     .arg(namedColorWords(toColor(start))));
}

void tst_ColorDialog::focusMarkedApartFromChoice()
{
    // The swatch the keyboard is on is framed in the highlight colour on the
    // cell's edge, whatever brought the focus; the chosen one has a frame of
    // its own nearer the swatch.
    ColorDialogWindow dialog;
    dialog.setCurrentColor(QColor(255, 0, 0));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *basic = part<ColorGrid>(&dialog, "basicColors");
    QTRY_VERIFY(basic->hasFocus());
    // Separates the two marks: the focus goes on to swatch 17 while red, swatch 16, stays chosen.
    QTest::keyClick(basic, Qt::Key_Right);
    const QImage shown = basic->grab().toImage();
    const QColor highlight = basic->palette().color(QPalette::Highlight);
    const QColor text = basic->palette().color(QPalette::Text);
    const QRect focusedCell = cellOf(PureRedIndex + 1);
    const QRect chosenCell = cellOf(PureRedIndex);
    // The focus frame is two pixels thick. For swatch 17, whose cell starts at 22, 40, the points
    // are 32, 40 and 32, 41 on the top edge and 22, 49 and 23, 49 on the left. Cell positions are
    // used as image positions, which needs one image pixel to each widget pixel.
    for (int inset : { 0, 1 }) {
        QCOMPARE(shown.pixelColor(focusedCell.center().x(), focusedCell.top() + inset), highlight);
        QCOMPARE(shown.pixelColor(focusedCell.left() + inset, focusedCell.center().y()), highlight);
        QVERIFY(shown.pixelColor(chosenCell.center().x(), chosenCell.top() + inset) != highlight);
    }
    // The chosen frame begins just inside the space of the focus frame, at inset 2, so one swatch
    // can carry both.
    QCOMPARE(shown.pixelColor(chosenCell.center().x(), chosenCell.top() + 2), text);
    QVERIFY(shown.pixelColor(focusedCell.center().x(), focusedCell.top() + 2) != text);
    // Without the focus, no swatch is framed so.
    part<QWidget>(&dialog, "defineButton")->setFocus();
    const QImage unfocused = basic->grab().toImage();
    QVERIFY(unfocused.pixelColor(focusedCell.center().x(), focusedCell.top()) != highlight);
}

// Each colour is read with the nearest of the web's colour names.
void tst_ColorDialog::colourNames_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("name");

    QTest::newRow("black") << QColor(0, 0, 0) << "black";
    QTest::newRow("white") << QColor(255, 255, 255) << "white";
    QTest::newRow("pure red") << QColor(255, 0, 0) << "red";
    // Dark orange is 255, 140, 0, a squared distance of 12 * 12 = 144 away; orange, 255, 165, 0,
    // is 37 * 37 = 1369 away.
    QTest::newRow("near orange") << QColor(255, 128, 0) << "dark orange";
    QTest::newRow("start colour") << QColor(200, 180, 80) << "dark khaki";
    QTest::newRow("cyan, first of two names") << QColor(0, 255, 255) << "aqua";
    QTest::newRow("grey, first of two names") << QColor(128, 128, 128) << "gray";
    // Navy is 0, 0, 128: 1 + 4 + 64 = 69. Dark blue, 0, 0, 139, comes to 366.
    QTest::newRow("near navy") << QColor(1, 2, 120) << "navy";
    // Only the leading shade word is set apart, so the rest of the name stays in one piece.
    QTest::newRow("a one-word pale name") << QColor(219, 112, 147) << "pale violetred";
}

void tst_ColorDialog::colourNames()
{
    QFETCH(QColor, color);
    QFETCH(QString, name);

    QCOMPARE(colorName(toColor(color)), name);
    QCOMPARE(namedColorWords(toColor(color)),
             QStringLiteral("%1: red %2, green %3, blue %4")
                     .arg(name)
                     .arg(color.red())
                     .arg(color.green())
                     .arg(color.blue()));
}

void tst_ColorDialog::placement_data()
{
    // The expected points are half the free width and a third of the free height: 1280 - 230 =
    // 1050 gives 525, and 1024 - 330 = 694 gives 231.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("expected");
    // clang-format off
    QTest::newRow("1280x1024")              << QSize(1280, 1024) << QSize(230, 330) << QPoint(525, 231);
    // 801 / 2 and 401 / 3 lose their fractions, giving 400 and 133.
    QTest::newRow("odd sizes truncate")     << QSize(1001, 701)  << QSize(200, 300) << QPoint(400, 133);
    // Negative room truncates towards zero: -101 / 2 is -50, not -51, and -102 / 3 is -34. The
    // dialog then overlaps the screen on both sides.
    QTest::newRow("larger than the screen") << QSize(300, 200)   << QSize(401, 302) << QPoint(-50, -34);
    // clang-format on
}

void tst_ColorDialog::placement()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, expected);
    QCOMPARE(centredPlacement(screen, dialog), expected);
}

void tst_ColorDialog::placedOnScreen()
{
    QRect shownAt;
    whenDialogOpens([&](ColorDialogWindow *window) { shownAt = window->frameGeometry(); });
    QTest::mouseClick(m_fixture.child<QPushButton>("Color_Change_Button"), Qt::LeftButton);
    // The whole screen is used here, not the available area, and its corner is added below because
    // a screen need not start at 0, 0.
    const QRect screenRect = m_fixture.panel->screen()->geometry();
    QCOMPARE(shownAt.topLeft(),
             screenRect.topLeft() + centredPlacement(screenRect.size(), shownAt.size()));
}

void tst_ColorDialog::fitsTheScreen_data()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("10 pt") << qreal(10);
    QTest::newRow("24 pt") << qreal(24);
    QTest::newRow("72 pt") << qreal(72);
}

// However large the desktop's font, the panel and the dialog, expanded
// with its colour fields, fit the screen's available area, and their text
// grows no larger than they do.
void tst_ColorDialog::fitsTheScreen()
{
    QFETCH(qreal, points);
    // Held by name until the test returns; an unnamed result would be destroyed at once.
    const auto restore = m_fixture.startWithFont(points);
    const QRect available = m_fixture.panel->screen()->availableGeometry();
    QVERIFY(available.contains(m_fixture.panel->frameGeometry()));
    // A null rectangle lies in no other, so this and the flag below both fail if the answer never
    // runs.
    QRect dialog;
    bool textFits = false;
    whenDialogOpens([&](ColorDialogWindow *window) {
        window->expand();
        // Lets the resizing and layout that expand() asks for take place before anything is
        // measured.
        QCoreApplication::processEvents();
        dialog = window->frameGeometry();
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        // A label whose hint is wider than the label itself would be cut off. Hidden labels are
        // passed over, as their sizes need not be up to date.
        textFits = std::all_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
            return !label->isVisible() || label->sizeHint().width() <= label->width();
        });
    });
    QTest::mouseClick(m_fixture.child<QPushButton>("Color_Change_Button"), Qt::LeftButton);
    QVERIFY2(available.contains(dialog),
             qPrintable(QString("%1 x %2 at %3, %4")
                                .arg(dialog.width())
                                .arg(dialog.height())
                                .arg(dialog.x())
                                .arg(dialog.y())));
    QVERIFY(textFits);
}

void tst_ColorDialog::colourConversions()
{
    // Red is the low byte, blue the third.
    QCOMPARE(toTColor(shading::Color{ 200, 60, 80 }), 0x503cc8u);
    // 0x50 is 80, 0x3c is 60 and 0xc8 is 200, so the hexadecimal digits read blue, green, red.
    QCOMPARE(toColor(TColor(0x503cc8)), (shading::Color{ 200, 60, 80 }));
    QCOMPARE(toQColor(toColor(TColor(0x0000ff))), QColor(255, 0, 0));
    QCOMPARE(toColor(QColor(1, 2, 3)), (shading::Color{ 1, 2, 3 }));
    // Every colour the dialog can yield splits into bits 16..23, 8..15 and 0..7,
    // and packs back to itself.
    for (TColor c = 0; c < (1u << 24); ++c) {
        // Goes through all 16777216 values and stops at the first mismatch, printing it in
        // hexadecimal. The shifts and masks state the layout independently of the divisions
        // toColor uses.
        const shading::Color split = toColor(c);
        if (split.blue != c >> 16 || split.green != ((c >> 8) & 0xff) || split.red != (c & 0xff)
            || toTColor(split) != c)
            QFAIL(qPrintable(QString::number(c, 16)));
    }
}

int main(int argc, char *argv[])
{
    // Made before the test object and destroyed after it, since locals go in reverse order: the
    // fixture's widgets need a living application throughout.
    Application app(argc, argv);
    tst_ColorDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colordialog.moc"
