// SPDX-License-Identifier: MIT
// The run's document on its own, with no window: its steps, which of them
// the last save or open names, its Undo and Redo, and Save's file work.
#include "document.h"
#include "failure.h"
#include "memorysurface.h"
#include "recipefile.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The canvas's picture, as picture files take it.
picturefile::Picture pictureOf(const MemorySurface &canvas)
{
    return { shading::ImageSize, shading::ImageSize, canvas.bytes };
}

} // namespace

class tst_Document : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void savedStepFollowsTheHistory();
    void historyActions();
    void saveWritesTheRecipe();
    void saveRefusesSayingWhy_data();
    void saveRefusesSayingWhy();

private:
    QTemporaryDir m_folder;
};

void tst_Document::init()
{
    QVERIFY(m_folder.isValid());
}

// A picture differs from the saved one until it is saved, or the steps lead
// back to it; a step after an undo drops the saved one for good, as an
// editor's does. A blank picture needs no saving.
void tst_Document::savedStepFollowsTheHistory()
{
    MemorySurface canvas;
    Document document;
    document.setCanvas(&canvas);
    QVERIFY(!document.modified());
    document.shade({ 20, shading::StartColor });
    QVERIFY(document.modified());
    document.save(m_folder.filePath("one.png"), pictureOf(canvas));
    QVERIFY(!document.modified());
    document.shade({ 30, shading::StartColor });
    QVERIFY(document.modified());
    document.undo();
    QVERIFY(!document.modified()); // back at the saved picture
    document.undo();
    QVERIFY(!document.modified()); // blank
    document.redo();
    QVERIFY(!document.modified());
    document.undo();
    document.shade({ 40, shading::StartColor }); // the saved step is dropped
    QVERIFY(document.modified());
    document.undo();
    QVERIFY(!document.modified());
    document.shade({ 20, shading::StartColor }); // the same picture, but not the saved step
    QVERIFY(document.modified());

    // An open is the file's picture: nothing to save.
    document.open(QFile::encodeName(m_folder.filePath("one.png")));
    QVERIFY(!document.modified());
    QCOMPARE(document.folder(), m_folder.path());
}

// Undo and Redo as actions: with the desktop's keys, named after the step
// each would take, enabled where there is one, and run through the runner.
void tst_Document::historyActions()
{
    MemorySurface canvas;
    Document document;
    document.setCanvas(&canvas);
    int runs = 0;
    const auto run = [&runs](const std::function<void()> &command) {
        ++runs;
        command();
    };
    QObject owner;
    QAction *undo = document.createUndoAction(&owner, run);
    QAction *redo = document.createRedoAction(&owner, run);
    QCOMPARE(undo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(redo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());

    document.shade({ 20, shading::StartColor });
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Shading"));
    undo->trigger();
    QCOMPARE(runs, 1);
    QVERIFY(document.recipe().empty());
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Redo Shading"));
    redo->trigger();
    QCOMPARE(runs, 2);
    QCOMPARE(document.recipe().shadings(), std::uint64_t(1));

    // A file's "&" is no mnemonic.
    const QString file = m_folder.filePath("made & kept.png");
    document.save(file, pictureOf(canvas));
    document.open(QFile::encodeName(file));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Open made && kept.png"));
    delete undo; // the document goes on without it
    document.undo();
    QCOMPARE(redo->text(), QStringLiteral("&Redo Open made && kept.png"));
}

void tst_Document::saveWritesTheRecipe()
{
    MemorySurface canvas;
    Document document;
    document.setCanvas(&canvas);
    document.shade({ 20, shading::StartColor });
    document.shade({ 35, { 255, 0, 0 } });
    const QString path = m_folder.filePath("made.ppm");
    document.save(path, pictureOf(canvas));
    const picturefile::CheckedFile checked =
            picturefile::check(picturefile::read(QFile::encodeName(path).toStdString()));
    QVERIFY2(checked.recipe, checked.why.c_str());
    QCOMPARE(checked.recipe->text(), document.recipe().text());
}

void tst_Document::saveRefusesSayingWhy_data()
{
    QTest::addColumn<QString>("name"); // in the test's folder
    QTest::addColumn<QString>("why");
    QTest::newRow("no format of the program's") << "a.jpg"
                                                << "Why: unsupported format '.jpg'";
    QTest::newRow("no such folder") << "none/a.png"
                                    << "Why: ";
}

// Nothing written is nothing saved: the document says why, and the picture
// still differs from any saved one.
void tst_Document::saveRefusesSayingWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    MemorySurface canvas;
    Document document;
    document.setCanvas(&canvas);
    document.shade({ 20, shading::StartColor });
    const QString path = m_folder.filePath(name);
    try {
        document.save(path, pictureOf(canvas));
        QFAIL("saved");
    } catch (const Failure &failure) {
        QCOMPARE(failure.headline, "The picture could not be saved as " + path + '.');
        QVERIFY2(failure.details.startsWith(why), qPrintable(failure.details));
    }
    QVERIFY(document.modified());
    QVERIFY(!QFile::exists(path));
    QVERIFY(document.folder().isEmpty());
}

QTEST_MAIN(tst_Document)

#include "tst_document.moc"
