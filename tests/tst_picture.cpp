// SPDX-License-Identifier: MIT
// The picture leaving the windows: Copy Picture, Copy Command Line and Save
// Picture As in the drawing window, each giving the command line's bytes.

#include "commandline.h"
#include "panelfixture.h"
#include "picturebytes.h"
#include "picturefile.h"
#include "programrun.h"
#include "qtformats.h"
#include "recipefile.h"

#include "spinedit.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <functional>

#include <sys/resource.h>

namespace {

// Runs `answer` on the modal window of type T once it is open: watches for it
// from the event loop without a loop of its own, so that one window's answer
// can follow another's.
template<typename T>
void whenModalOpens(std::function<void(T *)> answer)
{
    auto *watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [watch, answer = std::move(answer)] {
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!window)
            return;
        watch->deleteLater();
        watch->stop();
        answer(window);
        if (window->isVisible()) // a failed check in `answer`: do not leave the test hanging
            window->close();
    });
    watch->start(10);
}

void typeInFileDialog(const QString &fileName)
{
    whenModalOpens<QFileDialog>([fileName](QFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(fileName);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

class tst_Picture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyPicture();
    void copyCommandLine();
    void savePictureAs_data();
    void savePictureAs();
    void saveFailureIsShown_data();
    void saveFailureIsShown();
    void failedSaveKeepsExistingFile();
    void commandLineEqualsWindows();

private:
    PanelFixture m_fixture;
    QTemporaryDir m_folder;
    QTemporaryDir m_settings; // what Qt's file dialog keeps
};

void tst_Picture::initTestCase()
{
    // Qt's file dialog keeps its state in a folder of the test's, as the
    // program's windows keep it nowhere (application.cpp).
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void tst_Picture::init()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(emptyFolder(m_folder.path()));
}

void tst_Picture::cleanup()
{
    m_fixture.panel.reset();
}

void tst_Picture::copyPicture()
{
    m_fixture.start();
    QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    m_fixture.drawing()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.drawing()));
    QTest::keyClick(m_fixture.drawing(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(bgrBytes(QGuiApplication::clipboard()->image()),
             PanelFixture::expectedPicture({ 20 }));
    // The PNG for other programs is the command line's file, byte for byte.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("image/png"),
             commandLineFile({ "20" }, "surface.png"));
}

void tst_Picture::copyCommandLine()
{
    m_fixture.start();
    auto *action = m_fixture.drawing()->findChild<QAction *>("copyCommandLineAction");
    QVERIFY(action);
    QVERIFY(!action->isEnabled()); // a blank picture has none
    auto *roughness = m_fixture.child<SpinEdit>("SpinRoughness");
    for (int value : { 20, 20, 40 }) {
        roughness->setValue(value);
        QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    }
    QVERIFY(action->isEnabled());
    m_fixture.drawing()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.drawing()));
    QTest::keyClick(m_fixture.drawing(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("vellumor --shade 20x2 --shade 40 --output vellumor.png"));
}

void tst_Picture::savePictureAs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // chosen in the dialog: PNG, BMP, PPM
    QTest::addColumn<QString>("savedAs");
    QTest::newRow("png") << "surface.png" << 0 << "surface.png";
    QTest::newRow("bmp") << "surface.bmp" << 0 << "surface.bmp";
    QTest::newRow("ppm") << "surface.ppm" << 0 << "surface.ppm";
    QTest::newRow("upper case") << "SURFACE.BMP" << 0 << "SURFACE.BMP";
    QTest::newRow("no extension: the filter's") << "surface" << 0 << "surface.png";
    QTest::newRow("no extension, BMP chosen") << "surface" << 1 << "surface.bmp";
    QTest::newRow("no extension, PPM chosen") << "surface" << 2 << "surface.ppm";
    QTest::newRow("typed extension wins") << "surface.ppm" << 1 << "surface.ppm";
}

void tst_Picture::savePictureAs()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, savedAs);
    m_fixture.start();
    m_fixture.child<SpinEdit>("SpinRoughness")->setValue(100);
    QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    m_fixture.drawing()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.drawing()));

    const QString path = m_folder.filePath(typed);
    whenModalOpens<QFileDialog>([path, filter](QFileDialog *dialog) {
        auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
        QVERIFY(types);
        QCOMPARE(types->count(), 3);
        for (int i = 0; i < filter; ++i) // as a person picks it, from the keyboard
            QTest::keyClick(types, Qt::Key_Down);
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(m_fixture.drawing(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(entries(m_folder.path()), QStringList{ savedAs }); // that file and nothing else
    // The command line's file for the same click, byte for byte.
    const QByteArray written = fileBytes(m_folder.filePath(savedAs));
    QVERIFY(!written.isEmpty());
    QCOMPARE(written, commandLineFile({ "100" }, "expected" + savedAs.right(4).toLower()));
}

void tst_Picture::saveFailureIsShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("missing folder")     << "missing/surface.png" << "No such file";
    QTest::newRow("unsupported format") << "surface.jpg" << "unsupported format '.jpg': use .png, .bmp, .ppm or .pgm";
    // clang-format on
}

void tst_Picture::saveFailureIsShown()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    m_fixture.start();
    m_fixture.drawing()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.drawing()));
    const QString path = m_folder.filePath(typed);
    typeInFileDialog(path);
    QString shown;
    whenModalOpens<QMessageBox>([&shown](QMessageBox *box) {
        shown = box->text() + u'\n' + box->informativeText();
        box->accept();
    });
    // The context menu's action, as the shortcut's.
    m_fixture.drawing()->findChild<QAction *>("savePictureAction")->trigger();
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)) && shown.contains(reason),
             qPrintable(shown));
    QVERIFY(entries(m_folder.path()).isEmpty());
    // And the program goes on.
    QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    QCOMPARE(m_fixture.shownPicture(), PanelFixture::expectedPicture({ 20 }));
}

void tst_Picture::failedSaveKeepsExistingFile()
{
    const QString path = m_folder.filePath("surface.png");
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("what was there");
    existing.close();

    // A save that fails part way, as on a full disk: the file may grow to
    // no more than a few bytes (root too is held to that), and the write past
    // them fails with "File too large" rather than ending the program.
    shading::Recipe recipe;
    recipe.add(20, shading::StartColor);
    const picturefile::Picture picture = picturefile::renderPicture(recipe);
    rlimit unlimited = {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = unlimited;
    small.rlim_cur = 16;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    std::string reason;
    const bool saved = picturefile::savePicture(picture, picturefile::Format::Png, recipe.text(),
                                                pathBytes(path), &reason);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    ::signal(SIGXFSZ, previousHandler);
    QVERIFY(!saved);
    QCOMPARE(reason, std::string(std::strerror(EFBIG)));
    // What was there is there, whole, and nothing else is left behind.
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("what was there"));
    QCOMPARE(entries(m_folder.path()), QStringList{ "surface.png" });
}

void tst_Picture::commandLineEqualsWindows()
{
    // The same clicks in the windows of a fresh run.
    m_fixture.start();
    auto *roughness = m_fixture.child<SpinEdit>("SpinRoughness");
    for (int value : { 20, 0, 255, 7 }) {
        roughness->setValue(value);
        QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    }
    shading::Recipe recipe;
    for (int value : { 20, 0, 255, 7 })
        recipe.add(value, shading::StartColor);
    QCOMPARE(m_fixture.panel->recipe(), recipe);
    QCOMPARE(bgrBytes(picturefile::renderPicture(recipe)), m_fixture.shownPicture());
}

QTEST_MAIN(tst_Picture)
#include "tst_picture.moc"
