// SPDX-License-Identifier: MIT
// The control panel: start-up, the commands, the roughness box and the
// failure handler.

#include "accessible.h"
#include "application.h"
#include "colordialog.h"
#include "identity.h"
#include "imageview.h"
#include "panelfixture.h"
#include "report.h"
#include "spinedit.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <stdexcept>

namespace {

// Turns the mouse wheel over `widget` by `angle` eighths of a degree.
void turnWheel(QWidget *widget, int angle)
{
    const QPointF at = QRectF(widget->rect()).center();
    // The angle goes in as the vertical angle delta, which SpinEdit::wheelEvent() adds up: 120 is
    // one whole notch, 60 half of one. No scroll phase is given, as for a plain wheel.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent rather than posted, so the box has already stepped when this returns and a test can
    // compare at once.
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

// Tests the panel through the events a person or assistive technology would cause, then compares
// texts, beeps and pictures. init() and cleanup() run around every test function and every data
// row, so no row sees what another typed or shaded. The tests count on the state startUp() checks:
// roughness 20 in steps of 5, colour 200, 180, 80, and the focus on Color Change. A slot ending in
// _data fills the table for the slot of the same name without that ending.
class tst_ControlPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUp();
    void layoutAndFonts();
    void largerText_data();
    void largerText();
    void tabOrder();
    void accessibleNames();
    void accessibleRoutesKeepLimits_data();
    void accessibleRoutesKeepLimits();
    void accessiblePressShadesWithinLimits();
    void windowsReadAsWindows();
    void keyboardAlone();
    void areaShadingShadesFirstPicture();
    void roughnessBox_data();
    void roughnessBox();
    void pastedTextIsNotFiltered();
    void localeDecimalSeparator();
    void activatingAnotherWindowKeepsText();
    void arrowButtonRepeatsWhileHeld();
    void arrowReleasedOffButtonDoesNotStep();
    void inputDuringShadingWaitsItsTurn();
    void closingPanelOnlyHidesIt();
    void helpAndAboutFromEitherWindow();
    void exitEndsEventLoop();
    void failureIsShownAndProgramGoesOn();
    void failureOutsideHandlersEndsProgram();
    void drawingWindowThatCannotBeCreated();
    void title_data();
    void title();

private:
    // Holds the panel under test, which init() starts and cleanup() destroys.
    PanelFixture m_fixture;
    // Belongs to the fixture's panel: init() looks it up anew for each test, and it must not be
    // used once the panel is reset.
    SpinEdit *m_spin = nullptr;
    // Counts the calls of the beeper that init() installs, so a test can tell a refused key from
    // an accepted one without any sound.
    int m_beeps = 0;
    // The beeper that init() replaced, kept until cleanup() puts it back.
    SpinEdit::Beeper m_previousBeeper;
};

void tst_ControlPanel::init()
{
    // Set before the panel is started, so its widgets take up this locale. The box accepts its
    // locale's decimal point as a typed key, and the rows that type "2.5" need that to be "."
    // whatever the machine's own settings are.
    QLocale::setDefault(QLocale::c());
    m_beeps = 0;
    // The beeper is one static shared by all boxes, so setting it here reaches the box that is
    // created next. setBeeper() returns the one it replaces.
    m_previousBeeper = SpinEdit::setBeeper([this] { ++m_beeps; });
    m_fixture.start();
    m_spin = m_fixture.child<SpinEdit>("SpinRoughness");
    QVERIFY(m_spin);
}

// Runs after a failed test too, so the next one starts clean of its panel and its beeper.
void tst_ControlPanel::cleanup()
{
    m_fixture.panel.reset();
    // Without this the shared static would keep a lambda that points to this test object, and a
    // later beep would still be counted here.
    SpinEdit::setBeeper(m_previousBeeper);
}

// Checks everything before any input: the titles, places, focus, picture, swatch and value that
// the other tests take as their starting point.
void tst_ControlPanel::startUp()
{
    TControlPanel *panel = m_fixture.panel.get();
    QCOMPARE(panel->windowTitle(), QStringLiteral("Control Panel"));
    // The module's variables name the one panel and its drawing window.
    QCOMPARE(ControlPanel.data(), panel);
    QCOMPARE(Draw2D.data(), panel->drawing());
    TDraw2D *drawing = panel->drawing();
    // windowTitle() returns the title with Qt's "[*]" placeholder still in it; Qt shows a star or
    // nothing in its place, depending on isWindowModified().
    QCOMPARE(drawing->windowTitle(), applicationTitle() + "[*]"); // "*" while unsaved
    QVERIFY(!drawing->isWindowModified());
    QVERIFY(drawing->isVisible());

    // Outer frames at their places; the panel's outer size. The offscreen
    // platform draws no frame, so outer and inner coincide here.
    QCOMPARE(panel->frameGeometry(), QRect(6, 104, 264, 166));
    QCOMPARE(drawing->frameGeometry().topLeft(), QPoint(320, 100));
    QCOMPARE(drawing->size(), QSize(256, 256));
    QVERIFY(!panel->frameGeometry().intersects(drawing->frameGeometry()));

    QCOMPARE(QApplication::activeWindow(), panel);
    QCOMPARE(QApplication::focusWidget(), m_fixture.child<QPushButton>("Color_Change_Button"));

    // The expected image has to be BGR888 as well, because QImage compares images of different
    // formats as unequal even where their colours agree. The lambda builds and fills it within the
    // one expression.
    QCOMPARE(drawing->image(), [] {
        QImage white(256, 256, QImage::Format_BGR888);
        white.fill(Qt::white);
        return white;
    }());
    // grab() renders the window through its paint events, so this looks at what reaches the
    // screen, while the comparison above looks at the stored picture.
    QCOMPARE(drawing->grab().toImage().pixelColor(128, 128), QColor(Qt::white));

    auto *swatch = m_fixture.child<ImageView>("ColorIndicator");
    QImage expectedSwatch(113, 33, QImage::Format_BGR888);
    expectedSwatch.fill(QColor(200, 180, 80));
    QCOMPARE(swatch->picture(), expectedSwatch);
    // ImageView keeps one image for its callers and one for painting, and fill() has to colour
    // both. The picture was compared above; this pixel comes from the painted one.
    QCOMPARE(swatch->grab().toImage().pixelColor(56, 16), QColor(200, 180, 80));
    QCOMPARE(swatch->accessibleDescription(),
             QStringLiteral("Shading colour: dark khaki: red 200, green 180, blue 80"));
    QCOMPARE(panel->shadingColor(), (shading::Color{ 200, 180, 80 }));

    QCOMPARE(m_spin->text(), QStringLiteral("20"));
    QCOMPARE(m_spin->value(), 20);
}

// Pins down the places, sizes and fonts at the usual text size. largerText() multiplies some of
// these same rectangles by its scale, so a change here has to be made there too.
void tst_ControlPanel::layoutAndFonts()
{
    // An empty text means that the text is not compared: the two entries without one are checked
    // for place and font alone.
    const struct
    {
        const char *name;
        QRect geometry;
        QString text;
        int pixelSize;
    } controls[] = {
        { "Color_Change_Button", { 8, 8, 105, 33 }, "Color Change", 10 },
        { "AreaButton", { 8, 80, 105, 33 }, "Area Shading", 10 },
        { "ExitButton", { 120, 80, 113, 33 }, "Exit", 10 },
        { "StaticText4", { 7, 124, 11, 15 }, {}, 9 },
        { "StaticText5", { 20, 124, 74, 15 }, {}, 9 },
    };
    for (const auto &control : controls) {
        // Looked up as a plain QWidget so that one loop serves buttons and labels alike; their
        // caption is then read through the "text" property, which both have.
        auto *widget = m_fixture.child<QWidget>(control.name);
        QVERIFY2(widget, control.name);
        QCOMPARE(widget->geometry(), control.geometry);
        QCOMPARE(widget->font().pixelSize(), control.pixelSize);
        if (!control.text.isEmpty())
            QCOMPARE(widget->property("text").toString(), control.text);
    }
    QCOMPARE(m_fixture.child<QWidget>("ColorIndicator")->geometry(), QRect(120, 8, 113, 33));
    // At the height of 22 the arrows get (11 * 22 + 11) / 22 = 11 pixels, which leaves 30 of the
    // 41 for the text and the frame.
    QCOMPARE(m_spin->geometry(), QRect(192, 48, 41, 22));
    QCOMPARE(m_spin->font().pixelSize(), 10);
    // A sign and three digits show whole: the field looks the same with the
    // cursor at either end, where it would scroll if the text did not fit.
    QLineEdit *edit = m_spin;
    edit->setText("-255");
    edit->setCursorPosition(0);
    const QImage start = edit->grab().toImage();
    edit->setCursorPosition(4);
    QCOMPARE(edit->grab().toImage(), start);
    edit->setText("20");
    auto *caption = m_fixture.child<QLabel>("StaticText1");
    QCOMPARE(caption->text(), QStringLiteral("Roughness (0..255)"));
    QCOMPARE(caption->pos(), QPoint(8, 48));
    QCOMPARE(caption->font().pixelSize(), 13);
    QVERIFY(caption->width() >= caption->sizeHint().width()); // sized to its text
    QVERIFY(caption->geometry().right() < m_spin->geometry().left());
    // Qt reports a label to assistive technology through its buddy, and accessibleNames() reads
    // that relation back from the box.
    QCOMPARE(caption->buddy(), m_spin);
}

// The scale is the font's size divided by the usual 10 points, so 14 points give 1.4. The first
// row, with scale 1, shows that the usual font changes nothing.
void tst_ControlPanel::largerText_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("10 pt, the usual") << qreal(10) << qreal(1);
    QTest::newRow("14 pt") << qreal(14) << qreal(1.4);
    QTest::newRow("18 pt") << qreal(18) << qreal(1.8);
}

// With a larger application font the panel grows in proportion, and so do
// the colour dialog's swatches; every caption stays whole, and nothing
// overlaps. With the usual font, every place and size is as it always was.
void tst_ControlPanel::largerText()
{
    QFETCH(qreal, points);
    QFETCH(qreal, scale);
    // The returned object is held until the test ends. From here on the box is looked up through
    // the fixture and not taken from m_spin, which init() set before this start.
    const auto restore = m_fixture.startWithFont(points);

    // Place and size are scaled and rounded one by one. At 1.4 the rectangle 8, 80, 105, 33
    // becomes 11, 112, 147, 46: 11.2 and 46.2 are rounded, the other two come out whole.
    const auto grown = [scale](const QRect &rect) {
        return QRect(qRound(rect.x() * scale), qRound(rect.y() * scale),
                     qRound(rect.width() * scale), qRound(rect.height() * scale));
    };
    QCOMPARE(m_fixture.child<QWidget>("AreaButton")->geometry(), grown({ 8, 80, 105, 33 }));
    QCOMPARE(m_fixture.child<QWidget>("AreaButton")->font().pixelSize(), qRound(10 * scale));
    QCOMPARE(m_fixture.child<SpinEdit>("SpinRoughness")->geometry(), grown({ 192, 48, 41, 22 }));
    // A font's pixel size is rounded in the same way: 13 at 1.4 is 18.2, so 18, and at 1.8 it is
    // 23.4, so 23.
    QCOMPARE(m_fixture.child<QLabel>("StaticText1")->font().pixelSize(), qRound(13 * scale));
    QCOMPARE(m_fixture.drawing()->size(), QSize(256, 256)); // the picture keeps its pixels

    // Each caption fits its control's contents.
    for (const char *name : { "Color_Change_Button", "AreaButton", "ExitButton" }) {
        auto *button = m_fixture.child<QPushButton>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        // Asks the style for the part of the button left for its contents, since the room taken by
        // the border differs from style to style. The text must fit that part and not merely the
        // button's outer size.
        const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= contents.width()
                         && button->fontMetrics().height() <= contents.height(),
                 name);
    }
    // Direct children only. The box's arrow buttons lie inside the box, and their geometry is
    // relative to it, so comparing them with the panel's own controls would report overlaps that
    // mean nothing.
    QList<QWidget *> parts = m_fixture.panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *part : parts) {
        if (auto *label = qobject_cast<QLabel *>(part))
            QVERIFY2(label->sizeHint().width() <= label->width()
                             && label->sizeHint().height() <= label->height(),
                     qPrintable(label->objectName()));
        // A part's geometry is relative to the panel, so it is compared with rect(), which starts
        // at 0, 0, and not with the panel's place on the screen.
        QVERIFY(m_fixture.panel->rect().contains(part->geometry()));
    }
    // A sign and three digits show whole in the roughness box.
    QLineEdit *edit = m_fixture.child<SpinEdit>("SpinRoughness");
    edit->setText("-255");
    edit->setCursorPosition(0);
    const QImage start = edit->grab().toImage();
    edit->setCursorPosition(4);
    QCOMPARE(edit->grab().toImage(), start);
    // Nothing overlaps.
    for (qsizetype i = 0; i < parts.size(); ++i)
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!parts[i]->isVisible() || !parts[j]->isVisible()
                             || !parts[i]->geometry().intersects(parts[j]->geometry()),
                     qPrintable(parts[i]->objectName() + " and " + parts[j]->objectName()));
    // The colour dialog's swatches grow too.
    ColorDialogWindow dialog;
    // The size of one swatch is rounded before it is multiplied by the 8 columns and 6 rows. At
    // 1.8 the width is 39.6, so 40, times 8 = 320; scaling the whole row of 176 pixels instead
    // would give 317.
    QCOMPARE(dialog.findChild<ColorGrid *>("basicColors")->sizeHint(),
             QSize(qRound(22 * scale) * 8, qRound(20 * scale) * 6));
}

// Starts from Color Change, which has the focus after start-up. The list ends with that same
// button, so the loop also shows that the order closes into a ring, and the Shift+Tab after it
// goes backwards across the place where the ring closes.
void tst_ControlPanel::tabOrder()
{
    const QList<QWidget *> order = {
        m_fixture.child<QPushButton>("AreaButton"),
        m_fixture.child<QPushButton>("ExitButton"),
        m_spin,
        m_fixture.child<QPushButton>("Color_Change_Button"),
    };
    for (QWidget *next : order) {
        // Sent to whichever widget has the focus at that moment, so a wrong stop shows up at the
        // next comparison.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), m_spin);
}

void tst_ControlPanel::accessibleNames()
{
    // Everything that takes the focus, in both windows, has a name; the
    // pictures say what they show.
    for (QWidget *window : { static_cast<QWidget *>(m_fixture.panel.get()),
                             static_cast<QWidget *>(m_fixture.drawing()) }) {
        // Goes through children at every depth, so a control nested in another one needs a name as
        // well.
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // The box's arrows are passed over here, since they are made with Qt::NoFocus.
            // isVisibleTo() asks whether a widget would show within its window, so parts hidden on
            // purpose are passed over too.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
        }
    }
    // The box is one spin box, labelled by its caption, that takes the focus
    // and holds the value and the text.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(m_spin);
    QCOMPARE(box->role(), QAccessible::SpinBox);
    // The box has a short name of its own. The caption with the range reaches a screen reader
    // through the label relation checked next.
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Roughness"));
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Roughness (0..255)"));
    // The interfaces come from SpinEditAccessible::interface_cast(). Value and text are two views
    // of one box, so both have to follow every change below.
    QAccessibleValueInterface *value = box->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 20);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 255);
    QCOMPARE(value->minimumStepSize().toInt(), 5);
    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("20"));

    // The box itself takes the focus and holds the text, so a step is told
    // by the object with the focus, value and text alike: a screen reader
    // drops news from others. No part of it has a text of its own.
    m_spin->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_spin);
    QVERIFY(box->state().focused);
    for (int i = 0; i < box->childCount(); ++i)
        QVERIFY(!box->child(i)->textInterface());
    // One step up: 20 + 5 = 25. The interfaces fetched earlier are asked again, without a new
    // lookup, and must report the new state.
    QTest::keyClick(m_spin, Qt::Key_Up);
    QCOMPARE(value->currentValue().toInt(), 25);
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("25"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("25"));
    // Set to values no answer contains, so the comparison fails if the call leaves them untouched.
    int start = -1, end = -1;
    // In "25" the character at offset 1 reaches from 1 to 2, which is "5". A line boundary takes
    // the whole text, since the box is a single line.
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("5"));
    QCOMPARE(std::pair(start, end), std::pair(1, 2));
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("25"));
    // 7 is no multiple of the increment: a value set directly is held within the limits but not
    // rounded to a step.
    value->setCurrentValue(7);
    QCOMPARE(m_spin->text(), QStringLiteral("7"));
    auto *swatch =
            QAccessible::queryAccessibleInterface(m_fixture.child<QWidget>("ColorIndicator"));
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Shading colour"));
    QCOMPARE(swatch->text(QAccessible::Description),
             QStringLiteral("Shading colour: dark khaki: red 200, green 180, blue 80"));
    auto *picture = QAccessible::queryAccessibleInterface(
            m_fixture.drawing()->findChild<QWidget *>("Image1"));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Shaded surface"));
    QVERIFY(!picture->text(QAccessible::Description).isEmpty());
}

// Each row starts the box at a value, then goes one route of assistive
// technology: its value, its Increase or Decrease action, or the field's text.
void tst_ControlPanel::accessibleRoutesKeepLimits_data()
{
    // The argument stays empty for the two action routes, which do not read it. The expected
    // column is the text left in the box, not its value.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("value within")     << 20  << "value"    << "130"   << "130";
    // SpinEditAccessible clamps the number before it calls setValue(), which by itself would write
    // 300 as it is.
    QTest::newRow("value above")      << 20  << "value"    << "300"   << "255";
    QTest::newRow("value below")      << 20  << "value"    << "-7"    << "0";
    // "many" does not convert to a number, so setCurrentValue() leaves the box alone.
    QTest::newRow("value not number") << 20  << "value"    << "many"  << "20";
    QTest::newRow("increase")         << 20  << "increase" << ""      << "25";
    QTest::newRow("increase at top")  << 255 << "increase" << ""      << "255";
    QTest::newRow("decrease at 0")    << 0   << "decrease" << ""      << "0";
    // 3 - 5 = -2, which stepBy() clamps to 0.
    QTest::newRow("decrease near 0")  << 3   << "decrease" << ""      << "0";
    // Here the limits are kept by the box: its textChanged handler corrects a text that arrives
    // while the box has no focus.
    QTest::newRow("text above")       << 20  << "text"     << "300"   << "255";
    QTest::newRow("text below")       << 20  << "text"     << "-40"   << "0";
    // Text that is no number counts as the minimum, 0. That lies within the limits, so there is
    // nothing to correct and the text stays.
    QTest::newRow("text no number")   << 20  << "text"     << "abc"   << "abc";
    // clang-format on
}

// The focus stays on Color Change throughout. The text rows depend on it, because a focused box
// leaves the text as written, which accessiblePressShadesWithinLimits() covers.
void tst_ControlPanel::accessibleRoutesKeepLimits()
{
    QFETCH(int, start);
    QFETCH(QString, route);
    QFETCH(QString, argument);
    QFETCH(QString, expected);

    m_spin->setValue(start);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(m_spin);
    // The argument is handed over as a string in all value rows, and the box's interface does the
    // conversion; this is how "many" gets through to it.
    if (route == "value")
        box->valueInterface()->setCurrentValue(argument);
    else if (route == "increase")
        box->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    else if (route == "decrease")
        box->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    else
        QAccessible::queryAccessibleInterface(m_spin)->setText(QAccessible::Value, argument);
    QCOMPARE(m_spin->text(), expected);
    QVERIFY(box->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::increaseAction()));
}

void tst_ControlPanel::accessiblePressShadesWithinLimits()
{
    // Text written while the field has the focus stays, as typed text does,
    // until the focus leaves; a press that does not move the focus still
    // shades within the limits.
    m_spin->setFocus();
    QVERIFY(m_spin->hasFocus());
    // With the focus in the box the textChanged handler holds back, so 300 stays for now.
    QAccessible::queryAccessibleInterface(m_spin)->setText(QAccessible::Value,
                                                           QStringLiteral("300"));
    QCOMPARE(m_spin->text(), QStringLiteral("300"));
    auto *area = m_fixture.child<QPushButton>("AreaButton");
    QAccessible::queryAccessibleInterface(area)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    // Runs the event loop until the recipe holds one shading, so the checks after it see a
    // finished one even if the press takes effect after doAction() has returned.
    QTRY_COMPARE(m_fixture.panel->recipe().shadings(), 1u);
    // The value recorded for the run, the text in the box and the picture must agree: 300 was
    // brought down to 255 before the shading, not just in the display.
    QCOMPARE(m_fixture.panel->recipe().runs().back().roughness, 255);
    QCOMPARE(m_spin->text(), QStringLiteral("255"));
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 255 }));
}

void tst_ControlPanel::windowsReadAsWindows()
{
    // Both windows are frames named by their titles; the picture inside
    // keeps a name of its own.
    for (QWidget *window : { static_cast<QWidget *>(m_fixture.panel.get()),
                             static_cast<QWidget *>(m_fixture.panel->drawing()) }) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
        // Read from the same kind of lookup that assistive technology makes, so this covers what
        // is announced and not what the widget classes are.
        QCOMPARE(accessible->role(), QAccessible::Window);
        // remove() works on the copy that windowTitle() returns, so the window keeps its
        // placeholder. A screen reader must not be told the "[*]".
        QCOMPARE(accessible->text(QAccessible::Name), window->windowTitle().remove("[*]"));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(m_fixture.panel.get())->text(QAccessible::Name),
             QStringLiteral("Control Panel"));
    auto *picture = QAccessible::queryAccessibleInterface(
            m_fixture.panel->drawing()->findChild<QWidget *>("Image1"));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Shaded surface"));
}

// Goes through shading and editing with no mouse at all; every key goes where the one before it
// left the focus.
void tst_ControlPanel::keyboardAlone()
{
    // The focus widget is looked up at each press, not once, so a Tab changes where the next key
    // goes.
    auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    key(Qt::Key_Tab); // to Area Shading
    key(Qt::Key_Space);
    // Space presses and releases within keyClick(), and the shading is finished when it returns,
    // so a plain comparison is enough. For Return and Enter below the test waits.
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20 }));
    // The shading is told in the panel, where the focus stays.
    QCOMPARE(lastAnnouncement(m_fixture.panel.get()),
             QStringLiteral("Picture after shading 1: roughness 20, red 200, green 180, blue 80"));
    QCOMPARE(QApplication::focusWidget(), m_fixture.child<QPushButton>("AreaButton"));
    key(Qt::Key_Return); // Return and Enter press a button too
    QTRY_COMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20, 20 }));
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20, 20, 20 }));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab); // to the roughness box
    QCOMPARE(QApplication::focusWidget(), m_spin);
    // Selects the "20" so that the typed digits replace it. Keys held with Ctrl bypass the box's
    // filter for typed characters, so this does not beep.
    QTest::keyClick(m_spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(m_spin, QStringLiteral("300"));
    key(Qt::Key_Backtab); // Exit, holding the box within its limits
    key(Qt::Key_Backtab); // Area Shading
    key(Qt::Key_Space);
    QCOMPARE(m_spin->text(), QStringLiteral("255"));
    // The list holds the roughness of every shading so far, in order: three with 20, then one with
    // the 255 that 300 was held to.
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20, 20, 20, 255 }));
}

// Both clicks shade the same surface, so the second is compared with the picture after two
// shadings, not with a fresh one.
void tst_ControlPanel::areaShadingShadesFirstPicture()
{
    auto *area = m_fixture.child<QPushButton>("AreaButton");
    QTest::mouseClick(area, Qt::LeftButton);
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20 }));
    QTest::mouseClick(area, Qt::LeftButton);
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20, 20 }));
    QCOMPARE(m_fixture.noise().seed() & 0xffffu, 0u);
}

// Each row types into the box (after selecting its text), then acts.
void tst_ControlPanel::roughnessBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expectedText");
    // 0 is a roughness like any other, so it cannot stand for no shading.
    QTest::addColumn<int>("shadedWith"); // -1: no shading
    QTest::addColumn<int>("beeps");

    // clang-format off
    QTest::newRow("300 then Area Shading")   << "300" << "area" << "255" << 255 << 0;
    // One more than a 32-bit int can hold, so it does not count as a number. The box takes the
    // minimum, 0, for it, and as 0 is within the limits the text is left standing while the
    // shading uses 0.
    QTest::newRow("beyond 32 bits")          << "2147483648" << "area" << "2147483648" << 0 << 0;
    QTest::newRow("far beyond 32 bits")      << "99999999999999999999" << "area" << "99999999999999999999" << 0 << 0;
    QTest::newRow("below 32 bits")           << "-2147483649" << "area" << "-2147483649" << 0 << 0;
    // Just fits in 32 bits, so unlike the row above it is a number, lies below the limits and is
    // replaced by 0.
    QTest::newRow("32-bit minimum")          << "-2147483648" << "area" << "0" << 0 << 0;
    // The "." passes the filter for typed keys, but the text is no whole number, so it is shaded
    // as 0 and left as typed.
    QTest::newRow("fraction")                << "2.5" << "area" << "2.5" << 0 << 0;
    QTest::newRow("lone minus")              << "-" << "area" << "-" << 0 << 0;
    QTest::newRow("lone plus")               << "+" << "area" << "+" << 0 << 0;
    QTest::newRow("two signs")               << "+-5" << "area" << "+-5" << 0 << 0;
    // The box really is emptied for this row: roughnessBox() presses Backspace when nothing is
    // typed and the action is "area".
    QTest::newRow("empty")                   << "" << "area" << "" << 0 << 0;
    // 37 is within the limits, so the text is not rewritten and keeps its sign.
    QTest::newRow("plus sign")               << "+37" << "area" << "+37" << 37 << 0;
    QTest::newRow("in range")                << "128" << "area" << "128" << 128 << 0;
    // Leaving the box is what applies the limits, in either direction of the Tab order, and
    // without any shading.
    QTest::newRow("-5 then Tab")             << "-5" << "tab" << "0" << -1 << 0;
    QTest::newRow("-5 then Shift+Tab")       << "-5" << "backtab" << "0" << -1 << 0;
    // The button is pressed but not released, so Exit is not carried out; the press alone takes
    // the focus away and so applies the limits.
    QTest::newRow("1000 then Exit's click")  << "1000" << "pressExit" << "255" << -1 << 0;
    // The 7 goes in, the x is refused with one beep and never reaches the text.
    QTest::newRow("letter beeps")            << "7x" << "none" << "7" << -1 << 1;
    // A refused key does not replace the selection either, so the selected "20" survives.
    QTest::newRow("space beeps")             << " " << "none" << "20" << -1 << 1;
    QTest::newRow("Enter beeps")             << "" << "enter" << "20" << -1 << 1;
    // 253 + 5 = 258 is held at 255, and the second step stays there.
    QTest::newRow("253 then Up, Up")         << "253" << "up up" << "255" << -1 << 0;
    QTest::newRow("3 then Down")             << "3" << "down" << "0" << -1 << 0;
    // 20 + 10 * 5 = 70.
    QTest::newRow("Page Up: ten steps")      << "20" << "pageUp" << "70" << -1 << 0;
    QTest::newRow("Page Up near the top")    << "230" << "pageUp" << "255" << -1 << 0;
    // 30 - 50 = -20, held at 0.
    QTest::newRow("Page Down at 30")         << "30" << "pageDown" << "0" << -1 << 0;
    // "2.5" counts as 0, so one step up gives 5 and not 7.
    QTest::newRow("fraction then Up")        << "2.5" << "up" << "5" << -1 << 0;
    // The step is added in 64 bits, giving 2147483652, and then clamped to 255. In 32 bits the sum
    // would overflow.
    QTest::newRow("32-bit maximum then Up")  << "2147483647" << "up" << "255" << -1 << 0;
    QTest::newRow("20 then down button")     << "20" << "downButton" << "15" << -1 << 0;
    QTest::newRow("20 then up button")       << "20" << "upButton" << "25" << -1 << 0;
    QTest::newRow("Backspace edits")         << "123" << "backspace" << "12" << -1 << 0;
    QTest::newRow("wheel up, twice")         << "20" << "wheelUp wheelUp" << "30" << -1 << 0;
    QTest::newRow("wheel down at 3")         << "3" << "wheelDown" << "0" << -1 << 0;
    QTest::newRow("wheel up past 255")       << "253" << "wheelUp" << "255" << -1 << 0;
    // The step is added before the limits are applied: 305 becomes 255, so turning the wheel up
    // lowers a number that was too high.
    QTest::newRow("wheel up from 300")       << "300" << "wheelUp" << "255" << -1 << 0;
    // The first 60 makes no step, as 60 / 120 is 0, and is kept. The second brings the sum to 120,
    // which is one step and leaves nothing over.
    QTest::newRow("two half notches")        << "20" << "halfWheelUp halfWheelUp" << "25" << -1 << 0;
    QTest::newRow("wheel then Area Shading") << "40" << "wheelDown area" << "35" << 35 << 0;
    // clang-format on
}

// Focuses the box, selects its text, types, and then carries out the actions one after the other.
// The text and the beeps are compared once, at the end, so they cover the typing and all the
// actions together.
void tst_ControlPanel::roughnessBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, expectedText);
    QFETCH(int, shadedWith);
    QFETCH(int, beeps);

    QLineEdit *edit = m_spin;
    // The focus must come first. Without it the box would hold its text within the limits after
    // every typed character, and a text such as "300" or "-5" would not last until the action.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected "20" in place. That is what "Enter beeps" wants, but
    // the row for an empty box needs the text gone.
    if (typed.isEmpty() && action == "area")
        QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);

    // Several actions are written with spaces between them and run from left to right. A word that
    // is not known fails the row, so a misspelt action cannot pass as one that does nothing.
    for (const QString &step : action.split(u' ')) {
        if (step == "area")
            QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
        else if (step == "pressExit")
            QTest::mousePress(m_fixture.child<QPushButton>("ExitButton"), Qt::LeftButton);
        else if (step == "tab")
            QTest::keyClick(edit, Qt::Key_Tab);
        else if (step == "backtab")
            QTest::keyClick(edit, Qt::Key_Backtab);
        else if (step == "enter")
            QTest::keyClick(edit, Qt::Key_Return);
        else if (step == "up")
            QTest::keyClick(edit, Qt::Key_Up);
        else if (step == "down")
            QTest::keyClick(edit, Qt::Key_Down);
        else if (step == "pageUp")
            QTest::keyClick(edit, Qt::Key_PageUp);
        else if (step == "pageDown")
            QTest::keyClick(edit, Qt::Key_PageDown);
        else if (step == "upButton")
            QTest::mouseClick(m_spin->upButton(), Qt::LeftButton);
        else if (step == "downButton")
            QTest::mouseClick(m_spin->downButton(), Qt::LeftButton);
        else if (step == "backspace")
            QTest::keyClick(edit, Qt::Key_Backspace);
        else if (step == "wheelUp" || step == "wheelDown")
            turnWheel(m_spin, step == "wheelUp" ? 120 : -120);
        else if (step == "halfWheelUp")
            turnWheel(edit, 60); // a fine wheel, half a notch
        else if (step != "none")
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }

    QCOMPARE(m_spin->text(), expectedText);
    QCOMPARE(m_beeps, beeps);
    // A row without shading is checked by the noise seed, which stays 0 until something is shaded.
    if (shadedWith >= 0)
        QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ shadedWith }));
    else
        QCOMPARE(m_fixture.noise().seed(), 0u); // nothing shaded
}

// The filter looks at typed keys alone, so a paste may bring in any text. What counts as a number
// is decided later, when the value is read.
void tst_ControlPanel::pastedTextIsNotFiltered()
{
    QLineEdit *edit = m_spin;
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("  -7x"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_spin->text(), QStringLiteral("  -7x"));
    // The "x" keeps the text from being a number, so the value falls back to the minimum. It is
    // neither -7 held at 0 nor a reading of the part before the letter.
    QCOMPARE(m_spin->value(), 0);
    QCOMPARE(m_beeps, 0);

    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("   42"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_spin->value(), 42); // leading blanks are allowed
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(m_spin->text(), QStringLiteral("   42")); // within the limits: left as typed
}

void tst_ControlPanel::localeDecimalSeparator()
{
    QLineEdit *edit = m_spin;
    // Set on the box itself, since init() has already created it with the C locale and a new
    // default would come too late for it.
    m_spin->setLocale(QLocale(QLocale::German, QLocale::Germany));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2,5."));
    // The comma is the German decimal point and goes in. The full stop is not, so it is refused
    // with the single beep counted below.
    QCOMPARE(m_spin->text(), QStringLiteral("2,5"));
    QCOMPARE(m_beeps, 1);
    QCOMPARE(m_spin->value(), 0);
}

// Losing the focus applies the limits, except when another window becomes active: a person who
// looks something up elsewhere finds the half-finished text as it was.
void tst_ControlPanel::activatingAnotherWindowKeepsText()
{
    QLineEdit *edit = m_spin;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("300"));
    m_fixture.drawing()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.drawing()));
    QCOMPARE(m_spin->text(), QStringLiteral("300"));
    m_fixture.panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.panel.get()));
    // Back in the panel the box has the focus again, still with 300 in it. The Tab that follows is
    // a real move to another control and brings it down to 255.
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(m_spin->text(), QStringLiteral("255"));
}

void tst_ControlPanel::arrowButtonRepeatsWhileHeld()
{
    QToolButton *up = m_spin->upButton();
    // The press only fires pressed(), which moves the focus. Steps hang on clicked(), which comes
    // with each repeat and with the release.
    QTest::mousePress(up, Qt::LeftButton);
    // The press moves the focus into the box but does not step yet.
    QCOMPARE(QApplication::focusWidget(), m_spin);
    QCOMPARE(m_spin->value(), 20);
    // Two repeats take 20 to 30: one after 400 ms and another 100 ms later. The long timeout
    // leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(m_spin->value() >= 30, 3000); // repeats while held
    // Read again, as further repeats may have come in since the wait ended.
    const int held = m_spin->value();
    QTest::mouseRelease(up, Qt::LeftButton);
    QVERIFY(m_spin->value() >= held + 5); // the release adds its own step
    const int released = m_spin->value();
    // Longer than two repeat intervals of 100 ms, so repeating that went on after the release
    // would show.
    QTest::qWait(250);
    QCOMPARE(m_spin->value(), released); // and the repeating stops
    QCOMPARE(up->autoRepeatDelay(), 400);
    QCOMPARE(up->autoRepeatInterval(), 100);
}

// Dragging off the arrow before letting go calls the step off, as with any button.
void tst_ControlPanel::arrowReleasedOffButtonDoesNotStep()
{
    QToolButton *down = m_spin->downButton();
    QTest::mousePress(down, Qt::LeftButton);
    // Made by hand so that the left button counts as still held during the move. The arrow then
    // sees the pointer leave it while pressed, and the release outside does not click.
    QMouseEvent away(QEvent::MouseMove, QPointF(-50, -50), down->mapToGlobal(QPointF(-50, -50)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(down, &away);
    QTest::mouseRelease(down, Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(m_spin->text(), QStringLiteral("20"));
}

// Posts, while the first shading runs, clicks on Area Shading and key presses
// into the roughness box, as a person's input would queue up behind it.
struct InputDuringShading : QObject
{
    // Neither pointer is owned. Both have to be set before the filter is installed, since the
    // first paint uses them.
    QPushButton *area;
    QLineEdit *edit;
    // Keeps later paints from queueing the same input again.
    bool posted = false;

    // Queues a press and a release and returns before either is delivered. They are allocated with
    // new because postEvent() takes them over and the event queue deletes them.
    void click()
    {
        const QPointF at = QRectF(area->rect()).center();
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
            QCoreApplication::postEvent(area,
                                        new QMouseEvent(type, at, area->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton,
                                                        Qt::NoModifier));
    }
    // The text has to be given for keys that insert something; for End and Backspace the key code
    // is enough.
    void key(Qt::Key key, const QString &text = {})
    {
        for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
            QCoreApplication::postEvent(edit, new QKeyEvent(type, key, Qt::NoModifier, text));
    }
    // Watches the picture for its first paint, which comes while the shading is at work because
    // ImageView::redraw() paints before it returns. Returning false lets the paint go on as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !posted) {
            posted = true;
            click(); // shades with 20
            // Puts the cursor behind "20", so the two Backspaces empty the box and the 5 stands
            // alone when the next click is taken.
            key(Qt::Key_End);
            key(Qt::Key_Backspace);
            key(Qt::Key_Backspace);
            key(Qt::Key_5, QStringLiteral("5"));
            click(); // with 5
            // Joins the 5 already there, so the last click finds 50.
            key(Qt::Key_0, QStringLiteral("0"));
            click(); // with 50
        }
        return false;
    }
};

// Input that arrives during a shading must be handled after it, in order, with each click using
// the text as it stood at its own turn.
void tst_ControlPanel::inputDuringShadingWaitsItsTurn()
{
    InputDuringShading input;
    input.area = m_fixture.child<QPushButton>("AreaButton");
    input.edit = m_spin;
    m_fixture.drawing()->findChild<QWidget *>("Image1")->installEventFilter(&input);

    QTest::mouseClick(input.area, Qt::LeftButton);
    // The click's shading ran alone: nothing queued was taken meanwhile.
    QVERIFY(input.posted);
    // mouseClick() returns when its own shading is done. One shading and an unchanged text show
    // that the queue was left alone until then.
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20 }));
    QCOMPARE(m_spin->text(), QStringLiteral("20"));

    // The text reaches 50 before the last queued click has had its turn, which is why the
    // remaining events are processed before the picture is compared.
    QTRY_COMPARE(m_spin->text(), QStringLiteral("50"));
    QCoreApplication::processEvents();
    // The first 20 is the click made by the test; 20, 5 and 50 are the three queued ones.
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20, 20, 5, 50 }));
}

// The panel object outlives its closing, so the drawing window can still be reached through it and
// can bring it back.
void tst_ControlPanel::closingPanelOnlyHidesIt()
{
    m_fixture.panel->close();
    QVERIFY(!m_fixture.panel->isVisible());
    QVERIFY(m_fixture.drawing());
    QVERIFY(m_fixture.drawing()->isVisible());
}

// F1 shows the one help window from either window, with every command and
// its keys; About tells the version, the copyright and the licence. The
// drawing window brings the hidden panel back, with the keyboard on its
// first control.
void tst_ControlPanel::helpAndAboutFromEitherWindow()
{
    TControlPanel *panel = m_fixture.panel.get();
    TDraw2D *drawing = m_fixture.drawing();
    // Null during the first round. In the second it holds the window the first round found, and
    // the same one has to come forward again.
    QDialog *help = nullptr;
    for (QWidget *window : { static_cast<QWidget *>(panel), static_cast<QWidget *>(drawing) }) {
        // The help window took over as the active window in the first round, so the second window
        // has to be made active before it gets its F1.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        QTRY_VERIFY(QApplication::activeWindow()
                    && QApplication::activeWindow()->objectName() == "HelpDialog");
        QVERIFY(!help || help == QApplication::activeWindow()); // the one help window
        help = qobject_cast<QDialog *>(QApplication::activeWindow());
        QVERIFY(help && !help->isModal());
    }
    const auto *text = help->findChild<QTextBrowser *>("helpText");
    QVERIFY(text->hasFocus());
    const QString shown = text->toPlainText(); // a line for each cell of the table
    // A command and its keys stand in neighbouring cells, so in the plain text a line break
    // separates them. Checking the pair as one string shows that the keys belong to that command.
    for (const char *entry :
         { "Area Shading, Color Change, Exit", "Copy Picture\nCtrl+C", "Save Picture As…\nCtrl+S",
           "Zoom In\nCtrl++, Ctrl+=", "Zoom Out\nCtrl+-", "Actual Size\nCtrl+0",
           "Show Control Panel\nF9", "Help\nF1", "About Vellumor", "Quit\nCtrl+Q" })
        QVERIFY2(shown.contains(QString::fromUtf8(entry)),
                 qPrintable(QString::fromUtf8(entry) + " in:\n" + shown));
    help->close();

    QString about;
    // Queued before About is triggered, so that it can read and close the modal box from within
    // trigger(). The words it gathers are compared right after that call.
    QTimer::singleShot(0, this, [&about] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        about = box->windowTitle() + '\n' + box->text();
        box->accept();
    });
    drawing->findChild<QAction *>("aboutAction")->trigger();
    for (const QString &words :
         { QString("About Vellumor\n"), QString(identity::Version),
           QString("Copyright (C) 2026 The vellumor developers"), QString("MIT licence") })
        QVERIFY2(about.contains(words), qPrintable(about));

    // Hides the panel first, so that F9 has something to bring back. The key is sent to the
    // drawing window, the one still showing.
    panel->close();
    drawing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drawing));
    QTest::keyClick(drawing, Qt::Key_F9);
    QTRY_VERIFY(panel->isVisible() && panel->isActiveWindow());
    QVERIFY(m_fixture.child<QPushButton>("Color_Change_Button")->hasFocus());
}

void tst_ControlPanel::exitEndsEventLoop()
{
    // Fires once exec() below is running, so that Exit has an event loop to end.
    QTimer::singleShot(0, this, [this] {
        QTest::mouseClick(m_fixture.child<QPushButton>("ExitButton"), Qt::LeftButton);
    });
    // If Exit did not end the loop, this would after ten seconds, with a code that fails the
    // comparison instead of letting the test hang.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The first click throws and the second does not, which shows both the message box and that the
// same handler still works after it.
void tst_ControlPanel::failureIsShownAndProgramGoesOn()
{
    // A child of the panel, so cleanup() destroys it. Its handler refers to the local counter,
    // which is gone once this function returns, so it must not be clicked later.
    auto *button = new QPushButton(m_fixture.panel.get());
    int clicks = 0;
    // Connected as the panel connects its commands.
    connect(button, &QPushButton::clicked, this, guarded([&clicks] {
                if (++clicks == 1)
                    throw std::runtime_error("The surface could not be shaded.");
            }));
    button->show();

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // reportFailure() runs the box in a loop of its own and returns when the box is closed. The
    // timer therefore has to be queued before the click, and it notes what the box shows before
    // accepting it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // For an exception that is no Failure the message is what() itself, with no headline or
    // details.
    QCOMPARE(text, QStringLiteral("The surface could not be shaded."));
    QCOMPARE(title, applicationTitle());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok);

    QTest::mouseClick(button, Qt::LeftButton); // the program goes on
    QCOMPARE(clicks, 2);
    QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20 }));
}

// guarded() covers the panel's handlers. Here the exception comes out of an event() override with
// no guard around it, and the program has to end with a message on the log instead of a box.
void tst_ControlPanel::failureOutsideHandlersEndsProgram()
{
    // An object that fails in the middle of Qt's event delivery.
    struct Failing : QObject
    {
        // Throws for the one event type posted below and leaves the rest to QObject.
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::User)
                throw std::runtime_error("escaped a handler");
            return QObject::event(event);
        }
    } failing;
    // Announces the message to Qt Test, which also fails the test if it does not come.
    QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(applicationTitle() + ": unexpected failure, ending: escaped a handler"));
    // Posted and not sent, so it is delivered from inside exec(), as events are in the running
    // program.
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    // The guard's code is 99, so a program that merely went on running cannot be taken for one
    // that ended with a failure.
    QCOMPARE(QCoreApplication::exec(), EXIT_FAILURE);
    QVERIFY(!QApplication::activeModalWidget()); // no box: nothing was shown
}

void tst_ControlPanel::drawingWindowThatCannotBeCreated()
{
    // The module's variables name one panel at a time, so the fixture's is gone before another is
    // made here.
    m_fixture.panel.reset();
    QStringList shown; // every failure box, answered as it opens
    // Repeats every 10 ms, because a box opens while the panel is still being constructed and
    // another with every click. Each blocks until it is closed, so one shot would not do.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    answer.start(10);

    // Declared before the panel that is given it, and therefore destroyed after it.
    Document document;
    // The second argument makes the drawing window. This one throws, and the constructor has to
    // report that and finish without a window.
    TControlPanel panel(document, []() -> std::unique_ptr<TDraw2D> {
        throw std::runtime_error("No room for the drawing window.");
    });
    QCOMPARE(shown, QStringList{ "No room for the drawing window." });
    QVERIFY(!panel.drawing());
    panel.show();
    QVERIFY(QTest::qWaitForWindowActive(&panel));

    // Area Shading says what is missing instead of failing silently or crashing.
    auto *area = panel.findChild<QPushButton *>("AreaButton");
    QTest::mouseClick(area, Qt::LeftButton);
    // The box was answered while mouseClick() was still running, so its text is already in the
    // list.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[1].contains("no drawing window"), qPrintable(shown[1]));
    QCOMPARE(document.noise().seed(), 0u); // nothing was shaded
    QTest::mouseClick(area, Qt::LeftButton); // and the program goes on
    QCOMPARE(shown.size(), 3);
}

// titleForProgram() drops the folders, cuts the name at its first dot, lowers it and raises its
// first character.
void tst_ControlPanel::title_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("plain")       << "/usr/bin/vellumor" << "Vellumor";
    QTest::newRow("upper case")  << "/opt/VELLUMOR" << "Vellumor";
    // Cut at the first dot and not the last, so both endings go.
    QTest::newRow("dots")        << "/tmp/vellumor.debug.bin" << "Vellumor";
    // Nothing stands before the first dot, so the title is empty. The function returns early
    // there, as an empty string has no first character to raise.
    QTest::newRow("leading dot") << "/tmp/.hidden" << "";
    // clang-format on
}

void tst_ControlPanel::title()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(titleForProgram(program), expected);
}

int main(int argc, char *argv[])
{
    // The program's own application class and not a plain QApplication:
    // failureOutsideHandlersEndsProgram() expects its message and exit code from it.
    Application app(argc, argv);
    tst_ControlPanel test;
    // Returns the number of failed tests, so the process ends with 0 when all have passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controlpanel.moc"
