// SPDX-License-Identifier: MIT
// vellumor as a person meets it: the real program in a real X server, driven
// by real X input, seen through screenshots. Run under xvfb-run; each case
// runs once without a window manager and once under openbox.

#include "memorysurface.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

#include <optional>

namespace {

constexpr int Size = shading::ImageSize;

QString command(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

struct WindowGeometry
{
    QRect client; // on the screen
    QMargins frame; // what the window manager adds around it
    QRect outer() const { return client.marginsAdded(frame); }
};

// The windows of that title on the screen.
QStringList windowsTitled(const QString &title)
{
    return command("xdotool",
                   { "search", "--onlyvisible", "--name",
                     "^" + QRegularExpression::escape(title) + "$" })
            .split(u'\n', Qt::SkipEmptyParts);
}

std::optional<QString> findWindow(const QString &title)
{
    const QStringList ids = windowsTitled(title);
    if (ids.isEmpty())
        return std::nullopt;
    return ids.first();
}

WindowGeometry geometryOf(const QString &id)
{
    const QString info = command("xwininfo", { "-id", id });
    auto field = [&info](const char *name) {
        const QRegularExpression pattern(QString::fromLatin1(name) + ":\\s*(-?\\d+)");
        return pattern.match(info).captured(1).toInt();
    };
    WindowGeometry geometry;
    geometry.client = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                            field("Width"), field("Height"));
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QString extents = command("xprop", { "-id", id, "_NET_FRAME_EXTENTS" });
    const QStringList values = extents.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    if (values.size() == 4)
        geometry.frame = QMargins(values[0].toInt(), values[2].toInt(), values[1].toInt(),
                                  values[3].toInt());
    return geometry;
}

QImage screenshot(const QRect &rect)
{
    return QGuiApplication::primaryScreen()
            ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB888);
}

QImage expectedPicture(std::initializer_list<std::pair<int, shading::Color>> shadings)
{
    shading::NoiseGenerator noise;
    MemorySurface surface;
    for (const auto &[roughness, color] : shadings)
        shading::shadeArea(noise, roughness, color, surface);
    QImage picture(Size, Size, QImage::Format_RGB888);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const auto [red, green, blue] = surface.rgb(x, y);
            picture.setPixelColor(x, y, QColor(red, green, blue));
        }
    return picture;
}

void click(QPoint at)
{
    // --sync waits for the pointer to move, which it never does when it is
    // there already: step beside the place first.
    command("xdotool",
            { "mousemove", QString::number(at.x() + 1), QString::number(at.y()), "mousemove",
              "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1" });
}

// Whether a dialog of that title is on the screen.
bool dialogShown(const QString &title)
{
    const QStringList ids = windowsTitled(title);
    return std::any_of(ids.begin(), ids.end(), [](const QString &id) {
        return command("xprop", { "-id", id, "_NET_WM_WINDOW_TYPE" })
                .contains("_NET_WM_WINDOW_TYPE_DIALOG");
    });
}

// The most memory a process has held so far, in KiB, as the kernel counts it.
qint64 peakKiB(qint64 process)
{
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression peak("^VmHWM:\\s*(\\d+) kB", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startShadeChooseColourExit_data();
    void startShadeChooseColourExit();
    void closingWindows();
    void quitFromEitherWindow_data();
    void quitFromEitherWindow();
    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void stayOnScreen_data();
    void stayOnScreen();
    void qtOptions_data();
    void qtOptions();
    void sameBytesEveryRoute_data();
    void sameBytesEveryRoute();
    void terminatedSaveEndsWhole();
    void openGoOnUndoRedo_data();
    void openGoOnUndoRedo();
    void qtOptionsAndPicture_data();
    void qtOptionsAndPicture();
    void zoomKeepsEveryPixel();
    void failureShowsNameAsText();

private:
    void startWindowManager();
    // Starts the program, and waits for its windows: the drawing window
    // under the title it takes, its own or the picture's opened.
    void startProgram(const QStringList &arguments = {},
                      const QProcessEnvironment &extra = QProcessEnvironment(),
                      const QString &drawingTitle = "Vellumor");

    QTemporaryDir m_home;
    QProcess m_program;
    QProcess m_windowManager;
    QString m_drawing, m_panel;
};

void tst_EndToEnd::init()
{
    QVERIFY(m_home.isValid());
    for (const char *folder : { "home", "config", "data", "cache", "state", "runtime", "work" })
        QVERIFY(QDir(m_home.path()).mkpath(folder));
}

void tst_EndToEnd::cleanup()
{
    for (QProcess *process : { &m_program, &m_windowManager }) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
}

void tst_EndToEnd::startWindowManager()
{
    // A window manager that went before may have left its mark on the root window.
    command("xprop", { "-root", "-remove", "_NET_SUPPORTING_WM_CHECK" });
    m_windowManager.start("openbox", { "--sm-disable" });
    QVERIFY(m_windowManager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
            command("xprop", { "-root", "_NET_SUPPORTING_WM_CHECK" }).contains("window id"), 10000);
}

void tst_EndToEnd::startProgram(const QStringList &arguments, const QProcessEnvironment &extra,
                                const QString &drawingTitle)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = m_home.path();
    environment.insert("HOME", home + "/home");
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.insert("XDG_DATA_HOME", home + "/data");
    environment.insert("XDG_CACHE_HOME", home + "/cache");
    environment.insert("XDG_STATE_HOME", home + "/state");
    environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
    environment.remove("QT_QPA_PLATFORM");
    for (const QString &name : extra.keys())
        environment.insert(name, extra.value(name));
    QFile::setPermissions(home + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(home + "/work");
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(VELLUMOR_BINARY, arguments);
    QVERIFY(m_program.waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT(findWindow(drawingTitle) && findWindow("Control Panel"), 10000);
    m_drawing = *findWindow(drawingTitle);
    m_panel = *findWindow("Control Panel");
}

void tst_EndToEnd::startShadeChooseColourExit_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("bare X server") << false;
    QTest::newRow("openbox") << true;
}

void tst_EndToEnd::startShadeChooseColourExit()
{
    QFETCH(bool, windowManager);
    if (windowManager)
        startWindowManager();
    startProgram();

    // The places of the outer frames and the panel's outer size, once the
    // window manager has framed the windows.
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_drawing).outer().topLeft(), QPoint(320, 100), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_panel).outer(), QRect(6, 104, 264, 166), 5000);
    const WindowGeometry drawing = geometryOf(m_drawing);
    const WindowGeometry panel = geometryOf(m_panel);
    QCOMPARE(drawing.client.size(), QSize(Size, Size));
    QCOMPARE(!drawing.frame.isNull(), windowManager);
    QVERIFY(!drawing.outer().intersects(panel.outer()));
    // Every control fits in the panel's client area.
    QVERIFY(panel.client.width() >= 233 && panel.client.height() >= 139);
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_panel);
    // Every window carries the program's icon.
    for (const QString &window : { m_drawing, m_panel })
        QVERIFY(command("xprop", { "-id", window, "_NET_WM_ICON" }).contains("Icon (64 x 64)"));

    QImage white(Size, Size, QImage::Format_RGB888);
    white.fill(Qt::white);
    QTRY_COMPARE(screenshot(drawing.client), white);
    const QPoint panelOrigin = panel.client.topLeft();
    QTRY_COMPARE(screenshot(QRect(panelOrigin + QPoint(176, 24), QSize(1, 1))).pixelColor(0, 0),
                 QColor(200, 180, 80));

    click(panelOrigin + QPoint(60, 96)); // Area Shading
    QTRY_COMPARE(screenshot(drawing.client), expectedPicture({ { 20, { 200, 180, 80 } } }));

    // Color Change; the dialog opens on the basic colours, on none of them as
    // the colour is none of theirs: the first arrow goes to the first, and
    // two rows down from it is pure red.
    click(panelOrigin + QPoint(60, 24));
    QTRY_VERIFY_WITH_TIMEOUT(findWindow("Color"), 5000);
    const QString dialog = *findWindow("Color");
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), dialog);
    QVERIFY(command("xprop", { "-id", dialog, "_NET_WM_ICON" }).contains("Icon (64 x 64)"));
    command("xdotool", { "key", "--delay", "50", "Down", "Down", "Down", "Return" });
    QTRY_VERIFY(!findWindow("Color"));
    QTRY_COMPARE(screenshot(QRect(panelOrigin + QPoint(176, 24), QSize(1, 1))).pixelColor(0, 0),
                 QColor(255, 0, 0));
    click(panelOrigin + QPoint(60, 96));
    QTRY_COMPARE(screenshot(drawing.client),
                 expectedPicture({ { 20, { 200, 180, 80 } }, { 20, { 255, 0, 0 } } }));

    // The command line renders what the window shows after the same clicks.
    QProcess render;
    render.start(VELLUMOR_BINARY, { "--shade", "20", "--shade", "20:255,0,0", "--output", "-" });
    QVERIFY(render.waitForFinished(10000));
    QCOMPARE(render.exitCode(), 0);
    QCOMPARE(QImage::fromData(render.readAllStandardOutput(), "PNG")
                     .convertToFormat(QImage::Format_RGB888),
             screenshot(drawing.client));

    // Copy Picture puts it on the X clipboard for other programs, this test among them.
    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "ctrl+c" });
    QTRY_COMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
                 screenshot(drawing.client));

    click(panelOrigin + QPoint(176, 96)); // Exit
    QVERIFY(m_program.waitForFinished(5000));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
    QStringList folders = filesBelow(m_home.path()); // only the ones made above, still empty
    QCOMPARE(folders.size(), 7);
    for (const QString &folder : folders)
        QVERIFY2(QFileInfo(folder).isDir() && QDir(folder).isEmpty(), qPrintable(folder));
}

void tst_EndToEnd::quitFromEitherWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("control panel") << "Control Panel";
    QTest::newRow("drawing window") << "Vellumor";
}

// Ctrl+Q ends the program from either window, as Exit does.
void tst_EndToEnd::quitFromEitherWindow()
{
    QFETCH(QString, window);
    startWindowManager();
    startProgram();
    const QString id = window == "Vellumor" ? m_drawing : m_panel;
    command("xdotool", { "windowfocus", "--sync", id });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), id);
    command("xdotool", { "key", "ctrl+q" });
    QVERIFY(m_program.waitForFinished(5000));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

void tst_EndToEnd::closingWindows()
{
    // Closing a window is asked of the window manager, as its close button does.
    startWindowManager();
    startProgram();
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_panel).outer().topLeft(), QPoint(6, 104), 5000);

    command("wmctrl", { "-F", "-c", "Control Panel" });
    QTRY_VERIFY(!findWindow("Control Panel"));
    QCOMPARE(m_program.state(), QProcess::Running);
    QVERIFY(findWindow("Vellumor"));

    // The drawing window's F9 brings the panel back, at its place, with the
    // keyboard on it.
    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "F9" });
    QTRY_VERIFY_WITH_TIMEOUT(findWindow("Control Panel"), 5000);
    m_panel = *findWindow("Control Panel");
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_panel);
    QTRY_COMPARE(geometryOf(m_panel).outer().topLeft(), QPoint(6, 104));

    command("wmctrl", { "-F", "-c", "Vellumor" });
    QVERIFY(m_program.waitForFinished(5000));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

void tst_EndToEnd::maximiseAndRestore_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("drawing window") << "Vellumor";
    QTest::newRow("control panel") << "Control Panel";
}

void tst_EndToEnd::maximiseAndRestore()
{
    QFETCH(QString, title);
    startWindowManager();
    startProgram();
    const QString window = title == "Vellumor" ? m_drawing : m_panel;
    const QPoint place = title == "Vellumor" ? QPoint(320, 100) : QPoint(6, 104);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).outer().topLeft(), place, 5000);
    QTest::qWait(200);
    const WindowGeometry before = geometryOf(window);

    command("wmctrl", { "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz" });
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).outer(), workArea, 5000);
    QTest::qWait(500); // the program leaves it so
    const WindowGeometry maximised = geometryOf(window);
    QCOMPARE(maximised.outer(), workArea);

    if (window == m_drawing) {
        // The picture stays 256 x 256 at the top left, white around it, and a
        // shading still draws there exactly.
        QImage white(maximised.client.size(), QImage::Format_RGB888);
        white.fill(Qt::white);
        command("wmctrl", { "-i", "-a", m_drawing }); // above the panel
        QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
        QTRY_COMPARE(screenshot(maximised.client), white);
        command("wmctrl", { "-i", "-a", m_panel });
        QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_panel);
        click(geometryOf(m_panel).client.topLeft() + QPoint(60, 96)); // Area Shading
        // Its title now marks the picture not yet saved: raised by its id.
        command("wmctrl", { "-i", "-a", m_drawing });
        QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
        QImage expected = white;
        QPainter(&expected).drawImage(0, 0, expectedPicture({ { 20, shading::StartColor } }));
        QTRY_COMPARE(screenshot(maximised.client), expected);
    }

    command("wmctrl", { "-i", "-r", window, "-b", "remove,maximized_vert,maximized_horz" });
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).outer(), before.outer(), 5000);
    QTest::qWait(500);
    QCOMPARE(geometryOf(window).outer(), before.outer());
    QCOMPARE(geometryOf(window).client, before.client);
}

void tst_EndToEnd::stayOnScreen_data()
{
    startShadeChooseColourExit_data();
}

// Every window whole on the screen's available area, at its own place where
// that fits; run on small screens too.
void tst_EndToEnd::stayOnScreen()
{
    QFETCH(bool, windowManager);
    if (windowManager)
        startWindowManager();
    startProgram();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Where a frame of this size goes for this place: moved in just enough,
    // and a frame larger than the area keeps its top-left corner on it.
    const auto expectedPlace = [area](QPoint place, QSize frame) {
        return QPoint(
                std::max(std::min(place.x(), area.right() + 1 - frame.width()), area.left()),
                std::max(std::min(place.y(), area.bottom() + 1 - frame.height()), area.top()));
    };
    const auto settled = [this](const QString &window) {
        // Once the window manager has framed it (or at once, without one).
        QDeadlineTimer deadline(5000);
        while (m_windowManager.state() == QProcess::Running && geometryOf(window).frame.isNull()
               && !deadline.hasExpired())
            QTest::qWait(20);
        QTest::qWait(300);
        return geometryOf(window).outer();
    };

    const QRect drawing = settled(m_drawing);
    QCOMPARE(drawing.topLeft(), expectedPlace({ 320, 100 }, drawing.size()));
    const QRect panel = settled(m_panel);
    QCOMPARE(panel.topLeft(), expectedPlace({ 6, 104 }, panel.size()));
    if (area.contains(QRect(320, 100, drawing.width(), drawing.height())))
        QCOMPARE(drawing.topLeft(), QPoint(320, 100));

    // The colour dialog, compact and then expanded.
    command("wmctrl", { "-F", "-a", "Control Panel" });
    command("xdotool", { "windowfocus", "--sync", m_panel });
    click(geometryOf(m_panel).client.topLeft() + QPoint(60, 24)); // Color Change
    QTRY_VERIFY_WITH_TIMEOUT(findWindow("Color"), 5000);
    const QString dialog = *findWindow("Color");
    const QRect compact = settled(dialog);
    QCOMPARE(compact.topLeft(), expectedPlace(compact.topLeft(), compact.size()));
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), dialog);
    command("xdotool", { "key", "alt+d" });
    QTRY_VERIFY(geometryOf(dialog).outer().width() > compact.width());
    const QRect expanded = settled(dialog);
    QVERIFY2(expanded.topLeft() == expectedPlace(expanded.topLeft(), expanded.size()),
             qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                                .arg(expanded.x())
                                .arg(expanded.y())
                                .arg(expanded.width())
                                .arg(expanded.height())
                                .arg(area.width())
                                .arg(area.height())));
    command("xdotool", { "key", "Escape" });
    QTRY_VERIFY(!findWindow("Color"));
}

void tst_EndToEnd::qtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    // clang-format off
    QTest::newRow("-platform")                                  << QStringList{ "-platform", "xcb" };
    QTest::newRow("-style")                                     << QStringList{ "-style", "fusion" };
    QTest::newRow("-session, as a session manager restores it") << QStringList{ "-session", "10d2f3a4b5c6d7e8f9_1765800000_123456" };
    QTest::newRow("-display")                                   << QStringList{ "-display", qEnvironmentVariable("DISPLAY") };
    // clang-format on
}

// Qt's own options open the windows, as in any Qt program.
void tst_EndToEnd::qtOptions()
{
    QFETCH(QStringList, arguments);
    startProgram(arguments);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_panel).outer().topLeft(), QPoint(6, 104), 5000);
    const WindowGeometry panel = geometryOf(m_panel);
    QCOMPARE(geometryOf(m_drawing).client.size(), QSize(Size, Size));
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_panel);
    click(panel.client.topLeft() + QPoint(176, 96)); // Exit
    QVERIFY(m_program.waitForFinished(5000));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

void tst_EndToEnd::sameBytesEveryRoute_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

// The real Save dialog, the X clipboard and the copied command line give the
// command line's file, byte for byte, whatever the screen's scale.
void tst_EndToEnd::sameBytesEveryRoute()
{
    QFETCH(int, scale);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess render;
    render.start(VELLUMOR_BINARY,
                 { "--shade", "20x2", "--output", folder.filePath("expected.png") });
    QVERIFY(render.waitForFinished(10000));
    QCOMPARE(render.exitCode(), 0);
    QFile expectedFile(folder.filePath("expected.png"));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    const QByteArray expected = expectedFile.readAll();

    QProcessEnvironment environment;
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    startProgram({}, environment);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_panel).outer().topLeft(), QPoint(6, 104) * scale, 5000);
    const WindowGeometry panel = geometryOf(m_panel);
    QCOMPARE(geometryOf(m_drawing).client.size(), QSize(Size, Size) * scale);
    for (int i = 0; i < 2; ++i)
        click(panel.client.topLeft() + QPoint(60, 96) * scale); // Area Shading

    // The title marks the picture not yet saved, until it is.
    QTRY_COMPARE(command("xdotool", { "getwindowname", m_drawing }), QString("Vellumor*"));

    // Save Picture As, typed into the dialog as a person would.
    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "ctrl+s" });
    QTRY_VERIFY_WITH_TIMEOUT(findWindow("Save Picture As"), 5000);
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), *findWindow("Save Picture As"));
    const QString saved = folder.filePath("saved");
    command("xdotool", { "key", "ctrl+a" });
    command("xdotool", { "type", "--delay", "5", saved });
    command("xdotool", { "key", "Return" });
    QTRY_VERIFY_WITH_TIMEOUT(!findWindow("Save Picture As"), 5000);
    QFile savedFile(saved + ".png"); // the chosen filter's extension
    QTRY_VERIFY(savedFile.exists());
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    QCOMPARE(savedFile.readAll(), expected);
    QTRY_COMPARE(command("xdotool", { "getwindowname", m_drawing }), QString("Vellumor"));

    // Copy Picture, as another program reads the X clipboard.
    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "ctrl+c" });
    QTRY_COMPARE(QGuiApplication::clipboard()->mimeData()->data("image/png"), expected);

    // Copy Command Line: pasted into a shell, it makes the same file.
    command("xdotool", { "key", "ctrl+shift+c" });
    QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith("vellumor --shade"));
    const QString commandLine = QGuiApplication::clipboard()->text();
    QProcess shell;
    QProcessEnvironment path = QProcessEnvironment::systemEnvironment();
    path.insert("PATH", QFileInfo(VELLUMOR_BINARY).absolutePath() + ':' + path.value("PATH"));
    shell.setProcessEnvironment(path);
    shell.setWorkingDirectory(folder.path());
    shell.start("/bin/sh", { "-c", commandLine });
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(shell.exitCode(), 0);
    QFile pasted(folder.filePath("vellumor.png"));
    QVERIFY2(pasted.open(QIODevice::ReadOnly), qPrintable(commandLine));
    QCOMPARE(pasted.readAll(), expected);

    // Open Picture, the saved one typed in.
    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "ctrl+o" });
    QTRY_VERIFY_WITH_TIMEOUT(findWindow("Open Picture"), 5000);
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), *findWindow("Open Picture"));
    command("xdotool", { "key", "ctrl+a" });
    command("xdotool", { "type", "--delay", "5", saved + ".png" });
    command("xdotool", { "key", "Return" });
    QTRY_VERIFY_WITH_TIMEOUT(findWindow("saved.png \u2014 Vellumor"), 5000);

    click(panel.client.topLeft() + QPoint(176, 96) * scale); // Exit
    QVERIFY(m_program.waitForFinished(5000));
    QCOMPARE(m_program.exitCode(), 0);
    // Nothing kept between runs: Qt's file dialog wrote no state of its own.
    for (const char *place : { "home", "config", "data", "cache", "state" }) {
        QDirIterator files(m_home.filePath(place),
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDirIterator::Subdirectories);
        QStringList found;
        while (files.hasNext())
            found << files.next();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }
}

// Save Picture As over a picture, ended by SIGTERM as it names the new file
// (interrupting.cpp stands in for the call): the old picture stays whole,
// and nothing is left beside it.
void tst_EndToEnd::terminatedSaveEndsWhole()
{
    const QString folder = m_home.filePath("work");
    const QString kept = folder + "/kept.png";
    QFile old(kept);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    QProcessEnvironment environment;
    environment.insert("LD_PRELOAD", INTERRUPTING);
    environment.insert("VELLUMOR_RAISE", "linkat:15");
    environment.insert("ASAN_OPTIONS",
                       "verify_asan_link_order=0:" + qEnvironmentVariable("ASAN_OPTIONS"));
    startProgram({}, environment);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_panel).outer().topLeft(), QPoint(6, 104), 5000);
    click(geometryOf(m_panel).client.topLeft() + QPoint(60, 96)); // Area Shading

    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "ctrl+s" });
    QTRY_VERIFY_WITH_TIMEOUT(findWindow("Save Picture As"), 5000);
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), *findWindow("Save Picture As"));
    command("xdotool", { "key", "ctrl+a" });
    command("xdotool", { "type", "--delay", "5", kept });
    command("xdotool", { "key", "Return" });
    // The file dialog asks whether to replace it: Yes.
    const auto asked = [] {
        return command("xdotool", { "search", "--onlyvisible", "--name", "^Save Picture As$" })
                .count(u'\n');
    };
    QTRY_COMPARE_WITH_TIMEOUT(asked(), 1, 5000);
    command("xdotool", { "key", "y" });

    // A termination, as at logout, ends the windows once the save at work
    // is done, as Exit would: the picture saved whole, nothing beside it.
    QVERIFY(m_program.waitForFinished(10000));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 128 + SIGTERM);
    QProcess render;
    render.start(VELLUMOR_BINARY, { "--shade", "20", "--output", "-" });
    QVERIFY(render.waitForFinished(10000));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), render.readAllStandardOutput());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ "kept.png" });
}

void tst_EndToEnd::openGoOnUndoRedo_data()
{
    QTest::addColumn<QString>("name"); // in the program's working folder
    QTest::addColumn<bool>("afterDashes");
    // clang-format off
    QTest::newRow("as a file manager opens it") << "made.png"     << false;
    // Names that Qt would take for its options, were it shown them.
    QTest::newRow("-reverse after --")          << "-reverse"     << true;
    QTest::newRow("-widgetcount after --")      << "-widgetcount" << true;
    // clang-format on
}

// A picture the command line made, opened as a file manager opens it: the
// windows show it and go on from it, and the drawing window's Ctrl+Z and
// Ctrl+Shift+Z step back and forth.
void tst_EndToEnd::openGoOnUndoRedo()
{
    QFETCH(QString, name);
    QFETCH(bool, afterDashes);
    const QString file = m_home.filePath("work/" + name);
    QProcess render;
    render.start(VELLUMOR_BINARY, { "--shade", "20x2", "--shade", "35:255,0,0", "--output", file });
    QVERIFY(render.waitForFinished(10000));
    QCOMPARE(render.exitCode(), 0);
    const QImage made = QImage(file).convertToFormat(QImage::Format_RGB888);
    const shading::Color start{ 200, 180, 80 }, red{ 255, 0, 0 };

    startWindowManager();
    // The drawing window's title names the picture.
    startProgram(afterDashes ? QStringList{ "--", name } : QStringList{ file }, {},
                 name + " \u2014 Vellumor");
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_panel).outer().topLeft(), QPoint(6, 104), 5000);
    const WindowGeometry drawing = geometryOf(m_drawing);
    const QPoint panelOrigin = geometryOf(m_panel).client.topLeft();
    QTRY_COMPARE(screenshot(drawing.client), made);
    QCOMPARE(made, expectedPicture({ { 20, start }, { 20, start }, { 35, red } }));
    // The file's roughness and colour are the next shading's.
    click(panelOrigin + QPoint(60, 96)); // Area Shading
    const QImage next = expectedPicture({ { 20, start }, { 20, start }, { 35, red }, { 35, red } });
    QTRY_COMPARE(screenshot(drawing.client), next);

    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "ctrl+z" });
    QTRY_COMPARE(screenshot(drawing.client), made);
    command("xdotool", { "key", "ctrl+shift+z" });
    QTRY_COMPARE(screenshot(drawing.client), next);

    command("wmctrl", { "-i", "-c", m_drawing });
    QVERIFY(m_program.waitForFinished(5000));
    QCOMPARE(m_program.exitCode(), 0);
}

void tst_EndToEnd::qtOptionsAndPicture_data()
{
    QTest::addColumn<QStringList>("arguments"); // "%1" the picture's name
    // clang-format off
    QTest::newRow("Qt's before it")          << QStringList{ "-reverse", "%1" };
    QTest::newRow("Qt's after it")           << QStringList{ "%1", "-style", "fusion" };
    QTest::newRow("Qt's, then -- and a dash") << QStringList{ "-platform", "xcb", "--", "%1" };
    // clang-format on
}

// Qt's options, wherever they stand, leave the picture to open.
void tst_EndToEnd::qtOptionsAndPicture()
{
    QFETCH(QStringList, arguments);
    const QString name = "-dash.png";
    QProcess render;
    render.setWorkingDirectory(m_home.filePath("work"));
    render.start(VELLUMOR_BINARY, { "--shade", "30:0,90,200", "--output", "./" + name });
    QVERIFY(render.waitForFinished(10000));
    QCOMPARE(render.exitCode(), 0);
    const bool afterDashes = arguments.contains("--");
    arguments.replaceInStrings("%1", afterDashes ? name : "./" + name);

    startWindowManager();
    startProgram(arguments, {}, name + " \u2014 Vellumor");
    const WindowGeometry drawing = geometryOf(m_drawing);
    QTRY_COMPARE(screenshot(drawing.client), expectedPicture({ { 30, { 0, 90, 200 } } }));
    command("wmctrl", { "-i", "-c", m_drawing });
    QVERIFY(m_program.waitForFinished(5000));
    QCOMPARE(m_program.exitCode(), 0);
}

// Zoomed in, each pixel of the picture is a square of the screen's in its
// exact colour, and the window grows to show it all; Ctrl+0 shows it at its
// own size again.
void tst_EndToEnd::zoomKeepsEveryPixel()
{
    startWindowManager();
    startProgram();
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_panel).outer().topLeft(), QPoint(6, 104), 5000);
    click(geometryOf(m_panel).client.topLeft() + QPoint(60, 96)); // Area Shading
    const QImage picture = expectedPicture({ { 20, shading::StartColor } });
    QTRY_COMPARE(screenshot(geometryOf(m_drawing).client), picture);

    command("xdotool", { "windowfocus", "--sync", m_drawing });
    QTRY_COMPARE(command("xdotool", { "getwindowfocus" }), m_drawing);
    command("xdotool", { "key", "ctrl+plus" });
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(m_drawing).client.size(), QSize(2 * Size, 2 * Size), 5000);
    const QImage twice =
            picture.scaled(2 * Size, 2 * Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QTRY_COMPARE(screenshot(geometryOf(m_drawing).client), twice);

    command("xdotool", { "key", "ctrl+0" });
    QImage actual(2 * Size, 2 * Size, QImage::Format_RGB888);
    actual.fill(Qt::white);
    QPainter(&actual).drawImage(0, 0, picture);
    QTRY_COMPARE(screenshot(geometryOf(m_drawing).client), actual); // the window stays as large
}

int main(int argc, char *argv[])
{
    // This test looks at the real X server the program runs on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    tst_EndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

// A picture that cannot be opened is named in a message box as it stands:
// a name that is an image tag in markup, of a picture without end, is shown
// as those words, and the box comes up having read nothing (a box reading it
// would not come up at all, or hold far more memory).
void tst_EndToEnd::failureShowsNameAsText()
{
    // AddressSanitizer holds freed memory back to catch late uses; that is
    // not the program's.
    QProcessEnvironment environment;
    environment.insert("ASAN_OPTIONS", "quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    qint64 peaks[2] = {};
    const QString names[2] = { "missing.png", "<img src=/dev/zero>" };
    for (int i = 0; i < 2; ++i) {
        startProgram({ "--", names[i] }, environment);
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown("Vellumor"), 10000);
        peaks[i] = peakKiB(m_program.processId());
        cleanup();
    }
    constexpr qint64 MostMoreKiB = 8 << 10;
    QVERIFY2(peaks[0] > 0 && peaks[1] > 0 && peaks[1] < peaks[0] + MostMoreKiB,
             qPrintable(QString("%1 KiB, against %2 KiB for a plain name")
                                .arg(peaks[1])
                                .arg(peaks[0])));
}

#include "tst_e2e.moc"
