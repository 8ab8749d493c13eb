// SPDX-License-Identifier: MIT
// Starting the program: the platform it asks for, what it says without a
// display, and who it is to the desktop.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "application.h"
#include "identity.h"
#include "moduleload.h"
#include "panelfixture.h"
#include "programrun.h"
#include "startup.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void platform_data();
    void platform();
    void withoutDisplay_data();
    void withoutDisplay();
    void nothingFromCurrentFolder();
    void moduleBesideProgram_data();
    void moduleBesideProgram();
    void identity();
};

void tst_Startup::platform_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");
    // clang-format off
    QTest::newRow("X only")                   << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("Wayland only: natively")   << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray("wayland");
    QTest::newRow("both: X through XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("both, Wayland chosen")     << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
    QTest::newRow("none")                     << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    // clang-format on
}

void tst_Startup::platform()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    QCOMPARE(chosenPlatform(platform, waylandDisplay, display), chosen);
}

void tst_Startup::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("DISPLAY unset")     << QStringList() << QStringList() << "no display is set";
    QTest::newRow("no such display")   << QStringList{ "DISPLAY=:9999" } << QStringList() << "the display ':9999' cannot";
    QTest::newRow("garbage")           << QStringList{ "DISPLAY=garbage" } << QStringList() << "the display 'garbage' cannot";
    QTest::newRow("unknown platform")  << QStringList{ "QT_QPA_PLATFORM=bogus" } << QStringList() << "the platform 'bogus' cannot";
    // What the command line asks for is what is tried, and named.
    QTest::newRow("-display")          << QStringList{ "DISPLAY=:9998" } << QStringList{ "-display", ":9999" }
                                       << "the display ':9999' cannot";
    QTest::newRow("--display")         << QStringList() << QStringList{ "--display", ":9999" } << "the display ':9999' cannot";
    QTest::newRow("-platform")         << QStringList() << QStringList{ "-platform", "nosuch" } << "the platform 'nosuch' cannot";
    QTest::newRow("-platform wayland") << QStringList{ "DISPLAY=:9999", "WAYLAND_DISPLAY=/nonexistent/wayland-0" }
                                       << QStringList{ "-platform", "wayland" }
                                       << "the Wayland display '/nonexistent/wayland-0' cannot";
    // clang-format on
}

void tst_Startup::withoutDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment variables;
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    const Run run = runProgram(arguments, folder.path(), variables);
    // A plain exit with status 1 (no abort, so no core file) and one line that says what to do.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("vellumor: cannot open its windows: " + said.toUtf8()),
             run.err.constData());
    QVERIFY(run.err.contains("xvfb-run"));
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Started from a folder of planted libraries, named like those the program
// and its module need and like the module itself, the build's program uses
// none of them: it runs its command line and opens its windows.
void tst_Startup::nothingFromCurrentFolder()
{
    QTemporaryDir planted;
    QVERIFY(planted.isValid());
    for (const char *name :
         { "libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6", "libz.so.1", "libpng16.so.16",
           "libstdc++.so.6", "libgcc_s.so.1", "libm.so.6", "libc.so.6" }) {
        QFile junk(planted.filePath(name));
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a library\n") > 0);
    }
    // A module that would end the program with status 42, were it loaded.
    QVERIFY(QFile::copy(FOREIGN_MODULE, planted.filePath("vellumor-windows.so")));

    const Run version = runProgram({ "--version" }, planted.path());
    QVERIFY(version.out.startsWith(QByteArray(identity::NameAndVersion) + "\nCopyright "));
    QCOMPARE(version.exitCode, 0);
    const Run rendered = runProgram({ "--shade", "1", "--output", "x.ppm" }, planted.path());
    QCOMPARE(rendered.exitCode, 0);

    // The windows open, and go on to the picture named, which they read
    // once they are up (inotify says when), and stay open until ended.
    const QByteArray picture = QFile::encodeName(planted.filePath("x.ppm"));
    const int watch = ::inotify_init1(IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(::inotify_add_watch(watch, picture.constData(), IN_OPEN) >= 0);
    QProcess windows;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    windows.setProcessEnvironment(environment);
    windows.setWorkingDirectory(planted.path());
    windows.start(VELLUMOR_BINARY, { "--", "x.ppm" });
    QVERIFY(windows.waitForStarted());
    pollfd opened{ watch, POLLIN, 0 };
    QCOMPARE(::poll(&opened, 1, 30'000), 1);
    QCOMPARE(windows.state(), QProcess::Running);
    windows.terminate(); // as a session ends it
    QVERIFY(windows.waitForFinished(10'000));
    QVERIFY2(windows.exitStatus() == QProcess::NormalExit && windows.exitCode() == 128 + SIGTERM,
             windows.readAllStandardError().constData());
}

void tst_Startup::moduleBesideProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("module");
    // clang-format off
    QTest::newRow("installed")        << "/usr/bin/vellumor"     << "/usr/lib/m/vellumor/w.so";
    QTest::newRow("in /bin")          << "/bin/vellumor"         << "/lib/m/vellumor/w.so";
    QTest::newRow("in the root")      << "/vellumor"             << "/lib/m/vellumor/w.so";
    QTest::newRow("a build's folder") << "/home/u/build/bin/v"   << "/home/u/build/lib/m/vellumor/w.so";
    // clang-format on
}

// The module's place beside the program, wherever the program is: from the
// root folder, "../" stays in the root, as the file system has it.
void tst_Startup::moduleBesideProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, module);
    QCOMPARE(QString::fromStdString(fileBeside(program.toStdString(), "../lib/m/vellumor/w.so")),
             module);
}

void tst_Startup::identity()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.vellumor.Vellumor"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("vellumor"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString(identity::Version));
    // The icon built in, which the windows show wherever the program is.
    const QIcon icon = QGuiApplication::windowIcon();
    QCOMPARE(icon.pixmap(64, 64).size(), QSize(64, 64));

    PanelFixture fixture;
    fixture.start();
    const qint64 key = icon.cacheKey();
    QCOMPARE(fixture.panel->windowIcon().cacheKey(), key);
    QCOMPARE(fixture.panel->drawing()->windowIcon().cacheKey(), key);
    qint64 dialogKey = 0;
    QTimer::singleShot(0, [&dialogKey] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        dialogKey = QApplication::activeModalWidget()->windowIcon().cacheKey();
        QApplication::activeModalWidget()->close();
    });
    QTest::mouseClick(fixture.child<QPushButton>("Color_Change_Button"), Qt::LeftButton);
    QCOMPARE(dialogKey, key);
}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    tst_Startup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
