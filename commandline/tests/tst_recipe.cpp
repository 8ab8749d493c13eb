// SPDX-License-Identifier: MIT
// The recipe of a picture: written and read, rendered, carried by its files,
// and checked with --verify and --recipe through the real program.

#include "commandline.h"
#include "filebytes.h"
#include "memorysurface.h"
#include "picturebytes.h"
#include "picturefile.h"
#include "programrun.h"
#include "qtformats.h"
#include "recipe.h"
#include "shellwords.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

// Text that does not parse gives an empty recipe and the message is dropped, so a slip in a row's
// recipe shows up later as a wrong picture or count, not here.
shading::Recipe parsed(const QString &text)
{
    std::string error;
    const std::optional<shading::Recipe> recipe = shading::parseRecipe(text.toStdString(), &error);
    return recipe ? *recipe : shading::Recipe();
}

} // namespace

// Lets a recipe be the type of a test column, as in longestHistoriesReadBack_data(). It has to
// stand outside any namespace, and before the first use of the type with addColumn() or QFETCH.
Q_DECLARE_METATYPE(shading::Recipe)

class tst_Recipe : public QObject
{
    Q_OBJECT
private slots:
    void render_data();
    void render();
    void readErrors_data();
    void readErrors();
    void longRunsStayShort();
    void longestHistoriesReadBack_data();
    void longestHistoriesReadBack();
    void longestCommandLineReadsBack();
    void printedLinesRun_data();
    void printedLinesRun();
    void roundTrip_data();
    void roundTrip();
    void verify_data();
    void verify();
    void verifyExitStatus();
    void recipeOfFileWithoutOne();
    void filesOfOtherWriters_data();
    void filesOfOtherWriters();

private:
    // One folder serves every test and row, and goes when the test object does. Files of earlier
    // rows are still there, so a test that must see a freshly written file removes the old one
    // first.
    QTemporaryDir m_folder;
};

// Both columns are recipes. The clicks are kept few, since render() really shades each of them: a
// row with a huge count on the left needs a short equal on the right.
void tst_Recipe::render_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("clicks"); // the same picture, shaded one click at a time
    // clang-format off
    QTest::newRow("one")                  << "--shade 20" << "--shade 20";
    QTest::newRow("three, the last red")  << "--shade 20x2 --shade 40:255,0,0" << "--shade 20 --shade 20 --shade 40:255,0,0";
    QTest::newRow("colour kept")          << "--shade 5:1,2,3 --shade 0x3" << "--shade 5:1,2,3 --shade 0 --shade 0 --shade 0";
    // After 65,536 shadings the noise is back where it started.
    QTest::newRow("a period later")       << "--shade 20x65537" << "--shade 20";
    // The first 131,072 shadings are two whole periods, so the noise stands at its start again
    // when the last two are made, whatever roughness the earlier ones had.
    QTest::newRow("two periods, varied")  << "--shade 7x65536 --shade 9x65536 --shade 20x2" << "--shade 20 --shade 20";
    QTest::newRow("a long count")         << "--shade 20x999948291" << "--shade 20x3"; // 15,258 periods and 3
    // clang-format on
}

// Two ways to the same picture are compared: renderRecipe(), which may take shortcuts for long
// counts, and a plain loop that shades every click.
void tst_Recipe::render()
{
    QFETCH(QString, recipe);
    QFETCH(QString, clicks);
    MemorySurface rendered;
    shading::renderRecipe(parsed(recipe), rendered);
    // Every click shaded in turn, as the panel does.
    shading::NoiseGenerator noise;
    // The one generator above serves all runs, because each shading goes on from where the last
    // one left the noise. A new one for each run would give another picture.
    MemorySurface shaded;
    const shading::Recipe shadings = parsed(clicks);
    for (const shading::ShadingRun &run : shadings.runs())
        for (quint64 i = 0; i < run.count; ++i)
            shading::shadeArea(noise, run.roughness, run.color, shaded);
    QVERIFY(rendered.bytes == shaded.bytes);
}

// The error column holds only a part of the message, the part that tells this case from the
// others.
void tst_Recipe::readErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("empty")                << QByteArray("  \n") << "no shading";
    QTest::newRow("garbage")              << QByteArray("rm -rf /") << "expected --shade and its value, found 'rm'";
    QTest::newRow("no value")             << QByteArray("--shade 20 --shade") << "found '--shade'";
    QTest::newRow("roughness 256")        << QByteArray("--shade 256") << "the roughness must be 0 to 255";
    QTest::newRow("count 0")              << QByteArray("--shade 1x0") << "the repeat count must be 1 to 999999999";
    // This is 2^64 + 1, which would wrap round to a valid count of 1 in 64-bit arithmetic.
    QTest::newRow("huge count")           << QByteArray("--shade 1x18446744073709551617") << "1 to 999999999";
    QTest::newRow("colour 256")           << QByteArray("--shade 1:1,256,3") << "each colour part must be 0 to 255";
    // Number parsers often take a leading plus, so the sign needs a row of its own.
    QTest::newRow("signs")                << QByteArray("--shade +1") << "not R, RxN, R:r,g,b or RxN:r,g,b";
    // The length is given because the text would otherwise end at the NUL: nine characters and the
    // NUL make 10.
    QTest::newRow("NUL")                  << QByteArray("--shade 1\0", 10) << "--shade '1'$'\\000': not R, RxN";
    // Control characters have to come back in shell quoting, ESC as \033 and BEL as \a, so that
    // printing the message cannot retitle a terminal.
    QTest::newRow("escapes")              << QByteArray("\x1b]0;title\x07") << "found ''$'\\033'']0;title'$'\\a'";
    // Ten bytes 300,000 times make 3,000,000, nearly three times the limit.
    QTest::newRow("many megabytes")       << QByteArray("--shade 1 ").repeated(300000) << "longer than 1048576 bytes";
    // clang-format on
}

void tst_Recipe::readErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    std::string said;
    // The view is built with the size of the array, so that the bytes after a NUL reach the parser
    // too.
    QVERIFY(!shading::parseRecipe(std::string_view(text.constData(), text.size()), &said));
    QVERIFY2(QString::fromStdString(said).contains(error), said.c_str());
}

void tst_Recipe::longRunsStayShort()
{
    // 100,000 clicks with the same settings: one run, a few bytes.
    shading::Recipe same;
    // Adding the settings of the last run again has to raise its count instead of starting a new
    // run, or a long history would grow with every click.
    for (int i = 0; i < 100000; ++i)
        same.add(20, shading::StartColor);
    QCOMPARE(same.runs().size(), std::size_t(1));
    QCOMPARE(same.shadings(), quint64(100000));
    QCOMPARE(QString::fromStdString(same.text()), QString("--shade 20x100000"));

    // 10,000 alternating ones are long as text, and small in the file.
    shading::Recipe alternating;
    // Roughness and colour both change at each step, so no two neighbours can merge and there are
    // 10,000 runs.
    for (int i = 0; i < 10000; ++i)
        alternating.add(i % 2 ? 40 : 20, i % 2 ? shading::Color{ 255, 0, 0 } : shading::StartColor);
    const std::string text = alternating.text();
    QCOMPARE(parsed(QString::fromStdString(text)), alternating);
    // Makes sure the size check below means something. Even the shortest word here, "--shade 20"
    // and a space, takes 11 bytes, which puts 10,000 of them above this bound.
    QVERIFY(text.size() > 100000);
    const picturefile::Picture picture = picturefile::renderPicture(alternating);
    const QByteArray bare = encoded(picture, picturefile::Format::Png);
    const QByteArray carrying = encoded(picture, picturefile::Format::Png, text);
    // The two files hold the same picture, so the difference is what the recipe adds. More than
    // 100,000 bytes of text fit in 4,096 only when compressed.
    QVERIFY2(carrying.size() - bare.size() < 4096,
             qPrintable(QString::number(carrying.size() - bare.size())));
    // And it still reads back, and renders the same picture.
    const QString path = m_folder.filePath("alternating.png");
    QVERIFY(writeAll(path, carrying));
    const Run run = runProgram({ "--verify", path }, m_folder.path());
    // The count is of shadings, not of runs or words.
    QCOMPARE(run.out, path.toUtf8() + ": matches (10000 shadings)\n");
    QCOMPARE(run.exitCode, 0);
}

void tst_Recipe::longestHistoriesReadBack_data()
{
    QTest::addColumn<shading::Recipe>("history");
    // Whether the text must still add up to the same number of shadings, even if it tells them in
    // another way. Where false, only the remainder after whole noise periods has to agree.
    QTest::addColumn<bool>("countKept");
    const shading::Color grey{ 254, 254, 254 };
    const shading::Color white{ 255, 255, 255 };
    shading::Recipe alternating;
    // Written out with its colour, each click takes 24 bytes with the space after it. All 44,000
    // would make 1,055,999 bytes, just over the 1,048,576 that the parser takes.
    for (int i = 0; i < 44000; ++i)
        alternating.add(i % 2 ? 254 : 255, i % 2 ? grey : white);
    shading::Recipe trillions;
    // One word repeats at most 999,999,999 times, so this count would need 100,001 words of about
    // 21 bytes each, some two megabytes.
    trillions.add(20, white, 100'000'000'000'000);
    shading::Recipe trillionsThenClicks = trillions;
    // Neighbours always differ in colour, so these stay 1,000 separate runs after the huge one.
    for (int i = 0; i < 1000; ++i)
        trillionsThenClicks.add(i % 7, i % 2 ? grey : white);
    shading::Recipe alternatingBillions;
    // Each run is too long for one word and needs 21 of them, 42,000 words in all.
    for (int i = 0; i < 2000; ++i)
        alternatingBillions.add(i % 2 ? 254 : 255, i % 2 ? grey : white, 20'000'000'123);
    // clang-format off
    QTest::newRow("44,000 alternating clicks")  << alternating << true;
    QTest::newRow("10^14 equal shadings")       << trillions << false;
    QTest::newRow("10^14, then 1,000 clicks")   << trillionsThenClicks << false;
    QTest::newRow("runs of 2 * 10^10, 2,000")   << alternatingBillions << false;
    // clang-format on
}

// Every recipe the program writes, it reads back: a history too long to be
// told whole is told shorter, as the same picture, with its newest shadings
// as they were made.
void tst_Recipe::longestHistoriesReadBack()
{
    QFETCH(shading::Recipe, history);
    QFETCH(bool, countKept);
    const std::string text = history.text();
    // The parser refuses anything longer, so a text over this size could be written into a file
    // and never read back.
    QVERIFY2(text.size() <= shading::Recipe::MaxTextSize, qPrintable(QString::number(text.size())));
    std::string error;
    const std::optional<shading::Recipe> told = shading::parseRecipe(text, &error);
    QVERIFY2(told, error.c_str());
    QVERIFY(picturefile::renderPicture(*told) == picturefile::renderPicture(history));
    // The noise repeats every 65,536 shadings. Dropping shadings from a history keeps its picture
    // only when whole periods are dropped, which leaves this remainder alone.
    QCOMPARE(told->shadings() % 65536, history.shadings() % 65536);
    if (countKept)
        QCOMPARE(told->shadings(), history.shadings());
    // The oldest run is left out, as it may be the one told shorter. A history of a single run
    // thus compares nothing here, and one of 2,000 runs its last 500.
    const std::size_t newest = std::min<std::size_t>(history.runs().size() - 1, 500);
    // Runs are compared, not words: a run of 20,000,000,123 that was written as several words has
    // to come back as one.
    QVERIFY(std::equal(history.runs().end() - std::ptrdiff_t(newest), history.runs().end(),
                       told->runs().end() - std::ptrdiff_t(newest)));
}

// The longest command line a shell passes on writes a file that --verify reads back.
void tst_Recipe::longestCommandLineReadsBack()
{
    QStringList arguments;
    // Setting and value share one argument of 23 characters and a NUL. With 8 bytes for each
    // pointer, 44,000 of them take 1,408,000 bytes, which fits the 2 MiB that Linux allows by
    // default.
    for (int i = 0; i < 44000; ++i)
        arguments << (i % 2 ? "--shade=254:254,254,254" : "--shade=255:255,255,255");
    const Run made = runProgram(arguments << "--output"
                                          << "long.png",
                                m_folder.path());
    QCOMPARE(made.exitCode, 0);
    const Run verified = runProgram({ "--verify", "long.png" }, m_folder.path());
    QCOMPARE(verified.out, QByteArray("long.png: matches (44000 shadings)\n"));
    QCOMPARE(verified.exitCode, 0);
}

namespace {

// Clicks that each change the roughness: the shortest words a history can
// have, the most arguments for its text.
shading::Recipe alternatingClicks(int clicks)
{
    shading::Recipe recipe;
    // The roughness goes 0, 1, 0, 1, so no click merges with the one before and the recipe has as
    // many runs as clicks.
    for (int i = 0; i < clicks; ++i)
        recipe.add(i % 2, shading::StartColor);
    return recipe;
}

// The most such clicks a recipe tells as they were made: "--shade 0 " each.
int mostToldWhole()
{
    // A search by halving: low is always a number told whole, high one that is not. One click
    // surely is, and 1,048,576 clicks would need 10,485,759 bytes, far over the size a recipe may
    // have.
    int low = 1, high = 1 << 20;
    while (low + 1 < high) {
        // The assignment goes to low or to high, whichever side the middle falls on. Told whole,
        // the text has 10 bytes a click less the last space, so 3 clicks give 29; any other size
        // means it was told shorter.
        const int middle = (low + high) / 2;
        (alternatingClicks(middle).text().size() == std::size_t(10) * middle - 1 ? low : high) =
                middle;
    }
    return low;
}

} // namespace

void tst_Recipe::printedLinesRun_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("toldWhole");
    // Measured from the code instead of written as a number, so the two rows stay on either side
    // of the limit if the limit moves.
    const int most = mostToldWhole();
    QTest::newRow("the most told whole") << most << true;
    QTest::newRow("one more, told shorter") << most + 1 << false;
}

// The command line printed for a recipe runs in bash, on a system with the
// default limits, and makes the same picture: the longest told whole, and
// the shortest told shorter.
void tst_Recipe::printedLinesRun()
{
    QFETCH(int, clicks);
    QFETCH(bool, toldWhole);
    const shading::Recipe history = alternatingClicks(clicks);
    const std::string text = history.text();
    std::string error;
    const std::optional<shading::Recipe> told = shading::parseRecipe(text, &error);
    QVERIFY2(told, error.c_str());
    // Guards the rows themselves: the first must lie just within the limit and the second just
    // beyond it.
    QCOMPARE(*told == history, toldWhole);

    // Too long for one argument of sh -c: the line goes in a script.
    std::string line = shading::commandLineFor(history, "out.png");
    // The next line cuts exactly the 8 letters of the name and keeps the space, so the name has to
    // be there. The built program takes its place, quoted in case its path needs it.
    QVERIFY(line.starts_with("vellumor "));
    line.replace(0, 8, shading::shellQuoted(VELLUMOR_BINARY));
    const QString script = m_folder.filePath("line.sh");
    // Linux gives arguments and environment a quarter of the stack limit. Setting 8,192 KiB makes
    // that 2 MiB, whatever limit the tests themselves run under.
    QVERIFY(writeAll(script, QByteArray("ulimit -s 8192\n") + line.c_str() + '\n'));
    // The row before wrote the same name, and its picture must not pass for this one's.
    QFile::remove(m_folder.filePath("out.png"));
    const Run ran = runProcess("/bin/bash", { script }, m_folder.path());
    QVERIFY2(ran.exitCode == 0, ran.err.constData());
    const picturefile::Picture picture = picturefile::renderPicture(history);
    // Equal bytes mean more than an equal picture: the recipe that the program stores after
    // reading the line must be this same text, also when it was told shorter.
    QCOMPARE(fileBytes(m_folder.filePath("out.png")),
             encoded(picture, picturefile::Format::Png, text));
}

// Each recipe must be spelled just as the program prints it, because roundTrip() compares the
// printed line with it letter by letter.
void tst_Recipe::roundTrip_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("fileName");
    // clang-format off
    QTest::newRow("png")                   << "--shade 20" << "a.png";
    QTest::newRow("ppm, colours, repeats") << "--shade 20x3 --shade 40:255,0,0 --shade 0x2:0,0,0" << "b.ppm";
    QTest::newRow("name to quote")         << "--shade 7" << "it's a picture.png";
    // The largest roughness and the largest count a word can have, and an ending in capitals,
    // which must still give a file that carries its recipe.
    QTest::newRow("a long count")          << "--shade 255x999999999:1,2,3" << "c.PNG";
    // clang-format on
}

// A recipe makes a file, the file gives the recipe back, the command line it
// prints makes the same file again, and --verify agrees.
void tst_Recipe::roundTrip()
{
    QFETCH(QString, recipe);
    QFETCH(QString, fileName);
    const QString folder = m_folder.path();
    QFile::remove(m_folder.filePath(fileName));
    // The words go to the program as separate arguments with no shell between, so the file name
    // needs no quotes here.
    const Run made = runProgram(recipe.split(u' ') + QStringList{ "--output", fileName }, folder);
    QCOMPARE(made.exitCode, 0);
    const QByteArray bytes = readAll(m_folder.filePath(fileName));

    const Run asked = runProgram({ "--recipe", fileName }, folder);
    QCOMPARE(asked.exitCode, 0);
    // Quotes the name as the program is expected to: each ' closes the quotes, stands escaped, and
    // opens them again, which gives 'it'\''s a picture.png'. Looking for a space is enough for the
    // names in the rows.
    const QString quoted = fileName.contains(u' ')
            ? "'" + QString(fileName).replace("'", "'\\''") + "'"
            : fileName;
    QCOMPARE(QString::fromUtf8(asked.out), "vellumor " + recipe + " --output " + quoted + "\n");

    // Pasted into a shell, the command line writes the same bytes.
    QVERIFY(QFile::remove(m_folder.filePath(fileName)));
    // The first 9 characters, the name and its space, are cut off and "$0" takes their place. The
    // rest reaches the shell as printed, so its quoting is really put to the test.
    const Run again = runScript("exec \"$0\" " + QString::fromUtf8(asked.out).mid(9), folder);
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(readAll(m_folder.filePath(fileName)), bytes);

    const Run verified = runProgram({ "--verify", fileName }, folder);
    QCOMPARE(verified.exitCode, 0);
    const quint64 shadings = parsed(recipe).shadings();
    // The name is printed quoted here too, and a single shading takes the singular.
    QCOMPARE(QString::fromUtf8(verified.out),
             QString("%1: matches (%2 %3)\n")
                     .arg(quoted)
                     .arg(shadings)
                     .arg(shadings == 1 ? "shading" : "shadings"));
}

void tst_Recipe::verify_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");
    // The last colour has three equal parts, a grey, as the PGM row needs: that format holds one
    // grey value a pixel.
    const shading::Recipe recipe = parsed("--shade 20x2 --shade 30:9,9,9");
    const std::string text = recipe.text();
    const picturefile::Picture picture = picturefile::renderPicture(recipe);
    picturefile::Picture changed = picture;
    // Three bytes a pixel, so this is pixel 100 of row 200. Flipping the lowest bit of one part is
    // the smallest change there can be, and it must count as 1 pixel.
    std::uint8_t *pixel = changed.row(200) + 3 * 100;
    pixel[0] ^= 1;
    // 2,097,160 bytes: over the limit for a recipe, yet with the picture still under the 4,194,304
    // for a file. Doubled, further down, it passes the limit for the file as well.
    const QByteArray hostile = "--shade " + QByteArray("9").repeated(2 << 20);
    // clang-format off
    QTest::newRow("matches, png")         << encoded(picture, picturefile::Format::Png, text) << "matches (3 shadings)";
    QTest::newRow("matches, ppm")         << encoded(picture, picturefile::Format::Ppm, text) << "matches (3 shadings)";
    QTest::newRow("matches, pgm")         << encoded(picture, picturefile::Format::Pgm, text) << "matches (3 shadings)";
    QTest::newRow("pgm cut short")        << encoded(picture, picturefile::Format::Pgm, text).left(1000)
                                          << "cannot read: the PGM picture is cut short";
    QTest::newRow("one pixel changed")    << encoded(changed, picturefile::Format::Png, text)
                                          << "differs from its recipe in 1 pixel";
    QTest::newRow("another recipe")       << encoded(picture, picturefile::Format::Ppm, "--shade 20x3")
                                          << "differs from its recipe in ";
    QTest::newRow("recipe stripped")      << encoded(picture, picturefile::Format::Png) << "carries no recipe";
    // The text is handed over, but a BMP does not carry it, so this must read like a picture
    // without a recipe.
    QTest::newRow("bmp")                  << encoded(picture, picturefile::Format::Bmp, text) << "carries no recipe";
    QTest::newRow("other size")           << encoded(topLeft(picture, 10, 20), picturefile::Format::Png, text)
                                          << "cannot read: a picture of 10 x 20 pixels, not 256 x 256";
    QTest::newRow("garbage recipe")       << encoded(picture, picturefile::Format::Png, "$(reboot)")
                                          << "cannot read: its recipe is wrong: expected --shade and its value, found '$(reboot)'";
    QTest::newRow("many megabytes, ppm")  << encoded(picture, picturefile::Format::Ppm, hostile.toStdString())
                                          << "cannot read: its recipe is wrong: the recipe is longer than 1048576 bytes";
    // Unpacked, a text longer than any recipe is more than libpng is let
    // take, which it says as it says a text that does not unpack.
    QTest::newRow("many megabytes, png")  << encoded(picture, picturefile::Format::Png, hostile.toStdString())
                                          << "its recipe is damaged: its compressed text does not unpack";
    QTest::newRow("larger than any")      << encoded(picture, picturefile::Format::Ppm, hostile.repeated(2).toStdString())
                                          << "cannot read: larger than 4194304 bytes";
    QTest::newRow("not a picture")        << QByteArray("hello") << "cannot read: ";
    QTest::newRow("cut short")            << encoded(picture, picturefile::Format::Ppm, text).left(1000)
                                          << "cannot read: the PPM picture is cut short";
    // clang-format on
}

void tst_Recipe::verify()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    const QString path = m_folder.filePath("checked");
    QVERIFY(writeAll(path, file));
    const Run run = runProgram({ "--verify", "checked" }, m_folder.path());
    // The expected status follows from the expected line: any answer but a match gives 1, be it a
    // difference, a missing recipe or a file that cannot be read.
    QCOMPARE(run.exitCode, line.startsWith("matches") ? 0 : 1);
    // Exactly one line a file, even when the message quotes what stands in the file.
    QCOMPARE(run.out.count('\n'), 1);
    // Only the beginning is compared, since some rows leave out the end, such as the number of
    // pixels that differ.
    QVERIFY2(run.out.startsWith("checked: " + line.toUtf8()), run.out.constData());
    // Even a file that cannot be read is a result of the check and belongs on standard output.
    QVERIFY(run.err.isEmpty());
}

void tst_Recipe::verifyExitStatus()
{
    // One line a file, in order; 0 only when every one matches.
    const QByteArray good = encoded(picturefile::renderPicture(parsed("--shade 1")),
                                    picturefile::Format::Png, "--shade 1");
    QVERIFY(writeAll(m_folder.filePath("good.png"), good));
    const Run all = runProgram({ "--verify", "good.png", "good.png" }, m_folder.path());
    QCOMPARE(all.exitCode, 0);
    QCOMPARE(all.out, QByteArray("good.png: matches (1 shading)\ngood.png: matches (1 shading)\n"));
    // The missing file does not stop the line for the good one from being printed, but it alone
    // decides the status.
    const Run some = runProgram({ "--verify", "good.png", "missing.png" }, m_folder.path());
    QCOMPARE(some.exitCode, 1);
    QCOMPARE(some.out,
             QByteArray("good.png: matches (1 shading)\n"
                        "missing.png: cannot read: No such file or directory\n"));
}

void tst_Recipe::recipeOfFileWithoutOne()
{
    QVERIFY(writeAll(
            m_folder.filePath("plain.bmp"),
            encoded(picturefile::renderPicture(parsed("--shade 1")), picturefile::Format::Bmp)));
    const Run run = runProgram({ "--recipe", "plain.bmp" }, m_folder.path());
    QCOMPARE(run.exitCode, 1);
    // Unlike --verify, --recipe reports the failure on standard error. Its output is meant to be
    // run as a command, so nothing else may appear there.
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QByteArray("vellumor: plain.bmp: carries no recipe\n"));
}

void tst_Recipe::filesOfOtherWriters_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");
    const shading::Recipe recipe = parsed("--shade 20x2 --shade 30:9,9,9");
    const picturefile::Picture picture = picturefile::renderPicture(recipe);
    // The image made here only points at the bytes of the picture; the copy gives it pixels of its
    // own.
    const QImage image = QImage(picture.bgr.data(), picture.width, picture.height,
                                int(picture.rowBytes()), QImage::Format_BGR888)
                                 .copy();
    // Writes the picture through Qt in the given pixel format. The text goes under the key
    // "Recipe", and an empty one sets no key at all, which makes the rows without a recipe.
    const auto written = [&](QImage::Format pixels, const char *format, const QString &text) {
        QImage converted = image.convertToFormat(pixels);
        if (!text.isEmpty())
            converted.setText("Recipe", text);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(converted);
        return bytes;
    };
    const QString text = QString::fromStdString(recipe.text());
    // A recipe as long as that of 10,000 clicks, which Qt writes compressed.
    QString alternating;
    // 10,000 clicks of 10 bytes each, 100,000 bytes. They move the noise on by 10,000 steps, not a
    // whole period, so the same last shadings give another picture. That the row differs, and is
    // not damaged or without a recipe, shows that the text was unpacked and read.
    for (int i = 0; i < 5000; ++i)
        alternating += "--shade 1 --shade 2 ";
    alternating += text;
    // A BMP that says its pixels take 32 bits.
    QByteArray wide = written(QImage::Format_RGB888, "bmp", {});
    // The low byte of the bits for each pixel in the BMP header. Only the header changes; the
    // pixels after it still take 24 bits.
    wide[28] = 32;
    // clang-format off
    QTest::newRow("png, 8-bit RGB")       << written(QImage::Format_RGB888, "png", text) << "matches (3 shadings)";
    QTest::newRow("png, RGBA, opaque")    << written(QImage::Format_ARGB32, "png", text) << "matches (3 shadings)";
    // Widening 8 bits to 16 and narrowing them again loses nothing, so the picture must still
    // match exactly.
    QTest::newRow("png, 16-bit RGB")      << written(QImage::Format_RGBX64, "png", text) << "matches (3 shadings)";
    QTest::newRow("png, compressed text") << written(QImage::Format_RGB888, "png", alternating)
                                          << "differs from its recipe in ";
    QTest::newRow("png, no text")         << written(QImage::Format_RGB888, "png", {}) << "carries no recipe";
    QTest::newRow("bmp, 24-bit")          << written(QImage::Format_RGB888, "bmp", {}) << "carries no recipe";
    QTest::newRow("bmp, 32-bit")          << wide
                                          << "cannot read: not a BMP picture of 24-bit uncompressed pixels";
    QTest::newRow("jpeg")                 << written(QImage::Format_RGB888, "jpeg", {})
                                          << "cannot read: not a PNG, BMP, PPM or PGM picture";
    // clang-format on
}

// Pictures from other programs, and those earlier versions wrote through
// Qt, are read as Qt's own reader reads them.
void tst_Recipe::filesOfOtherWriters()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    // The writer's result is not looked at in the rows, so a format that Qt cannot write here
    // would arrive as an empty array. This tells that apart from a wrong answer of the program.
    QVERIFY(!file.isEmpty());
    const QString path = m_folder.filePath("other");
    QVERIFY(writeAll(path, file));
    const Run run = runProgram({ "--verify", "other" }, m_folder.path());
    QVERIFY2(run.out.startsWith("other: " + line.toUtf8()), run.out.constData());
    QCOMPARE(run.exitCode, line.startsWith("matches") ? 0 : 1);
}

// No GUI application is started, so the tests need no display; QImage and its writers work without
// one.
QTEST_GUILESS_MAIN(tst_Recipe)
#include "tst_recipe.moc"
