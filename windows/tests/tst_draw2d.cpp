// SPDX-License-Identifier: MIT
// The drawing window: its surface, PutPixel's byte layout, when a pixel
// reaches the screen, and how it reads from the keyboard and to assistive
// technology.

#include "Graph2d.h"
#include "accessible.h"
#include "imageview.h"
#include "memorysurface.h"
#include "picturebytes.h"
#include "recipe.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>

namespace {

// The tests name the last column and row as 255, which goes with a Size of 256: the bottom-right
// offset 3 * Size * Size - 3 lies in row Size - 1. Should ImageSize change, those literals must
// change with it.
constexpr int Size = shading::ImageSize;

// Goes row by row because a QImage row may end in padding: only the 3 * width bytes that hold
// pixels are compared. It therefore needs a format of three bytes per pixel, and an image without
// rows gives true.
bool allBytesAre(const QImage &image, uchar value)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int i = 0; i < 3 * image.width(); ++i) {
            if (row[i] != value)
                return false;
        }
    }
    return true;
}

// Counts the paints a widget receives.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a paint and 0 for another event. Returning false then lets the
        // event go on to the widget, so counting does not stop the painting.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Each test gets a white, exposed window of its own from init(), draws into it, and then compares
// two things that may differ: the surface, read with image(), and what the view paints, read with
// grab(). The tests that need a history attach a local Document to the window, as canvas and as
// source of its descriptions and commands.
class tst_Draw2D : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so no
    // row sees pixels or sizes left by the one before.
    void init();
    void cleanup();
    void preparedSurfaceIsWhite();
    // Qt Test calls a slot with the _data suffix first to fill a table, then runs the test of the
    // same name once per row. QFETCH reads a column by its variable's name and type, so both must
    // match addColumn.
    void putPixelLayout_data();
    void putPixelLayout();
    void putPixelOutsideWritesNothing_data();
    void putPixelOutsideWritesNothing();
    void pixelShownOnlyAfterRedraw();
    void fillShownAtNextPaint();
    void pictureStaysTopLeft_data();
    void pictureStaysTopLeft();
    void shadingIntoWindow();
    void shadingIntoSmallerSurface_data();
    void shadingIntoSmallerSurface();
    void pictureSaysWhatItShows();
    void commandsAreWindowActions();
    void menuFromShiftF10();
    void focusMarkLeavesPictureAlone();
    void saveOffersGreyWhereGrey();
    void zoomShowsPixelsLarger();

private:
    // Not a slot, so Qt Test does not take it for a test.
    void focusPicture(Qt::FocusReason reason);

    // Created in init() and deleted in cleanup(). The view below belongs to the window and goes
    // with it, so it must not be deleted separately.
    TDraw2D *m_window = nullptr;
    ImageView *m_image = nullptr;
};

// The order matters: PrepareImage makes the surface and also shows the window, as nothing here
// calls show(), and only then can the fill and the wait for exposure succeed.
void tst_Draw2D::init()
{
    m_window = new TDraw2D;
    m_window->PrepareImage(Size, Size);
    m_window->FillImage(255, 255, 255);
    m_image = m_window->findChild<ImageView *>("Image1");
    QVERIFY(m_image);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The screen is compared with the picture whole: no focus mark on it.
    m_image->clearFocus();
}

void tst_Draw2D::cleanup()
{
    delete m_window;
}

void tst_Draw2D::preparedSurfaceIsWhite()
{
    // A window of its own, because init() has already filled m_window with white, which would hide
    // whether PrepareImage alone leaves a white surface.
    TDraw2D window;
    QCOMPARE(window.windowTitle(), QStringLiteral("2D - Curves"));
    window.PrepareImage(Size, Size);
    QVERIFY(window.isVisible());
    QCOMPARE(window.image().format(), QImage::Format_BGR888);
    QCOMPARE(window.image().size(), QSize(Size, Size));
    QVERIFY(window.image().bytesPerLine() >= 3 * Size);
    QVERIFY(allBytesAre(window.image(), 255));
    // Black comes first so that the white fill after it has something to change.
    window.FillImage(0, 0, 0);
    QVERIFY(allBytesAre(window.image(), 0));
    window.FillImage(255, 255, 255);
    QVERIFY(allBytesAre(window.image(), 255));
}

void tst_Draw2D::putPixelLayout_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("offset"); // of the pixel's first byte in the surface
    QTest::newRow("top-left") << QPoint(0, 0) << 0;
    QTest::newRow("second pixel") << QPoint(1, 0) << 3;
    QTest::newRow("second row") << QPoint(0, 1) << 3 * Size;
    // With Size 256 this is 3 * 256 * 256 - 3 = 196605. The offsets count rows as packed, 768
    // bytes each, whatever padding the image itself has.
    QTest::newRow("bottom-right") << QPoint(255, 255) << 3 * Size * Size - 3;
}

void tst_Draw2D::putPixelLayout()
{
    QFETCH(QPoint, point);
    QFETCH(int, offset);
    m_window->PutPixel({ point.x(), point.y() }, 1, 2, 3);
    const QImage &image = m_window->image();
    // Splits the packed offset into a row and a byte within it, so padding does no harm: 196605 /
    // 768 gives row 255, and the remainder 765 is the first byte of pixel 255.
    const uchar *pixel = image.constScanLine(offset / (3 * Size)) + offset % (3 * Size);
    // PutPixel takes red, green, blue, while the surface stores blue first: 1, 2, 3 must lie in
    // memory as 3, 2, 1.
    QCOMPARE(pixel[0], uchar(3));
    QCOMPARE(pixel[1], uchar(2));
    QCOMPARE(pixel[2], uchar(1));
    // Nothing else changed.
    QImage expected(Size, Size, QImage::Format_BGR888);
    expected.fill(Qt::white);
    expected.setPixelColor(point, QColor(1, 2, 3));
    QCOMPARE(image, expected);
}

void tst_Draw2D::putPixelOutsideWritesNothing_data()
{
    QTest::addColumn<QPoint>("point");
    constexpr int Min = std::numeric_limits<int>::min(), Max = std::numeric_limits<int>::max();
    QTest::newRow("left") << QPoint(-1, 0);
    // In a packed surface, column 256 of row 0 would land on byte 768, the first pixel of row 1. A
    // check of the offset against the total size would let it through, so each coordinate needs
    // its own range check.
    QTest::newRow("right") << QPoint(Size, 0);
    QTest::newRow("above") << QPoint(0, -1);
    QTest::newRow("below") << QPoint(0, Size);
    QTest::newRow("far right of the last row") << QPoint(Size, Size - 1);
    // Values at which working out a byte offset before checking the range would overflow int.
    QTest::newRow("extremes") << QPoint(Max, Min);
    QTest::newRow("extremes reversed") << QPoint(Min, Max);
}

void tst_Draw2D::putPixelOutsideWritesNothing()
{
    QFETCH(QPoint, point);
    m_window->PutPixel({ point.x(), point.y() }, 1, 2, 3);
    QVERIFY(allBytesAre(m_window->image(), 255));
}

void tst_Draw2D::pixelShownOnlyAfterRedraw()
{
    m_window->PutPixel({ 10, 20 }, 1, 2, 3);
    m_window->PutPixel({ 200, 250 }, 4, 5, 6);
    // grab() makes the view paint, so white here shows that a paint alone does not bring new
    // pixels to the screen; redrawImage() has to be called for that.
    QCOMPARE(m_image->grab().toImage().pixelColor(10, 20), QColor(Qt::white));
    m_window->redrawImage();
    const QImage shown = m_image->grab().toImage();
    QCOMPARE(shown.pixelColor(10, 20), QColor(1, 2, 3));
    QCOMPARE(shown.pixelColor(200, 250), QColor(4, 5, 6));
}

void tst_Draw2D::fillShownAtNextPaint()
{
    m_window->PutPixel({ 5, 5 }, 1, 2, 3);
    m_window->FillImage(10, 20, 30);
    // Unlike PutPixel, a fill needs no redrawImage(): the paint made by grab() already shows it,
    // also where a pixel was set before.
    const QImage shown = m_image->grab().toImage();
    QCOMPARE(shown.pixelColor(5, 5), QColor(10, 20, 30));
    QCOMPARE(shown.pixelColor(255, 255), QColor(10, 20, 30));
}

void tst_Draw2D::pictureStaysTopLeft_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << false << QSize(400, 350);
    QTest::newRow("smaller") << false << QSize(100, 120);
    // The size stays empty because this row never reads it.
    QTest::newRow("maximized") << true << QSize();
}

void tst_Draw2D::pictureStaysTopLeft()
{
    QFETCH(bool, maximized);
    QFETCH(QSize, size);
    if (maximized)
        m_window->showMaximized();
    else
        m_window->resize(size);
    // The window system may carry out a resize or maximizing later, so the test keeps processing
    // events until it has happened.
    QTRY_VERIFY(maximized ? m_window->isMaximized() : m_window->size() == size);

    auto *panel = m_window->findChild<QWidget *>("Panel1");
    QTRY_COMPARE(panel->geometry(), QRect(0, 0, Size, Size));
    QCOMPARE(m_image->geometry(), QRect(0, 0, Size, Size));
    // Only a window larger than the picture both ways has background at these points. In the 100
    // by 120 row they would lie outside the grabbed image.
    if (m_window->width() > Size && m_window->height() > Size) {
        const QImage shown = m_window->grab().toImage();
        QCOMPARE(shown.pixelColor(m_window->width() - 1, m_window->height() - 1),
                 QColor(Qt::white));
        QCOMPARE(shown.pixelColor(Size, 0), QColor(Qt::white));
    }
}

void tst_Draw2D::shadingIntoWindow()
{
    PaintCounter counter;
    m_image->installEventFilter(&counter);
    // Shading moves its generator on, so each of the two gets a fresh one; sharing one would give
    // the second shading different noise.
    shading::NoiseGenerator noise, reference;
    MemorySurface expected;
    shading::shadeArea(noise, 20, shading::StartColor, *m_window);
    shading::shadeArea(reference, 20, shading::StartColor, expected);
    // Counted before grab() below, which makes the view paint once more. The test runs no event
    // loop in between, so a paint that was only queued would be missing here.
    QCOMPARE(counter.paints, 17); // each redraw paints at once

    QCOMPARE(bgrBytes(m_window->image()), expected.bytes);
    QCOMPARE(bgrBytes(m_image->grab().toImage()), expected.bytes);
}

void tst_Draw2D::shadingIntoSmallerSurface_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("roughness");
    QTest::newRow("fewer rows, kernel roughness") << QSize(Size, 100) << 20;
    QTest::newRow("fewer rows, other roughness") << QSize(Size, 100) << 300;
    QTest::newRow("narrower") << QSize(100, Size) << 20;
}

// A surface smaller than the picture gets the part it holds, and the noise
// moves on by a whole shading, as for any other.
void tst_Draw2D::shadingIntoSmallerSurface()
{
    QFETCH(QSize, size);
    QFETCH(int, roughness);
    // Replaces the surface that init() made, so the same shading meets fewer rows or columns than
    // it computes.
    m_window->PrepareImage(size.width(), size.height());
    shading::NoiseGenerator noise, reference;
    MemorySurface full;
    shading::shadeArea(noise, roughness, shading::StartColor, *m_window);
    shading::shadeArea(reference, roughness, shading::StartColor, full);
    // Equal seeds show that the noise for the part that did not fit was used up too; otherwise the
    // next shading would depend on the size of the surface.
    QCOMPARE(noise.seed(), reference.seed());
    // The outer QImage only refers to the bytes in full, and copy() makes an image of its own from
    // the top-left part, such as the left 100 of 256 columns.
    const QImage expected = QImage(full.bytes.data(), Size, Size, 3 * Size, QImage::Format_BGR888)
                                    .copy(0, 0, size.width(), size.height());
    QCOMPARE(m_window->image().convertToFormat(QImage::Format_BGR888), expected);
}

// Only an active window can give its child the focus. The focus is cleared first because
// setFocus() does nothing on a widget that already has it, and the new reason would be lost. A
// failed check here returns from this helper only, and the calling test goes on.
void tst_Draw2D::focusPicture(Qt::FocusReason reason)
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_image->clearFocus();
    m_image->setFocus(reason);
    QVERIFY(m_image->hasFocus());
}

void tst_Draw2D::pictureSaysWhatItShows()
{
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(m_image);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("Blank picture: no shading yet"));

    Document document;
    document.setCanvas(m_window);
    m_window->setDocument(&document);
    document.shade({ 20, shading::StartColor });
    document.shade({ 20, shading::StartColor });
    // Two equal shadings and a different one: the description must count each of them, giving 3,
    // and name the values of the last.
    document.shade({ 40, { 255, 0, 0 } });
    const QString expected =
            QStringLiteral("Picture after shading 3: roughness 40, red 255, green 0, blue 0");
    QCOMPARE(picture->text(QAccessible::Description), expected);

    QAccessibleImageInterface *image = picture->imageInterface();
    QVERIFY(image);
    QCOMPARE(image->imageDescription(), expected);
    QCOMPARE(image->imageSize(), QSize(Size, Size));
    QCOMPARE(image->imagePosition(), m_image->mapToGlobal(QPoint(0, 0)));

    m_window->setDocument(nullptr);
    // The wording follows the document, so detaching it brings back the text for a blank picture.
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("Blank picture: no shading yet"));
}

void tst_Draw2D::commandsAreWindowActions()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    QCOMPARE(window->role(), QAccessible::Window);
    QAccessibleActionInterface *actions = window->actionInterface();
    const QString copy = QStringLiteral("Copy Picture");
    const QString save = QStringLiteral("Save Picture As…");
    const QString commandLine = QStringLiteral("Copy Command Line");
    QVERIFY(actions->actionNames().contains(copy));
    QVERIFY(actions->actionNames().contains(save));
    // The same interface is asked again after the first shading below, so its list of actions must
    // follow the window's state and not be fixed when it is first queried.
    QVERIFY(!actions->actionNames().contains(commandLine)); // nothing to make again yet
    QCOMPARE(actions->keyBindingsForAction(copy), QStringList{ "Ctrl+C" });
    QCOMPARE(actions->keyBindingsForAction(save), QStringList{ "Ctrl+S" });

    Document document;
    document.setCanvas(m_window);
    m_window->setDocument(&document);
    document.shade({ 20, shading::StartColor });
    QCOMPARE(actions->keyBindingsForAction(commandLine), QStringList{ "Ctrl+Shift+C" });

    // Done once the caller has its answer: Save's dialog must not hold it up.
    int copies = 0;
    connect(m_window->findChild<QAction *>("copyPictureAction"), &QAction::triggered, this,
            [&copies] { ++copies; });
    actions->doAction(copy);
    // doAction() has returned and the command has not run yet; it runs once QTRY_COMPARE lets
    // events through.
    QCOMPARE(copies, 0);
    QTRY_COMPARE(copies, 1);
    m_window->setDocument(nullptr);
}

void tst_Draw2D::menuFromShiftF10()
{
    // (The Menu key reaches a window as a context menu event from the window
    // system itself: the screen reader test presses it in a real X server.)
    // Opened from the keyboard, it starts on its first command, which a
    // screen reader then names at once.
    Document document;
    document.setCanvas(m_window);
    m_window->setDocument(&document);
    focusPicture(Qt::TabFocusReason);
    QStringList offered;
    QString startsOn;
    QTimer watch;
    // The menu may run an event loop of its own, in which case the key press returns only once it
    // closes. A timer started beforehand looks in from within that loop, waits until a command is
    // active, notes the texts and closes the menu.
    connect(&watch, &QTimer::timeout, this, [&offered, &startsOn] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && menu->activeAction()) {
            for (const QAction *action : menu->actions())
                offered << action->text();
            startsOn = menu->activeAction()->text();
            menu->close();
        }
    });
    watch.start(10);
    // Sent to the window and not to the view, so the key takes the usual way to whichever widget
    // has the focus.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!offered.isEmpty());
    QCOMPARE(startsOn, QStringLiteral("&Copy Picture"));
    // Each with a mnemonic of its own.
    QCOMPARE(offered,
             (QStringList{ "&Copy Picture", "&Save Picture As…", "Copy Command &Line", "",
                           "&Undo Shading", "&Redo Shading", "", "&Open Picture…", "&Paste Picture",
                           "", "Zoom &In", "Zoom Ou&t", "&Actual Size", "", "Show Co&ntrol Panel",
                           "&Help", "A&bout Vellumor", "", "&Quit" }));
    // Without a document there is no history to step through.
    m_window->setDocument(nullptr);
    QVERIFY(!m_window->findChild<QAction *>("undoAction"));
}

void tst_Draw2D::focusMarkLeavesPictureAlone()
{
    shading::NoiseGenerator noise;
    shading::shadeArea(noise, 20, shading::StartColor, *m_window);
    const std::vector<std::uint8_t> picture = bgrBytes(m_window->image());

    // From the keyboard the focus shows on the screen; the picture stays as it is.
    focusPicture(Qt::TabFocusReason);
    // Kept for the end of the test, where the mark must come back exactly the same.
    const QImage marked = m_image->grab().toImage().convertToFormat(QImage::Format_BGR888);
    QCOMPARE(bgrBytes(m_window->image()), picture);
    const QImage shown = m_window->image().convertToFormat(QImage::Format_BGR888);
    QVERIFY(marked.copy(0, 0, Size, 1) != shown.copy(0, 0, Size, 1));
    // The mark keeps to the outermost pixels.
    QCOMPARE(marked.copy(1, 1, Size - 2, Size - 2), shown.copy(1, 1, Size - 2, Size - 2));
    // A click needs no mark, and none stays once the focus has gone.
    QTest::mouseClick(m_image, Qt::LeftButton);
    QCOMPARE(bgrBytes(m_image->grab().toImage()), picture);
    focusPicture(Qt::TabFocusReason);
    m_image->clearFocus();
    QCOMPARE(bgrBytes(m_image->grab().toImage()), picture);
    // Coming with the window after a click, the focus shows once Tab asks
    // where it is.
    QTest::mouseClick(m_image, Qt::LeftButton);
    focusPicture(Qt::ActiveWindowFocusReason);
    QCOMPARE(bgrBytes(m_image->grab().toImage()), picture);
    // Tab must bring out the mark without moving the focus away from the picture.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
    QVERIFY(m_image->hasFocus());
    QCOMPARE(m_image->grab().toImage().convertToFormat(QImage::Format_BGR888), marked);
}

// Supplies main() with a QApplication and runs the private slots in the order of their
// declaration. The class is complete by now, so test bodies may still follow; the moc file
// included last holds the meta-object code of a class declared in a .cpp file.
QTEST_MAIN(tst_Draw2D)
// Save offers PGM for a grey picture, and writes it as PGM; a picture in
// colour is offered none.
void tst_Draw2D::saveOffersGreyWhereGrey()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Qt's file dialog keeps its state in the folder, as the program's
    // windows keep it nowhere (application.cpp).
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    Document document;
    document.setCanvas(m_window);
    m_window->setDocument(&document);
    // Opens the save dialog and returns the name filters it offered. An empty name cancels the
    // dialog, any other saves under that name. It relies on savePictureAs() returning only after
    // the dialog has closed, since the timer's function writes to the local list.
    const auto filtersOffered = [this](const QString &saveAs) {
        QStringList offered;
        // Queued before the call that blocks, so that it runs in the dialog's own event loop. It
        // may still come before the dialog is up, hence the wait inside.
        QTimer::singleShot(0, this, [&offered, saveAs] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            offered = dialog->nameFilters();
            if (saveAs.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(saveAs);
            // QFileDialog makes accept() protected, but as a slot it can still be called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        m_window->savePictureAs();
        return offered;
    };
    document.shade({ 20, shading::StartColor });
    QCOMPARE(filtersOffered({}).size(), 3);
    document.undo();
    // Equal red, green and blue make the shading grey, which adds a fourth filter. The coloured
    // shading was undone first.
    document.shade({ 20, { 128, 128, 128 } });
    const QString grey = folder.filePath("grey.pgm");
    const QStringList offered = filtersOffered(grey);
    QCOMPARE(offered.size(), 4);
    QCOMPARE(offered.last(), QStringLiteral("PGM image, grey (*.pgm)"));
    QFile saved(grey);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // A binary PGM file begins with P5, so the name ending in .pgm was enough to choose the
    // format.
    QVERIFY(saved.readAll().startsWith("P5\n"));
}

// Zoom shows each pixel larger, says so, and changes nothing of the picture;
// its commands stop at 1 and at the largest zoom.
void tst_Draw2D::zoomShowsPixelsLarger()
{
    const auto action = [this](const char *name) {
        return m_window->findChild<QAction *>(QLatin1String(name));
    };
    QVERIFY(!action("zoomOutAction")->isEnabled() && !action("actualSizeAction")->isEnabled());
    action("zoomInAction")->trigger();
    QCOMPARE(m_window->zoom(), 2);
    QCOMPARE(m_image->size(), QSize(2 * Size, 2 * Size));
    QCOMPARE(m_window->picture().width, Size); // the picture itself stays as it is
    QCOMPARE(lastAnnouncement(m_window), QStringLiteral("Zoomed to 2 times the picture's size"));
    // Twice as many steps as the largest zoom, so the loop goes on triggering past the limit and
    // would show a zoom that does not stop there.
    for (int i = 0; i < 2 * TDraw2D::MaxZoom; ++i)
        action("zoomInAction")->trigger();
    QCOMPARE(m_window->zoom(), TDraw2D::MaxZoom);
    QVERIFY(!action("zoomInAction")->isEnabled());
    action("actualSizeAction")->trigger();
    QCOMPARE(m_window->zoom(), 1);
    QCOMPARE(m_image->size(), QSize(Size, Size));
    QCOMPARE(lastAnnouncement(m_window), QStringLiteral("Actual size"));
}

#include "tst_draw2d.moc"
