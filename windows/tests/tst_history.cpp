// SPDX-License-Identifier: MIT
// The shadings of a run, undone and redone, and pictures opened to go on
// from: the history on its own, and the panel and drawing window that use it.

#include "document.h"
#include "history.h"
#include "memorysurface.h"
#include "panelfixture.h"
#include "picturefile.h"
#include "qtformats.h"
#include "recipe.h"
#include "recipefile.h"

#include "accessible.h"
#include "failure.h"
#include "filebytes.h"
#include "report.h"
#include "spinedit.h"
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

namespace {

shading::Recipe parsed(const char *text)
{
    std::string error;
    const std::optional<shading::Recipe> recipe = shading::parseRecipe(text, &error);
    return recipe ? *recipe : shading::Recipe();
}

// The bytes the command line's recipe makes.
std::vector<std::uint8_t> made(const char *recipe)
{
    return picturefile::renderPicture(parsed(recipe)).bgr;
}

std::vector<std::uint8_t> white()
{
    return std::vector<std::uint8_t>(std::size_t(3) * shading::ImageSize * shading::ImageSize, 255);
}

// What a message box says: its text, and its details under it.
QString shownText(const QMessageBox *box)
{
    return box->informativeText().isEmpty() ? box->text()
                                            : box->text() + u'\n' + box->informativeText();
}

// Dismisses the next message box, keeping what it says, and the details it
// shows on request.
void dismissMessage(QString *text, QString *details = nullptr)
{
    QTimer::singleShot(0, [text, details] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        *text = shownText(box);
        if (details)
            *details = box->detailedText();
        box->accept();
    });
}

// What the windows say of a file they cannot go on from, for `why`.
QString cannotOpen(const QString &path, const QString &why)
{
    return path
            + " could not be opened.\nvellumor goes on only from the pictures it saved as PNG, "
              "PPM or PGM, which keep the recipe that made them.\n\nWhy: "
            + why + '.';
}

// Clipboard contents that count how often they are asked, as an owner on
// X answers each ask (or, where it does not answer, makes each one wait).
class CountedMimeData : public QMimeData
{
public:
    QStringList offered;
    QByteArray bytes;
    mutable int formatAsks = 0;
    mutable int dataAsks = 0;

    QStringList formats() const override
    {
        ++formatAsks;
        return offered;
    }
    bool hasFormat(const QString &format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override
    {
        ++dataAsks;
        return offered.contains(format) ? QVariant(bytes) : QVariant();
    }
};

// The process's resident memory, in MiB.
qreal residentMiB()
{
    QFile statm("/proc/self/statm");
    const QList<QByteArray> pages =
            statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ') : QList<QByteArray>();
    return pages.size() > 1 ? pages[1].toDouble() * qreal(::sysconf(_SC_PAGESIZE)) / (1 << 20) : -1;
}

// A command line of `runs` runs of shadings, each unlike the one before:
// some 16 bytes each.
QString longCommandLine(int runs, int variant)
{
    QString line = "vellumor";
    for (int i = 0; i < runs; ++i)
        line += QString(" --shade %1:%2,0,0").arg(i % 2 ? 1 : 2).arg((i + variant) % 200);
    return line + " --output x.png";
}

} // namespace

class tst_History : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stepsBackAndForth();
    void matchesEveryStateKept();
    void documentMatchesEveryStateKept();
    void longHistoriesStaySmall();
    void openGoesOn();
    void openRefuses_data();
    void openRefuses();
    void stepsAreHeard();
    void commandsInBothWindows();
    void pasteGoesOn_data();
    void pasteGoesOn();
    void pasteAsksOnce_data();
    void pasteAsksOnce();
    void pastesKeepMemoryBounded();
    void drops_data();
    void drops();
    void openNeverWaits_data();
    void openNeverWaits();
    void outsideTextShownAsItStands_data();
    void outsideTextShownAsItStands();
    void undoAndRedoInTheWindows();
    void undoAcrossAPeriod();

private:
    QTemporaryDir m_folder;
    PanelFixture m_fixture;
};

void tst_History::init()
{
    QVERIFY(m_folder.isValid());
    m_fixture.start();
}

void tst_History::cleanup()
{
    m_fixture.panel.reset();
}

void tst_History::stepsBackAndForth()
{
    const shading::Color red{ 255, 0, 0 };
    shading::History history;
    QVERIFY(!history.canUndo() && !history.canRedo());
    history.shade(20, shading::StartColor);
    history.shade(20, shading::StartColor);
    history.shade(40, red);
    QCOMPARE(history.current(), parsed("--shade 20x2 --shade 40:255,0,0"));
    history.undo();
    QCOMPARE(history.current(), parsed("--shade 20x2"));
    history.undo();
    history.undo();
    QVERIFY(history.current().empty() && !history.canUndo() && history.canRedo());
    history.undo(); // nothing left: stays at the start
    QVERIFY(history.current().empty());
    history.redo();
    history.redo();
    QCOMPARE(history.current(), parsed("--shade 20x2"));

    // An open is one step, and a new step drops what could have been redone.
    history.open(parsed("--shade 7x5:1,2,3"));
    QVERIFY(!history.canRedo());
    history.shade(8, red);
    QCOMPARE(history.current(), parsed("--shade 7x5:1,2,3 --shade 8:255,0,0"));
    QCOMPARE(history.undoing(), shading::History::Step::Shading);
    history.undo();
    QCOMPARE(history.undoing(), shading::History::Step::Open);
    QCOMPARE(history.redoing(), shading::History::Step::Shading);
    QCOMPARE(history.opens(), std::size_t(1));
    history.undo();
    QCOMPARE(history.redoing(), shading::History::Step::Open);
    QCOMPARE(history.opens(), std::size_t(0));
    QCOMPARE(history.current(), parsed("--shade 20x2"));
    history.redo();
    QCOMPARE(history.current(), parsed("--shade 7x5:1,2,3"));
    history.undo();
    history.shade(9, red);
    QCOMPARE(history.current(), parsed("--shade 20x2 --shade 9:255,0,0"));
    QVERIFY(!history.canRedo());
}

// Against a history that keeps every state whole: 20,000 steps of every kind,
// chosen by a fixed generator, so that runs grow, split and merge.
void tst_History::matchesEveryStateKept()
{
    std::vector<shading::Recipe> states(1);
    std::size_t at = 0;
    shading::History history;
    std::uint32_t random = 12345;
    const auto next = [&random](std::uint32_t below) {
        random = random * 1664525u + 1013904223u;
        return (random >> 16) % below;
    };
    for (int step = 0; step < 20000; ++step) {
        const std::uint32_t kind = next(10);
        if (kind < 5) {
            const int roughness = int(next(2)) * 10;
            const shading::Color color = next(2) ? shading::StartColor : shading::Color{ 1, 2, 3 };
            shading::Recipe state = states[at];
            state.add(roughness, color);
            states.resize(++at);
            states.push_back(state);
            history.shade(roughness, color);
        } else if (kind < 7) {
            at -= at > 0;
            history.undo();
        } else if (kind < 9) {
            at += at + 1 < states.size();
            history.redo();
        } else {
            shading::Recipe opened;
            opened.add(int(next(3)), shading::StartColor, next(4) + 1);
            states.resize(++at);
            states.push_back(opened);
            history.open(opened);
        }
        QCOMPARE(history.current(), states[at]);
        QCOMPARE(history.canUndo(), at > 0);
        QCOMPARE(history.canRedo(), at + 1 < states.size());
    }
}

// The document against a list of every state, now with the user's settings,
// which a step gives back where it replaced them: random shadings, changes of
// setting, undos, redos and pastes. Each step draws the picture once.
void tst_History::documentMatchesEveryStateKept()
{
    struct Kept
    {
        shading::Recipe recipe;
        bool opened = false; // reached by a paste, which replaced `before`
        ShadingSettings before;
    };
    std::vector<Kept> states(1);
    std::size_t at = 0;
    ShadingSettings user{ 20, shading::StartColor }; // the model's
    ShadingSettings shown = user; // the panel's, as the document left them

    Document document;
    MemorySurface canvas;
    document.setCanvas(&canvas);
    document.setSettingsSource([&shown] { return shown; });
    connect(&document, &Document::settingsReplaced, this,
            [&shown](const ShadingSettings &settings) { shown = settings; });

    std::uint32_t random = 777;
    const auto next = [&random](std::uint32_t below) {
        random = random * 1664525u + 1013904223u;
        return (random >> 16) % below;
    };
    const auto settings = [&next] {
        return ShadingSettings{ int(next(3)) * 10,
                                next(2) ? shading::StartColor : shading::Color{ 1, 2, 3 } };
    };
    for (int step = 0; step < 1500; ++step) {
        const std::size_t redrawn = canvas.pixelsWrittenAtRedraw.size();
        const std::uint32_t kind = next(12);
        if (kind < 4) {
            Kept state{ states[at].recipe, false, {} };
            state.recipe.add(user.roughness, user.color);
            states.resize(++at);
            states.push_back(state);
            document.shade(user);
        } else if (kind < 6) {
            shown = user = settings(); // the user turns the box, or chooses a colour
        } else if (kind < 8) {
            if (at > 0 && states[at].opened)
                user = states[at].before;
            at -= at > 0;
            document.undo();
        } else if (kind < 10) {
            if (at + 1 < states.size() && states[at + 1].opened) {
                states[at + 1].before = user;
                const shading::ShadingRun &last = states[at + 1].recipe.runs().back();
                user = { last.roughness, last.color };
            }
            at += at + 1 < states.size();
            document.redo();
        } else {
            const ShadingSettings made = settings();
            Kept state{ {}, true, user };
            state.recipe.add(made.roughness, made.color, next(3) + 1);
            states.resize(++at);
            states.push_back(state);
            user = made;
            QMimeData copied;
            copied.setText(
                    QString::fromStdString(shading::commandLineFor(state.recipe, "vellumor.png")));
            document.paste(&copied);
        }
        QCOMPARE(document.recipe(), states[at].recipe);
        QCOMPARE(shown.roughness, user.roughness);
        QCOMPARE(shown.color, user.color);
        QCOMPARE(document.noise().seed(), shading::noiseAfter(states[at].recipe).seed());
        // One drawing at most: a shading's 17 redraws, or none for a change of setting.
        QVERIFY(canvas.pixelsWrittenAtRedraw.size() - redrawn <= 17);
        if (step % 50 == 0) {
            MemorySurface expected;
            shading::renderRecipe(states[at].recipe, expected);
            QVERIFY(canvas.bytes == expected.bytes);
        }
    }
    QCOMPARE(document.undoName().isEmpty(), at == 0);
}

void tst_History::longHistoriesStaySmall()
{
    // 100,000 clicks in runs of 1,000 equal ones: 100 runs to keep.
    shading::History history;
    for (int i = 0; i < 100000; ++i)
        history.shade(i / 1000 % 2 ? 30 : 20, shading::StartColor);
    QCOMPARE(history.current().runs().size(), std::size_t(100));
    for (int i = 0; i < 99999; ++i)
        history.undo();
    QCOMPARE(history.current(), parsed("--shade 20"));
    history.undo();
    QVERIFY(history.current().empty());
}

// An open sets the picture, the noise generator, the roughness and the
// colour: the next shading is what one more --shade on the recipe makes.
void tst_History::openGoesOn()
{
    const char *recipe = "--shade 20x65535 --shade 35:10,200,90";
    // A name's "&" is itself in the menu, no mnemonic.
    const QString path = m_folder.filePath("made & kept.png");
    QVERIFY(picturefile::savePicture(picturefile::renderPicture(parsed(recipe)),
                                     picturefile::Format::Png, parsed(recipe).text(),
                                     pathBytes(path), nullptr));
    TControlPanel &panel = *m_fixture.panel;
    m_fixture.open(path);
    QCOMPARE(m_fixture.shownPicture(), made(recipe));
    QCOMPARE(m_fixture.child<SpinEdit>("SpinRoughness")->value(), 35);
    QCOMPARE(panel.shadingColor(), (shading::Color{ 10, 200, 90 }));
    QCOMPARE(panel.recipe(), parsed(recipe));

    panel.AreaShading();
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x65535 --shade 35x2:10,200,90"));
    QCOMPARE(QString::fromStdString(panel.recipe().text()),
             QString("--shade 20x65535 --shade 35x2:10,200,90"));
    // Undone, the shading is made again the same; undone twice, the open too.
    m_fixture.document->undo();
    QCOMPARE(m_fixture.shownPicture(), made(recipe));
    panel.AreaShading();
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x65535 --shade 35x2:10,200,90"));
    // The menu names each step: a shading, then the open, by its file.
    const auto undoText = [this] {
        return m_fixture.drawing()->findChild<QAction *>("undoAction")->text();
    };
    QCOMPARE(undoText(), QString("&Undo Shading"));
    m_fixture.document->undo();
    QCOMPARE(undoText(), QString("&Undo Open made && kept.png"));
    QCOMPARE(m_fixture.drawing()->findChild<QAction *>("undoAction")->iconText(),
             QString("Undo Open made & kept.png"));
    // The user's own roughness, set after the open, stays through an undo
    // of a shading; the open undone gives back what they had before it.
    m_fixture.child<SpinEdit>("SpinRoughness")->setValue(45);
    m_fixture.document->undo();
    QCOMPARE(m_fixture.shownPicture(), white());
    QVERIFY(panel.recipe().empty());
    QCOMPARE(m_fixture.child<SpinEdit>("SpinRoughness")->value(), 20);
    QCOMPARE(panel.shadingColor(), shading::StartColor);
    QCOMPARE(m_fixture.drawing()->findChild<QAction *>("redoAction")->text(),
             QString("&Redo Open made && kept.png"));
    // Redone, the open brings the file's again.
    m_fixture.document->redo();
    QCOMPARE(m_fixture.child<SpinEdit>("SpinRoughness")->value(), 35);
    QCOMPARE(panel.shadingColor(), (shading::Color{ 10, 200, 90 }));
    m_fixture.document->undo();
    panel.AreaShading();
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20"));
}

void tst_History::openRefuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("details"); // as --verify says it
    const char *recipe = "--shade 20x2";
    const picturefile::Picture picture = picturefile::renderPicture(parsed(recipe));
    picturefile::Picture changed = picture;
    changed.bgr[3 * 1000] ^= 1;
    QByteArray damaged = encoded(picture, picturefile::Format::Png, recipe);
    damaged[damaged.indexOf("Recipe") + 8] ^= 1;
    // clang-format off
    QTest::newRow("no recipe")      << encoded(picture, picturefile::Format::Png)
                                    << "it holds no recipe: vellumor did not save it, or saved it as BMP, which keeps none"
                                    << "carries no recipe";
    QTest::newRow("damaged recipe") << damaged << "its recipe is damaged"
                                    << "its recipe is damaged: the checksum of its text chunk is wrong";
    QTest::newRow("changed pixels") << encoded(changed, picturefile::Format::Ppm, recipe)
                                    << "its picture was changed after vellumor saved it, in 1 of its 65536 pixels"
                                    << "differs from its recipe in 1 pixel";
    QTest::newRow("not a picture")  << QByteArray("hello") << "it is no picture vellumor can read, or it is damaged"
                                    << "cannot read: not a PNG, BMP, PPM or PGM picture";
    // clang-format on
}

// A file that cannot be gone on from changes nothing, and says why.
void tst_History::openRefuses()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, said);
    QFETCH(QString, details);
    TControlPanel &panel = *m_fixture.panel;
    panel.AreaShading();
    const std::vector<std::uint8_t> before = m_fixture.shownPicture();
    const QString path = m_folder.filePath("strange");
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
    written.close();

    QString message, shownDetails;
    dismissMessage(&message, &shownDetails);
    guarded([&] { m_fixture.open(path); })();
    QCOMPARE(message, cannotOpen(path, said));
    QCOMPARE(shownDetails, details);
    QCOMPARE(m_fixture.shownPicture(), before);
    QCOMPARE(panel.recipe(), parsed("--shade 20"));
    m_fixture.document->undo();
    QCOMPARE(m_fixture.shownPicture(), white());
    m_fixture.document->redo();
    panel.AreaShading();
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x2"));
}

// Each step is said where the user is, with what the picture now shows:
// in the panel, and in the drawing window once it is the active one. A
// picture is opened by the bytes of its name, whatever they are.
void tst_History::stepsAreHeard()
{
    TControlPanel &panel = *m_fixture.panel;
    TDraw2D *drawing = m_fixture.drawing();
    const QString shaded("Picture after shading 1: roughness 20, red 200, green 180, blue 80");
    panel.AreaShading();
    QCOMPARE(lastAnnouncement(&panel), shaded);
    m_fixture.document->undo();
    QCOMPARE(lastAnnouncement(&panel), QString("Undone. Blank picture: no shading yet"));

    drawing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drawing));
    m_fixture.document->redo();
    QCOMPARE(lastAnnouncement(drawing), "Redone. " + shaded);

    const QByteArray name = QFile::encodeName(m_folder.path()) + "/not text \377.ppm";
    // Not a name QTemporaryDir could remove.
    const auto removed = qScopeGuard([&name] { ::unlink(name.constData()); });
    const char *recipe = "--shade 9:0,0,255";
    QVERIFY(picturefile::savePicture(picturefile::renderPicture(parsed(recipe)),
                                     picturefile::Format::Ppm, parsed(recipe).text(),
                                     name.toStdString(), nullptr));
    m_fixture.open(name);
    QCOMPARE(m_fixture.shownPicture(), made(recipe));
    QCOMPARE(lastAnnouncement(drawing),
             QString("Opened not text \uFFFD.ppm. Picture after shading 1: roughness 9, red 0, "
                     "green 0, blue 255"));
}

// Undo and Redo answer their shortcuts in the panel too, but where the
// roughness box has the focus, whose Ctrl+Z undoes its own text. The drawing
// window's title names the picture opened, and no other.
void tst_History::commandsInBothWindows()
{
    TControlPanel &panel = *m_fixture.panel;
    auto *area = m_fixture.child<QPushButton>("AreaButton");
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Space);
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20"));
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_fixture.shownPicture(), white());
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20"));

    auto *box = m_fixture.child<SpinEdit>("SpinRoughness");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "5");
    QCOMPARE(box->text(), QString("5"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("20"));
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20"));

    // The title as the desktop shows it, marked while the picture has
    // changed since it was saved or opened.
    const auto shownTitle = [this] {
        TDraw2D *drawing = m_fixture.drawing();
        return drawing->windowTitle().replace(
                "[*]", drawing->isWindowModified() ? QStringLiteral("*") : QString());
    };
    const QString title = applicationTitle();
    QCOMPARE(shownTitle(), title + '*');
    const QString path = m_folder.filePath("named.png");
    QVERIFY(picturefile::savePicture(picturefile::renderPicture(parsed("--shade 3")),
                                     picturefile::Format::Png, "--shade 3", pathBytes(path),
                                     nullptr));
    m_fixture.open(path);
    QCOMPARE(shownTitle(), "named.png \u2014 " + title);
    panel.AreaShading();
    QCOMPARE(shownTitle(), "named.png* \u2014 " + title);
    m_fixture.document->undo();
    QCOMPARE(shownTitle(), "named.png \u2014 " + title); // back where it was opened
    m_fixture.document->undo();
    QCOMPARE(shownTitle(), title + '*');
    m_fixture.document->undo();
    QCOMPARE(shownTitle(), title); // blank, as at the start
    // Saved, then a step elsewhere: the saved step can no longer be reached.
    panel.AreaShading();
    m_fixture.document->saved(m_folder.filePath("saved.png"));
    QCOMPARE(shownTitle(), title);
    m_fixture.document->undo();
    panel.AreaShading();
    QCOMPARE(shownTitle(), title + '*');
    m_fixture.document->undo();
    QCOMPARE(shownTitle(), title);
}

void tst_History::pasteGoesOn_data()
{
    QTest::addColumn<QString>("copied"); // "picture": Copy Picture's
    QTest::addColumn<QString>("said"); // empty: pasted
    // clang-format off
    QTest::newRow("a copied picture")      << "picture" << QString();
    QTest::newRow("a copied command line") << "vellumor --shade 20x2 --shade 35:10,200,90 --output 'a b.png'"
                                           << QString();
    QTest::newRow("other text")            << "hello"
                                           << "Why: the copied text is no vellumor command line that can be read.\n"
                                              "it is no vellumor command line";
    QTest::newRow("a wrong command line")  << "vellumor --shade 300 --output x.png"
                                           << "Why: the copied text is no vellumor command line that can be read.\n"
                                              "--shade '300': the roughness must be 0 to 255";
    // clang-format on
}

// Copy Picture or Copy Command Line in one run, Paste in another: the same
// picture, gone on from as an open, and undone as one; anything else on the
// clipboard changes nothing, and says why.
void tst_History::pasteGoesOn()
{
    QFETCH(QString, copied);
    QFETCH(QString, said);
    const char *recipe = "--shade 20x2 --shade 35:10,200,90";
    if (copied == "picture") {
        // What Copy Picture puts there: the very bytes of Save's PNG.
        auto *data = new QMimeData;
        data->setData("image/png",
                      encoded(picturefile::renderPicture(parsed(recipe)), picturefile::Format::Png,
                              recipe));
        QGuiApplication::clipboard()->setMimeData(data);
    } else {
        QGuiApplication::clipboard()->setText(copied);
    }
    TControlPanel &panel = *m_fixture.panel;
    panel.AreaShading();
    const std::vector<std::uint8_t> before = m_fixture.shownPicture();
    QString message, details;
    if (!said.isEmpty())
        dismissMessage(&message, &details);
    QTest::keyClick(m_fixture.child<QPushButton>("AreaButton"), Qt::Key_V, Qt::ControlModifier);
    if (!said.isEmpty()) {
        QVERIFY(message.startsWith("Nothing could be pasted.\n"));
        message += u'\n' + details; // the command line's own words, on request
        QVERIFY2(message.endsWith(said), qPrintable(message));
        QCOMPARE(m_fixture.shownPicture(), before);
        return;
    }
    QCOMPARE(m_fixture.shownPicture(), made(recipe));
    QCOMPARE(panel.recipe(), parsed(recipe));
    QCOMPARE(m_fixture.child<SpinEdit>("SpinRoughness")->value(), 35);
    QCOMPARE(m_fixture.drawing()->findChild<QAction *>("undoAction")->text(),
             QString("&Undo Paste"));
    panel.AreaShading();
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x2 --shade 35x2:10,200,90"));
    m_fixture.document->undo();
    m_fixture.document->undo();
    QCOMPARE(m_fixture.shownPicture(), before);
}

void tst_History::pasteAsksOnce_data()
{
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("dataAsks");
    QTest::addColumn<QString>("said"); // empty: pasted
    const QByteArray line = "vellumor --shade 20x2 --output a.png";
    // clang-format off
    QTest::newRow("a picture")           << QStringList{ "image/png", "image/bmp", "text/plain" }
                                         << encoded(picturefile::renderPicture(parsed("--shade 20x2")),
                                                    picturefile::Format::Png, "--shade 20x2")
                                         << 1 << QString();
    QTest::newRow("UTF-8 text")          << QStringList{ "text/plain", "text/plain;charset=utf-8" } << line << 1 << QString();
    QTest::newRow("plain text")          << QStringList{ "text/plain" } << line << 1 << QString();
    QTest::newRow("an image of another") << QStringList{ "image/bmp" } << QByteArray("BM") << 0
                                         << "Why: the clipboard holds neither.";
    // An owner that never answers offers nothing, after the one wait.
    QTest::newRow("no answer")           << QStringList{} << QByteArray() << 0
                                         << "Why: the clipboard is empty, or the program holding it did not answer.";
    // clang-format on
}

// Paste asks the clipboard once what it offers, and once for what it takes
// of that: each ask of an owner that does not answer is a wait.
void tst_History::pasteAsksOnce()
{
    QFETCH(QStringList, offered);
    QFETCH(QByteArray, bytes);
    QFETCH(int, dataAsks);
    QFETCH(QString, said);
    CountedMimeData data;
    data.offered = offered;
    data.bytes = bytes;
    try {
        m_fixture.document->paste(&data);
        QVERIFY(said.isEmpty());
        QCOMPARE(m_fixture.shownPicture(), made("--shade 20x2"));
    } catch (const Failure &failure) {
        QVERIFY2(failure.details.endsWith(said), qPrintable(failure.details));
    }
    QCOMPARE(data.formatAsks, 1);
    QCOMPARE(data.dataAsks, dataAsks);
}

// A long command line pasted again and again is kept once; long ones that
// differ are kept up to the history's limit, the oldest giving way, and Undo
// says where it stops.
void tst_History::pastesKeepMemoryBounded()
{
    QMimeData data;
    data.setText(longCommandLine(60000, 0)); // about 1 MiB, 60,000 runs
    Document &document = *m_fixture.document;
    document.paste(&data);
    const qreal before = residentMiB();
    for (int i = 0; i < 100; ++i)
        document.paste(&data);
    const qreal grown = residentMiB() - before;
    QVERIFY2(grown < 16, qPrintable(QString("%1 MiB more after 100 pastes").arg(grown)));

    for (int variant = 1; variant <= 40; ++variant) {
        data.setText(longCommandLine(60000, variant));
        document.paste(&data);
    }
    const qreal held = residentMiB() - before;
    QVERIFY2(held < 64, qPrintable(QString("%1 MiB more after 40 different pastes").arg(held)));
    QAction *undo = m_fixture.drawing()->findChild<QAction *>("undoAction");
    int undone = 0;
    while (undo->isEnabled() && undone < 200) {
        undo->trigger();
        ++undone;
    }
    QVERIFY2(undone > 0 && undone < 40, qPrintable(QString::number(undone)));
    QCOMPARE(undo->text(), QString("&Undo: older steps were let go"));
}

void tst_History::drops_data()
{
    QTest::addColumn<QString>("target"); // where the files land
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("address"); // %1 the folder, as a URL's path; empty: the plain file
    QTest::addColumn<QString>("said"); // empty: the picture opens
    const QString two("The pictures could not be opened.\nOnly one picture can be opened at a "
                      "time, and 2 files were dropped. Drop one of them.");
    // clang-format off
    QTest::newRow("on the drawing window")      << "drawing"       << 1 << "" << QString();
    QTest::newRow("on the panel")               << "panel"         << 1 << "" << QString();
    QTest::newRow("on the roughness box")       << "SpinRoughness" << 1 << "" << QString();
    QTest::newRow("two on the drawing window")  << "drawing"       << 2 << "" << two;
    QTest::newRow("two on the roughness box")   << "SpinRoughness" << 2 << "" << two;
    QTest::newRow("localhost")                  << "drawing"       << 1 << "file://localhost%1/dropped.png" << QString();
    QTest::newRow("a name that is no UTF-8")    << "panel"         << 1 << "file://%1/bad%FF.png" << QString();
    QTest::newRow("another computer")           << "drawing"       << 1 << "file://elsewhere.example%1/dropped.png"
                                                << "file://elsewhere.example%1/dropped.png could not be opened.\n"
                                                   "It is a file of another computer, elsewhere.example, and vellumor "
                                                   "opens the pictures of this one.";
    QTest::newRow("another computer, on the box") << "SpinRoughness" << 1 << "file://elsewhere.example%1/dropped.png"
                                                << "file://elsewhere.example%1/dropped.png could not be opened.\n"
                                                   "It is a file of another computer, elsewhere.example, and vellumor "
                                                   "opens the pictures of this one.";
    // clang-format on
}

// Files dropped anywhere on either window, as a file manager offers them
// (addresses, and the same as text): one opens once the drop has ended, so
// that the file manager never waits on a message, and the roughness box
// never takes them for text; two are refused, saying so, and so is a file
// of another computer. An address's path is its bytes, whatever they are.
void tst_History::drops()
{
    QFETCH(QString, target);
    QFETCH(int, files);
    QFETCH(QString, address);
    QFETCH(QString, said);
    const char *recipe = "--shade 7x2:1,2,3";
    const QString path = m_folder.filePath("dropped.png");
    const std::string notText = pathBytes(m_folder.path()) + "/bad\xff.png";
    for (const std::string &name : { pathBytes(path), notText })
        QVERIFY(picturefile::savePicture(picturefile::renderPicture(parsed(recipe)),
                                         picturefile::Format::Png, parsed(recipe).text(), name,
                                         nullptr));
    // Not a name QTemporaryDir could remove.
    const auto removed = qScopeGuard([&] { ::unlink(notText.c_str()); });
    QWidget *widget = target == "drawing" ? static_cast<QWidget *>(m_fixture.drawing())
            : target == "panel"           ? static_cast<QWidget *>(m_fixture.panel.get())
                                          : m_fixture.child<QWidget>(qPrintable(target));
    const QString folder = QUrl::fromLocalFile(m_folder.path()).path(QUrl::FullyEncoded);
    const QUrl url = address.isEmpty() ? QUrl::fromLocalFile(path) : QUrl(address.arg(folder));
    if (said.contains("%1"))
        said = said.arg(m_folder.path());
    QMimeData data;
    data.setUrls(QList<QUrl>(files, url));
    data.setText(url.toString());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(!QApplication::activeModalWidget()); // the drop has ended first
    QCOMPARE(m_fixture.child<SpinEdit>("SpinRoughness")->text(), QString("20"));
    if (said.isEmpty()) {
        QTRY_COMPARE(m_fixture.shownPicture(), made(recipe));
        QCOMPARE(m_fixture.child<SpinEdit>("SpinRoughness")->value(), 7);
    } else {
        // Answered as it comes, from within its own wait.
        QString message;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&message] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                message = shownText(box);
                box->accept();
            }
        });
        answer.start(10);
        QTRY_COMPARE(message, said);
        QCOMPARE(m_fixture.shownPicture(), white());
    }
}

void tst_History::openNeverWaits_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("FIFO without a writer") << "mkfifo" << "cannot read: not a regular file but a named pipe (FIFO)";
    QTest::newRow("folder")                << "mkdir"  << "cannot read: not a regular file but a folder";
    // clang-format on
}

// What is not a regular file is refused at once, never waited on.
void tst_History::openNeverWaits()
{
    QFETCH(QString, make);
    QFETCH(QString, said);
    const QString path = m_folder.filePath("made by " + make);
    QCOMPARE(QProcess::execute(make, { path }), 0);
    QString message, details;
    dismissMessage(&message, &details);
    ::alarm(20); // were it to wait, the test would end here
    guarded([&] { m_fixture.open(path); })();
    ::alarm(0);
    QCOMPARE(message, cannotOpen(path, "it is a folder, a device or a pipe, not a file"));
    QCOMPARE(details, said);
    QCOMPARE(m_fixture.shownPicture(), white());
    QVERIFY(QDir().remove(path) || QDir().rmdir(path));
}

void tst_History::outsideTextShownAsItStands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file"); // none: the file is missing
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("details"); // as --verify says it
    // A no-break space parts no words of a recipe, and is white space to markup.
    const QString markup = QString::fromUtf8("<b>x</b><a\u00a0href=https://example.org>repair</a>");
    const QByteArray withMarkup =
            encoded(picturefile::renderPicture(parsed("--shade 1")), picturefile::Format::Png,
                    "--shade " + markup.toStdString());
    // clang-format off
    QTest::newRow("name")        << markup << QByteArray() << "No such file or directory"
                                 << "cannot read: No such file or directory";
    QTest::newRow("recipe word") << "a.png" << withMarkup << "its recipe is damaged"
                                 << "cannot read: its recipe is wrong: --shade '" + markup + "': not R, RxN, R:r,g,b or RxN:r,g,b";
    // clang-format on
}

// A file's name and the words of its recipe are the outside world's: a
// message shows them as they stand, and reads them out so, never as markup.
void tst_History::outsideTextShownAsItStands()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, said);
    QFETCH(QString, details);
    const QString path = m_folder.filePath(name);
    if (!file.isEmpty())
        QVERIFY(writeAll(path, file));
    QList<Qt::TextFormat> formats;
    QString text, shownDetails;
    QStringList heard;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = shownText(box);
        shownDetails = box->detailedText();
        for (const char *name : { "qt_msgbox_label", "qt_msgbox_informativelabel" }) {
            auto *label = box->findChild<QLabel *>(name);
            QVERIFY(label);
            formats << label->textFormat();
            heard << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        box->accept();
    });
    guarded([&] { m_fixture.open(path); })();
    QCOMPARE(formats, QList<Qt::TextFormat>(2, Qt::PlainText));
    QCOMPARE(text, cannotOpen(path, said));
    // A text box gives a no-break space back as a space.
    QCOMPARE(shownDetails, QString(details).replace(QChar::Nbsp, u' '));
    QCOMPARE(heard.join(u'\n'), text);
}

// The drawing window's actions and shortcuts, greyed out where they can do
// nothing; a full period of the generator and more, undone and redone.
void tst_History::undoAndRedoInTheWindows()
{
    TControlPanel &panel = *m_fixture.panel;
    TDraw2D *drawing = m_fixture.drawing();
    const auto action = [drawing](const char *name) {
        return drawing->findChild<QAction *>(QLatin1String(name));
    };
    QVERIFY(!action("undoAction")->isEnabled() && !action("redoAction")->isEnabled());
    for (int i = 0; i < 3; ++i)
        panel.AreaShading();
    QVERIFY(action("undoAction")->isEnabled() && !action("redoAction")->isEnabled());
    drawing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drawing));
    QTest::keyClick(drawing, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x2"));
    QVERIFY(action("redoAction")->isEnabled());
    QTest::keyClick(drawing, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20"));
    QTest::keyClick(drawing, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x2"));
    QTest::keyClick(drawing, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x3"));
    QVERIFY(!action("redoAction")->isEnabled());
    // And the generator went back with the picture: the next shading is the fourth.
    QTest::keyClick(drawing, Qt::Key_Z, Qt::ControlModifier);
    panel.AreaShading();
    QCOMPARE(m_fixture.shownPicture(), made("--shade 20x3"));
}

// Stepping back and forth across a whole period of the generator (65,536
// shadings) leaves it where the shadings in effect leave it.
void tst_History::undoAcrossAPeriod()
{
    shading::History history;
    for (int i = 0; i < 65537; ++i)
        history.shade(20, shading::StartColor);
    const auto after = [](int shadings) {
        shading::NoiseGenerator noise;
        noise.skip(std::uint64_t(shadings) * shading::ImageSize * shading::ImageSize);
        return noise.seed();
    };
    QCOMPARE(after(65536), shading::NoiseGenerator().seed()); // a whole period
    history.undo();
    QCOMPARE(history.current(), parsed("--shade 20x65536"));
    QCOMPARE(shading::noiseAfter(history.current()).seed(), after(65536));
    history.undo();
    QCOMPARE(shading::noiseAfter(history.current()).seed(), after(65535));
    history.redo();
    history.redo();
    QCOMPARE(history.current(), parsed("--shade 20x65537"));
    QCOMPARE(shading::noiseAfter(history.current()).seed(), after(1));
}

QTEST_MAIN(tst_History)
#include "tst_history.moc"
