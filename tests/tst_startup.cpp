// SPDX-License-Identifier: MIT
// Starting the program: the platform it asks for, what it says without a
// display, and who it is to the desktop.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "application.h"
#include "panelfixture.h"
#include "programrun.h"
#include "startup.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void platform_data();
    void platform();
    void withoutDisplay_data();
    void withoutDisplay();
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
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("DISPLAY unset")    << "" << "" << "no display is set";
    QTest::newRow("no such display")  << "DISPLAY" << ":9999" << "the display ':9999' cannot";
    QTest::newRow("garbage")          << "DISPLAY" << "garbage" << "the display 'garbage' cannot";
    QTest::newRow("unknown platform") << "QT_QPA_PLATFORM" << "bogus" << "the platform 'bogus' cannot";
    // clang-format on
}

void tst_Startup::withoutDisplay()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment;
    if (!name.isEmpty())
        environment.insert(name, value);
    const Run run = runProgram({}, folder.path(), environment);
    // A plain exit with status 1 (no abort, so no core file) and one line that says what to do.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("vellumor: cannot open its windows: " + said.toUtf8()),
             run.err.constData());
    QVERIFY(run.err.contains("xvfb-run"));
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void tst_Startup::identity()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.vellumor.Vellumor"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("vellumor"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(VELLUMOR_VERSION));
    // The built-in icon, as the theme of a test machine has none.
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
