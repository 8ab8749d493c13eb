// SPDX-License-Identifier: MIT
// The picture leaving the program: Copy Picture and Save Picture As in the
// drawing window, and rendering from the command line.

#include "commandline.h"
#include "panelfixture.h"
#include "picturebytes.h"
#include "picturefile.h"
#include "programrun.h"

#include "spinedit.h"
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(std::vector<ShadingStep>)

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

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class tst_Picture : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void copyPicture();
    void savePictureAs_data();
    void savePictureAs();
    void saveFailureIsShown();
    void failedSaveKeepsExistingFile();

    void parse_data();
    void parse();
    void badArguments_data();
    void badArguments();
    void renderToFile_data();
    void renderToFile();
    void renderToStandardOutput();
    void unwritableOutput_data();
    void unwritableOutput();
    void helpAndVersion();
    void commandLineEqualsWindows();

private:
    PanelFixture m_fixture;
    QTemporaryDir m_folder;
};

void tst_Picture::init()
{
    QVERIFY(m_folder.isValid());
    for (const QString &entry : entries(m_folder.path()))
        QVERIFY(QDir(m_folder.path()).remove(entry)
                || QDir(m_folder.filePath(entry)).removeRecursively());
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
    Draw2D->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Draw2D));
    QTest::keyClick(Draw2D, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(bgrBytes(QGuiApplication::clipboard()->image()),
             PanelFixture::expectedPicture({ 20 }));
}

void tst_Picture::savePictureAs_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format"); // what the file holds
    QTest::newRow("png") << "surface.png" << QByteArray("png");
    QTest::newRow("bmp") << "surface.bmp" << QByteArray("bmp");
    QTest::newRow("ppm") << "surface.ppm" << QByteArray("ppm");
    QTest::newRow("upper case") << "SURFACE.BMP" << QByteArray("bmp");
    QTest::newRow("no extension: png") << "surface" << QByteArray("png");
}

void tst_Picture::savePictureAs()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    m_fixture.start();
    m_fixture.child<SpinEdit>("SpinRoughness")->setValue(100);
    QTest::mouseClick(m_fixture.child<QPushButton>("AreaButton"), Qt::LeftButton);
    Draw2D->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Draw2D));

    const QString path = m_folder.filePath(fileName);
    typeInFileDialog(path);
    QTest::keyClick(Draw2D, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(entries(m_folder.path()), QStringList{ fileName }); // that file and nothing else
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    QCOMPARE(bgrBytes(reader.read()), PanelFixture::expectedPicture({ 100 }));
}

void tst_Picture::saveFailureIsShown()
{
    m_fixture.start();
    Draw2D->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Draw2D));
    const QString path = m_folder.filePath("missing/surface.png");
    typeInFileDialog(path);
    QString shown;
    whenModalOpens<QMessageBox>([&shown](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    // The context menu's action, as the shortcut's.
    Draw2D->findChild<QAction *>("savePictureAction")->trigger();
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)) && shown.contains("No such file"),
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

    QString reason;
    QVERIFY(!picturefile::save(QImage(), path, &reason)); // an empty image cannot be written
    QVERIFY(!reason.isEmpty());
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("what was there"));
    QCOMPARE(entries(m_folder.path()), QStringList{ "surface.png" });
}

void tst_Picture::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::vector<ShadingStep>>("shadings");
    QTest::addColumn<QString>("output");

    constexpr shading::Color Start = shading::StartColor;
    constexpr shading::Color Red{ 255, 0, 0 };
    QTest::newRow("one") << QStringList{ "--shade", "20", "--output", "a.png" }
                         << std::vector<ShadingStep>{ { 20, Start } } << "a.png";
    QTest::newRow("colour, then kept")
            << QStringList{ "--shade", "0:255,0,0", "--shade=255", "--output=-" }
            << std::vector<ShadingStep>{ { 0, Red }, { 255, Red } } << "-";
    QTest::newRow("colour changes twice")
            << QStringList{ "--shade", "5",         "--shade",  "6:1,2,3",
                            "--shade", "007:0,0,0", "--output", "b.ppm" }
            << std::vector<ShadingStep>{ { 5, Start }, { 6, { 1, 2, 3 } }, { 7, { 0, 0, 0 } } }
            << "b.ppm";
    QTest::newRow("output first") << QStringList{ "--output", "c.bmp", "--shade", "1" }
                                  << std::vector<ShadingStep>{ { 1, Start } } << "c.bmp";
}

void tst_Picture::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::vector<ShadingStep>, shadings);
    QFETCH(QString, output);
    const CommandLine commandLine = parseCommandLine(QStringList{ "vellumor" } + arguments);
    QCOMPARE(commandLine.error, QString());
    QCOMPARE(commandLine.action, CommandLine::Action::Render);
    QVERIFY(commandLine.shadings == shadings);
    QCOMPARE(commandLine.output, output);
}

void tst_Picture::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString out = "--output";
    QTest::newRow("roughness 256") << QStringList{ "--shade", "256", out, "a.png" } << "0 to 255";
    QTest::newRow("negative") << QStringList{ "--shade", "-5", out, "a.png" } << "R:r,g,b";
    QTest::newRow("not a number") << QStringList{ "--shade", "x", out, "a.png" } << "R:r,g,b";
    QTest::newRow("huge") << QStringList{ "--shade", "99999999999", out, "a.png" } << "0 to 255";
    QTest::newRow("empty") << QStringList{ "--shade", "", out, "a.png" } << "R:r,g,b";
    QTest::newRow("two colour parts")
            << QStringList{ "--shade", "20:1,2", out, "a.png" } << "R:r,g,b";
    QTest::newRow("colour part 256")
            << QStringList{ "--shade", "20:1,256,3", out, "a.png" } << "colour part";
    QTest::newRow("spaces") << QStringList{ "--shade", "20: 1,2,3", out, "a.png" } << "R:r,g,b";
    QTest::newRow("no shade") << QStringList{ out, "a.png" } << "--output needs";
    QTest::newRow("no output") << QStringList{ "--shade", "20" } << "--shade needs";
    QTest::newRow("shade without value") << QStringList{ out, "a.png", "--shade" } << "shade";
    QTest::newRow("two outputs") << QStringList{ "--shade", "1", out, "a.png", out, "b.png" }
                                 << "one file";
    QTest::newRow("unknown option") << QStringList{ "--bogus" } << "bogus";
    QTest::newRow("stray argument") << QStringList{ "--shade", "1", out, "a.png", "b" } << "'b'";
}

void tst_Picture::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine commandLine = parseCommandLine(QStringList{ "vellumor" } + arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::Fail);
    QVERIFY2(commandLine.error.contains(error), qPrintable(commandLine.error));

    // The real program: exit status 2, one line on stderr, nothing written.
    const Run run = runProgram(arguments, m_folder.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("vellumor: "), run.err.constData());
    QVERIFY2(run.err.contains("usage: vellumor --shade R[:r,g,b]"), run.err.constData());
    QVERIFY(entries(m_folder.path()).isEmpty());
}

void tst_Picture::renderToFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "out.png" << QByteArray("png");
    QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp");
    QTest::newRow("ppm") << "out.ppm" << QByteArray("ppm");
    QTest::newRow("other: png") << "out.picture" << QByteArray("png");
}

void tst_Picture::renderToFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    // Replacing an existing file, too.
    QFile existing(m_folder.filePath(fileName));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    const Run run = runProgram({ "--shade", "20", "--shade", "20:255,0,0", "--output", fileName },
                               m_folder.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty() && run.err.isEmpty());
    QCOMPARE(entries(m_folder.path()), QStringList{ fileName });
    QImageReader reader(m_folder.filePath(fileName));
    QCOMPARE(reader.format(), format);
    shading::NoiseGenerator noise;
    MemorySurface surface;
    shading::shadeArea(noise, 20, shading::StartColor, surface);
    shading::shadeArea(noise, 20, { 255, 0, 0 }, surface);
    QCOMPARE(bgrBytes(reader.read()), surface.bytes);
}

void tst_Picture::renderToStandardOutput()
{
    const Run run = runProgram({ "--shade", "0:255,255,255", "--output", "-" }, m_folder.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(entries(m_folder.path()).isEmpty());
    QCOMPARE(bgrBytes(QImage::fromData(run.out, "PNG")),
             PanelFixture::expectedPicture({ 0 }, { 255, 255, 255 }));
}

void tst_Picture::unwritableOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("missing folder") << "missing/out.png";
    QTest::newRow("a folder") << "folder";
}

void tst_Picture::unwritableOutput()
{
    QFETCH(QString, output);
    QVERIFY(QDir(m_folder.path()).mkdir("folder"));
    const Run run = runProgram({ "--shade", "20", "--output", output }, m_folder.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("vellumor: cannot write " + output.toUtf8()), run.err.constData());
    QCOMPARE(entries(m_folder.path()), QStringList{ "folder" });
    QVERIFY(entries(m_folder.filePath("folder")).isEmpty());
}

void tst_Picture::helpAndVersion()
{
    const Run help = runProgram({ "--help" }, m_folder.path());
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("--shade") && help.out.contains("--output"));
    QVERIFY(help.out.contains("Example:\n  vellumor --shade"));
    const Run version = runProgram({ "--version" }, m_folder.path());
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(QRegularExpression("^vellumor \\d+\\.\\d+\\.\\d+\n$")
                     .match(QString::fromUtf8(version.out))
                     .hasMatch(),
             version.out.constData());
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
    const QImage rendered = renderPicture({ { 20, shading::StartColor },
                                            { 0, shading::StartColor },
                                            { 255, shading::StartColor },
                                            { 7, shading::StartColor } });
    QCOMPARE(bgrBytes(rendered), m_fixture.shownPicture());
}

QTEST_MAIN(tst_Picture)
#include "tst_picture.moc"
