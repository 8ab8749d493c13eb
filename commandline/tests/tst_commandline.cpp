// SPDX-License-Identifier: MIT
// The command line: its options, its output files and targets, and which
// arguments mean it at all. Its code opens no window, and this test links no
// widgets: the program itself is run as a shell runs it.

#include "commandline.h"
#include "memorysurface.h"
#include "picturebytes.h"
#include "programrun.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Mode)

namespace {

// The arguments as the program gets them, its name first.
std::vector<std::string> argumentBytes(const QStringList &arguments)
{
    std::vector<std::string> bytes{ "vellumor" };
    for (const QString &argument : arguments)
        bytes.push_back(argument.toStdString());
    return bytes;
}

CommandLine parsed(const QStringList &arguments)
{
    const std::vector<std::string> bytes = argumentBytes(arguments);
    return parseCommandLine(Arguments(bytes.begin(), bytes.end()));
}

// Whether this machine lets the test mount a small file system of its own.
bool canMountFileSystems()
{
    const QTemporaryDir folder;
    return runProcess("/bin/sh",
                      { "-c", "mkdir s && mount -t tmpfs -o size=64k tmpfs s && umount s" },
                      folder.path())
                   .exitCode
            == 0;
}

// Whether the temporary folder's file system makes files without a name
// (O_TMPFILE), which a save names once they are written; FUSE file systems,
// for one, do not, and a save there writes a named file and renames it.
bool makesUnnamedFiles()
{
    const QTemporaryDir folder;
    const int file =
            ::open(QFile::encodeName(folder.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (file < 0)
        return false;
    ::close(file);
    return true;
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void parse_data();
    void parse();
    void badArguments_data();
    void badArguments();
    void renderToFile_data();
    void renderToFile();
    void renderToStandardOutput();
    void severalOutputs();
    void optionsTable();
    void pipesInTheFormatNamed_data();
    void pipesInTheFormatNamed();
    void outputTargets_data();
    void outputTargets();
    void outsideBytesQuoted_data();
    void outsideBytesQuoted();
    void chooseMode_data();
    void chooseMode();
    void helpAndVersion();

private:
    QTemporaryDir m_folder;
};

void tst_CommandLine::init()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(emptyFolder(m_folder.path()));
}

void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("output");
    // clang-format off
    QTest::newRow("one")                  << QStringList{ "--shade", "20", "--output", "a.png" } << "--shade 20" << "a.png";
    QTest::newRow("colour, then kept")    << QStringList{ "--shade", "0:255,0,0", "--shade=255", "--output=-" }
                                          << "--shade 0:255,0,0 --shade 255" << "-";
    QTest::newRow("colour changes twice") << QStringList{ "--shade", "5", "--shade", "6:1,2,3", "--shade", "007:0,0,0",
                                                          "--output", "b.ppm" }
                                          << "--shade 5 --shade 6:1,2,3 --shade 7:0,0,0" << "b.ppm";
    QTest::newRow("output first")         << QStringList{ "--output", "c.bmp", "--shade", "1" } << "--shade 1" << "c.bmp";
    QTest::newRow("equal ones fold")      << QStringList{ "--shade", "20", "--shade", "20x2", "--shade", "20:200,180,80",
                                                          "--output", "d.png" }
                                          << "--shade 20x4" << "d.png";
    QTest::newRow("repeat and colour")    << QStringList{ "--shade", "40x3:255,0,0", "--output", "e.png" }
                                          << "--shade 40x3:255,0,0" << "e.png";
    // clang-format on
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, recipe);
    QFETCH(QString, output);
    const CommandLine commandLine = parsed(arguments);
    QCOMPARE(commandLine.error, std::string());
    QCOMPARE(commandLine.action, CommandLine::Action::Render);
    QCOMPARE(commandLine.outputs.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(commandLine.outputs.front().recipe.text()), recipe);
    QCOMPARE(QString::fromStdString(commandLine.outputs.front().name), output);
}

void tst_CommandLine::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString out = "--output";
    // clang-format off
    QTest::newRow("roughness 256")                   << QStringList{ "--shade", "256", out, "a.png" } << "0 to 255";
    QTest::newRow("negative")                        << QStringList{ "--shade", "-5", out, "a.png" } << "R:r,g,b";
    QTest::newRow("not a number")                    << QStringList{ "--shade", "x", out, "a.png" } << "R:r,g,b";
    QTest::newRow("huge")                            << QStringList{ "--shade", "99999999999", out, "a.png" } << "0 to 255";
    QTest::newRow("empty")                           << QStringList{ "--shade", "", out, "a.png" } << "R:r,g,b";
    QTest::newRow("two colour parts")                << QStringList{ "--shade", "20:1,2", out, "a.png" } << "R:r,g,b";
    QTest::newRow("colour part 256")                 << QStringList{ "--shade", "20:1,256,3", out, "a.png" } << "colour part";
    QTest::newRow("spaces")                          << QStringList{ "--shade", "20: 1,2,3", out, "a.png" } << "R:r,g,b";
    QTest::newRow("no shade")                        << QStringList{ out, "a.png" } << "--output needs";
    QTest::newRow("no output")                       << QStringList{ "--shade", "20" } << "--shade needs";
    QTest::newRow("shade without value")             << QStringList{ out, "a.png", "--shade" } << "shade";
    QTest::newRow("output before any shade")         << QStringList{ out, "a.png", "--shade", "1", out, "b.png" }
                                                     << "--output 'a.png' comes before any --shade";
    QTest::newRow("shade after the last output")     << QStringList{ "--shade", "1", out, "a.png", out, "b.png", "--shade", "2" }
                                                     << "a --shade comes after the last --output";
    QTest::newRow("unknown option")                  << QStringList{ "--bogus" } << "bogus";
    QTest::newRow("jpg")                             << QStringList{ "--shade", "1", out, "a.jpg" } << "unsupported format '.jpg': use .png, .bmp, .ppm or .pgm";
    QTest::newRow("gif, upper case")                 << QStringList{ "--shade", "1", out, "A.GIF" } << "unsupported format '.GIF'";
    QTest::newRow("PGM in colour")                   << QStringList{ "--shade", "1", out, "a.pgm" }
                                                     << "--output 'a.pgm': a PGM picture holds grey alone, and this one is in colour 200,180,80";
    QTest::newRow("jpg to standard output")          << QStringList{ "--shade", "1", out, "jpg:-" }
                                                     << "unsupported format 'jpg:-': use png:-, bmp:-, ppm:- or pgm:-";
    QTest::newRow("Qt's option on the command line") << QStringList{ "-platform", "offscreen", "--shade", "1", out, "a.png" } << "unknown option '-platform'";
    QTest::newRow("stray argument")                  << QStringList{ "--shade", "1", out, "a.png", "b" } << "'b'";
    QTest::newRow("repeat 0")                        << QStringList{ "--shade", "1x0", out, "a.png" } << "1 to 999999999";
    QTest::newRow("repeat too large")                << QStringList{ "--shade", "1x1000000000", out, "a.png" } << "1 to 999999999";
    QTest::newRow("repeat not a number")             << QStringList{ "--shade", "1xx", out, "a.png" } << "RxN:r,g,b";
    QTest::newRow("verify without files")            << QStringList{ "--verify" } << "at least one FILE";
    QTest::newRow("verify and shade")                << QStringList{ "--verify", "a.png", "--shade", "1" } << "no other option";
    QTest::newRow("recipe and shade")                << QStringList{ "--recipe", "a.png", "--shade", "1" } << "--recipe takes picture files and no other option";
    QTest::newRow("recipe without files")            << QStringList{ "--recipe" } << "--recipe needs at least one FILE";
    QTest::newRow("a value for a flag")              << QStringList{ "--verify=a.png" } << "the option '--verify' takes no value";
    QTest::newRow("no value")                        << QStringList{ "--shade", "1", "--output" } << "the option '--output' needs a value";
    QTest::newRow("one file twice")                  << QStringList{ "--shade", "1", out, "a.png", "--shade", "2", out, "a.png" }
                                                     << "--output 'a.png' is named twice";
    QTest::newRow("many unknown options")            << QStringList{ "--shade", "1", "--x", "--y", "--z", out, "a.png" }
                                                     << "unknown option '--x' (and 2 more)";
    // clang-format on
}

void tst_CommandLine::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine commandLine = parsed(arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::Fail);
    QVERIFY2(QString::fromStdString(commandLine.error).contains(error), commandLine.error.c_str());

    // The real program: exit status 2, one line on stderr, nothing written.
    const Run run = runProgram(arguments, m_folder.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("vellumor: "), run.err.constData());
    QVERIFY2(run.err.contains("usage: vellumor --shade R[xN][:r,g,b]"), run.err.constData());
    QVERIFY(entries(m_folder.path()).isEmpty());
}

void tst_CommandLine::renderToFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "out.png" << QByteArray("png");
    QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp");
    QTest::newRow("ppm") << "out.ppm" << QByteArray("ppm");
    QTest::newRow("upper case") << "OUT.PPM" << QByteArray("ppm");
    QTest::newRow("no extension: png") << "out" << QByteArray("png");
}

void tst_CommandLine::renderToFile()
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

void tst_CommandLine::renderToStandardOutput()
{
    const Run run = runProgram({ "--shade", "0:255,255,255", "--output", "-" }, m_folder.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(entries(m_folder.path()).isEmpty());
    shading::NoiseGenerator noise;
    MemorySurface surface;
    shading::shadeArea(noise, 0, { 255, 255, 255 }, surface);
    QCOMPARE(bgrBytes(QImage::fromData(run.out, "PNG")), surface.bytes);
}

// Each --output writes the picture after the shadings before it, as a run
// of its own would, with its own recipe.
void tst_CommandLine::severalOutputs()
{
    const QString folder = m_folder.path();
    const Run run = runProgram({ "--shade", "20", "--output", "a.png", "--shade", "30:1,2,3",
                                 "--output", "b.ppm", "--output", "bmp:-" },
                               folder);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(fileBytes(m_folder.filePath("a.png")), commandLineFile({ "20" }, "a.png"));
    QCOMPARE(fileBytes(m_folder.filePath("b.ppm")), commandLineFile({ "20", "30:1,2,3" }, "b.ppm"));
    QCOMPARE(run.out, commandLineFile({ "20", "30:1,2,3" }, "b.bmp"));
    QCOMPARE(runProgram({ "--recipe", "a.png" }, folder).out,
             QByteArray("vellumor --shade 20 --output a.png\n"));
    QCOMPARE(runProgram({ "--recipe", "b.ppm" }, folder).out,
             QByteArray("vellumor --shade 20 --shade 30:1,2,3 --output b.ppm\n"));
    // Several, a line each; a name with a dash after "--", standard input as "-".
    QVERIFY(QFile::copy(m_folder.filePath("a.png"), m_folder.filePath("-a.png")));
    QCOMPARE(runProgram({ "--recipe", "b.ppm", "--", "-a.png" }, folder).out,
             QByteArray("vellumor --shade 20 --shade 30:1,2,3 --output b.ppm\n"
                        "vellumor --shade 20 --output ./-a.png\n"));
    const Run piped = runScript("exec \"$0\" --recipe - < b.ppm", folder);
    QCOMPARE(piped.out, QByteArray("vellumor --shade 20 --shade 30:1,2,3 --output png:-\n"));
    const Run verified = runScript("exec \"$0\" --verify -- - -a.png < b.ppm", folder);
    QCOMPARE(verified.out, QByteArray("-: matches (2 shadings)\n-a.png: matches (1 shading)\n"));
}

// The one table of options is what the help lists and the shell completes.
void tst_CommandLine::optionsTable()
{
    const QString help = QString::fromStdString(commandLineHelp());
    QStringList names;
    for (const CommandLineOption &option : commandLineOptions()) {
        const QString name = QString::fromUtf8(option.name.data(), qsizetype(option.name.size()));
        names << name;
        if (!option.alias.empty())
            names << QString::fromUtf8(option.alias.data(), qsizetype(option.alias.size()));
        QString entry = "  "
                + (option.alias.empty()
                           ? QString()
                           : QString::fromUtf8(option.alias.data(), qsizetype(option.alias.size()))
                                   + ", ")
                + name;
        QVERIFY2(help.contains("\n" + entry + " "), qPrintable(entry));
    }
    names.sort();
    // Each shell's completion knows the options of the table, and no other.
    // A script's code, its comments left out.
    const auto read = [](const QString &file) {
        QFile completion(QStringLiteral(COMPLETIONS) + '/' + file);
        if (!completion.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(completion.readAll())
                .remove(QRegularExpression("^\\s*#.*$", QRegularExpression::MultilineOption));
    };
    const auto sorted = [](QStringList words) {
        words.removeDuplicates();
        words.sort();
        return words;
    };
    QStringList bash, zsh, fish;
    const QString bashScript = read("vellumor");
    const QRegularExpressionMatch words =
            QRegularExpression("compgen -W '(--[^']*)'").match(bashScript);
    QVERIFY(words.hasMatch());
    bash = words.captured(1).split(u' ') << "-h"; // -h stands with --help, where its value ends
    QVERIFY(bashScript.contains("-h | --help"));
    // zsh: the options _arguments is given, with one dash or two.
    for (const QRegularExpressionMatch &match :
         QRegularExpression(R"((--?[a-z]+)(=?\[|[,}]))").globalMatch(read("_vellumor")))
        zsh << match.captured(1);
    // fish: its complete commands' -l long and -s short.
    for (const QString &line : read("vellumor.fish").split(u'\n'))
        if (line.startsWith("complete "))
            for (const QRegularExpressionMatch &match :
                 QRegularExpression(R"(\s-([ls]) ([a-z]+))").globalMatch(line))
                fish << (match.captured(1) == "l" ? "--" : "-") + match.captured(2);
    QCOMPARE(sorted(bash), names);
    QCOMPARE(sorted(zsh), names);
    QCOMPARE(sorted(fish), names);

    // And the formats of the table of formats: every one after --output,
    // those that keep the recipe where a picture is read.
    QStringList every, recipes;
    for (const picturefile::FormatFacts &facts : picturefile::FormatTable) {
        const QString name =
                QString::fromUtf8(facts.extension.data(), qsizetype(facts.extension.size())).mid(1);
        every << name;
        if (facts.keepsRecipe)
            recipes << name;
    }
    const QSet<QString> expected{ sorted(every).join(u' '), sorted(recipes).join(u' ') };
    const auto listsIn = [&](const QString &script, const QString &pattern,
                             const QString &separator) {
        QSet<QString> lists;
        for (const QRegularExpressionMatch &match :
             QRegularExpression(pattern).globalMatch(script)) {
            lists.insert(sorted(match.captured(1).split(separator, Qt::SkipEmptyParts)).join(u' '));
        }
        return lists;
    };
    // bash spells each letter in both cases: "[pP][nN][gG]".
    const auto bashLetters = [](QString script) {
        return script.replace(QRegularExpression(R"(\[(.)(?i:\1)\])"), "\\1");
    };
    QCOMPARE(listsIn(bashLetters(bashScript), R"(@\(([^)]*)\))", "|"), expected);
    QCOMPARE(listsIn(read("_vellumor"), R"('([a-z|]+)')", "|"), expected);
    QCOMPARE(listsIn(read("vellumor.fish"), R"(__vellumor_pictures ([a-z ]+)\))", " "), expected);
}

void tst_CommandLine::pipesInTheFormatNamed_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("file"); // written with the same bytes
    // clang-format off
    QTest::newRow("png:-") << "png:-" << "x.png";
    QTest::newRow("bmp:-") << "bmp:-" << "x.bmp";
    QTest::newRow("ppm:-") << "ppm:-" << "x.ppm";
    QTest::newRow("PPM:-") << "PPM:-" << "x.ppm";
    QTest::newRow("pgm:-") << "pgm:-" << "x.pgm";
    // clang-format on
}

// Standard output takes the format named before "-", byte for byte the
// file of that format; netpbm reads the PPM and the PNG streams as the same
// picture, and the PGM as each of the PPM's channels. (The picture is grey,
// for the PGM.)
void tst_CommandLine::pipesInTheFormatNamed()
{
    QFETCH(QString, output);
    QFETCH(QString, file);
    const QString folder = m_folder.path();
    const Run piped =
            runProgram({ "--shade", "20", "--shade", "7:9,9,9", "--output", output }, folder);
    QCOMPARE(piped.exitCode, 0);
    QVERIFY(piped.err.isEmpty());
    QVERIFY(entries(folder).isEmpty());
    QCOMPARE(piped.out, commandLineFile({ "20", "7:9,9,9" }, file));
    QString netpbm;
    if (file == "x.ppm")
        netpbm = "\"$0\" $P ppm:- | pnmtopng > a.png && \"$0\" $P png:- | pngtopnm | ppmtoppm > "
                 "b.ppm"
                 " && pngtopnm a.png | ppmtoppm | cmp - b.ppm";
    else if (file == "x.pgm")
        netpbm = "\"$0\" $P pgm:- | pamtopnm > grey.pgm && for c in 0 1 2; do"
                 " \"$0\" $P ppm:- | pamchannel -infile=- $c | pamtopnm -assume | cmp - grey.pgm"
                 " || exit 1; done";
    else
        return;
    const Run run = runScript("P='--shade 20 --shade 7:9,9,9 --output'; " + netpbm, folder);
    QVERIFY2(run.exitCode == 0, run.err.constData());
}

void tst_CommandLine::outputTargets_data()
{
    // Each row is a shell script run in an empty folder, with $0 the program
    // and $P standing for "--shade 20 --output"; the file `written` must then
    // hold the command line's PNG, and `check` must succeed.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // the one line on standard error; empty: none
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("check");
    const QString name255 = QString(251, u'n') + ".png";
    // clang-format off
    QTest::newRow("new name")             << "\"$0\" $P new.png" << 0 << "" << "new.png" << "test \"$(ls -A)\" = new.png";
    QTest::newRow("existing file")        << "printf old > x.png; chmod 640 x.png; \"$0\" $P x.png" << 0 << "" << "x.png"
                                          << "test \"$(stat -c %a x.png)\" = 640 && test \"$(ls -A)\" = x.png";
    QTest::newRow("symbolic link")        << "printf old > t.png; ln -s t.png l.png; \"$0\" $P l.png" << 0 << "" << "t.png" << "test -L l.png";
    QTest::newRow("FIFO with a reader")   << "mkfifo f; cat f > got.png & \"$0\" $P f; s=$?; wait; exit $s" << 0 << "" << "got.png" << "test -p f";
    QTest::newRow("descriptor, a pipe")   << "\"$0\" $P /proc/self/fd/1 | cat > got.png" << 0 << "" << "got.png" << "true";
    QTest::newRow("standard output")      << "\"$0\" $P - > got.png" << 0 << "" << "got.png" << "true";
    QTest::newRow("255-byte name")        << "printf old > " + name255 + "; \"$0\" $P " + name255 << 0 << "" << name255
                                          << "test \"$(ls -A)\" = " + name255;
    QTest::newRow("name not UTF-8")       << "\"$0\" $P \"$(printf 'bad\\377.png')\"" << 0 << "" << "got.png"
                                          << "test -f \"$(printf 'bad\\377.png')\" && test \"$(ls -A | wc -l)\" = 1"
                                             " && mv \"$(printf 'bad\\377.png')\" got.png";
    QTest::newRow("folder")               << "mkdir d; \"$0\" $P d" << 1 << "vellumor: cannot write d: Is a directory" << ""
                                          << "test -z \"$(ls -A d)\"";
    QTest::newRow("missing folder")       << "\"$0\" $P m/x.png" << 1 << "vellumor: cannot write m/x.png: No such file or directory"
                                          << "" << "test -z \"$(ls -A)\"";
    QTest::newRow("name too long")        << "\"$0\" $P n" + name255 << 1 << "File name too long" << "" << "test -z \"$(ls -A)\"";
    QTest::newRow("jpg")                  << "\"$0\" $P x.jpg" << 2 << "unsupported format '.jpg': use .png, .bmp, .ppm or .pgm" << ""
                                          << "test -z \"$(ls -A)\"";
    QTest::newRow("broken pipe")          << "{ \"$0\" $P -; echo $? > s; } | true; exit $(cat s)" << 1
                                          << "vellumor: cannot write standard output: Broken pipe" << "" << "true";
    // A save interrupted part way leaves the old file whole and nothing
    // beside it, whether the new file has a name while it is written (where
    // the file system cannot do without) or not: $I interrupts at a call,
    // and the shell says how the program ended.
    // clang-format off
    QTest::newRow("SIGINT while written")   << "printf old > x.png; VELLUMOR_RAISE=fsync:2 $I \"$0\" $P x.png" << 130 << "" << ""
                                            << "test \"$(cat x.png)\" = old && test \"$(ls -A)\" = x.png";
    QTest::newRow("SIGHUP before rename")   << "printf old > x.png; VELLUMOR_RAISE=rename:1 $I \"$0\" $P x.png" << 129 << "Hangup" << ""
                                            << "test \"$(cat x.png)\" = old && test \"$(ls -A)\" = x.png";
    QTest::newRow("new file interrupted")   << "VELLUMOR_RAISE=fsync:15 $I \"$0\" $P new.png" << 143 << "Terminated" << "" << "test -z \"$(ls -A)\"";
    QTest::newRow("named, SIGTERM written") << "printf old > x.png; VELLUMOR_NO_TMPFILE=1 VELLUMOR_RAISE=fsync:15 $I \"$0\" $P x.png"
                                            << 143 << "Terminated" << "" << "test \"$(cat x.png)\" = old && test \"$(ls -A)\" = x.png";
    QTest::newRow("named, SIGINT renaming") << "printf old > x.png; VELLUMOR_NO_TMPFILE=1 VELLUMOR_RAISE=rename:2 $I \"$0\" $P x.png"
                                            << 130 << "" << "" << "test \"$(cat x.png)\" = old && test \"$(ls -A)\" = x.png";
    QTest::newRow("named, not interrupted") << "printf old > x.png; VELLUMOR_NO_TMPFILE=1 $I \"$0\" $P x.png" << 0 << "" << "x.png"
                                            << "test \"$(ls -A)\" = x.png";
    // Past a file-size limit the write fails, said as such: the old file is
    // kept, and nothing is left beside it.
    QTest::newRow("file-size limit")        << "printf old > x.png; (ulimit -f 40; exec \"$0\" $P x.png)" << 1
                                            << "vellumor: cannot write x.png: File too large" << ""
                                            << "test \"$(cat x.png)\" = old && test \"$(ls -A)\" = x.png";
    QTest::newRow("file-size limit, new")   << "(ulimit -f 40; exec \"$0\" $P new.png)" << 1
                                            << "vellumor: cannot write new.png: File too large" << "" << "test -z \"$(ls -A)\"";
    // One file under two names would keep the last picture alone.
    QTest::newRow("one file, two names")    << "printf old > a.png; ln a.png b.png; \"$0\" --shade 1 --output a.png --shade 2 --output b.png"
                                            << 2 << "--output 'b.png' names the same file as 'a.png'" << ""
                                            << "test \"$(cat a.png)\" = old";
    // A picture is not poured into a terminal; a file named there is written.
    const QString onTerminal = "/usr/bin/python3 -c 'import os, subprocess, sys; _, t = os.openpty();"
                               " sys.exit(subprocess.call(sys.argv[1:], stdout=t))' \"$0\" --shade 20 --output ";
    QTest::newRow("terminal, png:-")        << onTerminal + "png:-" << 2 << "vellumor: standard output is a terminal" << "" << "true";
    QTest::newRow("terminal, -")            << onTerminal + "-" << 2 << "vellumor: standard output is a terminal" << "" << "true";
    QTest::newRow("terminal, a file named") << onTerminal + "got.png" << 0 << "" << "got.png" << "true";
    // A signal the user has the program ignore (nohup) is ignored.
    QTest::newRow("SIGHUP ignored")         << "trap '' HUP; printf old > x.png; VELLUMOR_RAISE=rename:1 $I \"$0\" $P x.png" << 0 << ""
                                            << "x.png" << "test \"$(ls -A)\" = x.png";
    // clang-format on
    if (makesUnnamedFiles())
        QTest::newRow("SIGTERM while named")
                << "printf old > x.png; VELLUMOR_RAISE=linkat:15 $I \"$0\" $P x.png" << 143
                << "Terminated"
                << ""
                << "test \"$(cat x.png)\" = old && test \"$(ls -A)\" = x.png";
    else
        qInfo("the row of a save interrupted as it names its file is left out: the temporary "
              "folder's file system makes no file without a name");
    if (closedStandardOutputStaysClosed())
        QTest::newRow("closed standard output")
                << "\"$0\" $P - >&-" << 1
                << "vellumor: cannot write standard output: Bad file descriptor"
                << ""
                << "true";
    else
        qInfo("the row of a closed standard output is left out: a program started here finds "
              "it open");
    // The rows below need the powers of root, in the temporary folder: to
    // make a device node there and write it, and to run as another user who
    // sees it. Asked of the system, not of the user id, which is 0 in a
    // build's user namespace too, where they are not given; and a file
    // system mounted as FUSE's are (no devices, no other users) gives them
    // to nobody.
    const int powers = QProcess::execute(
            "/bin/sh",
            { "-c",
              "exec 2> /dev/null; d=$(mktemp -d) && trap 'rm -rf \"$d\"' EXIT && chmod 755 \"$d\""
              " && mknod \"$d/n\" c 1 3 && : > \"$d/n\""
              " && setpriv --reuid=nobody --regid=nogroup --clear-groups test -e \"$d/n\"" });
    if (powers != 0) {
        qInfo("the rows that need root's powers are left out: a device node cannot be made and "
              "written in the temporary folder, or another user's id taken there");
        return;
    }
    // Devices and a full file system of the test's own, in its folder.
    // clang-format off
    QTest::newRow("device")               << "mknod null c 1 3; \"$0\" $P null" << 0 << "" << "" << "test -c null";
    QTest::newRow("full device")          << "mknod full c 1 7; \"$0\" $P full" << 1
                                          << "vellumor: cannot write full: No space left on device" << "" << "test -c full";
    // A file the user may write in a folder they may not: written in place.
    QTest::newRow("unwritable folder")    << "chmod 755 .; mkdir ro; printf old > ro/x.png; chown nobody ro/x.png; chmod 555 ro;"
                                             " setpriv --reuid=nobody --regid=nogroup --clear-groups \"$0\" $P ro/x.png"
                                          << 0 << "" << "ro/x.png" << "test \"$(ls -A ro)\" = x.png && chmod 755 ro";
    // One of another owner that all may write, in a sticky folder such as
    // /tmp: it cannot be replaced, so it is written in place, as cp does.
    QTest::newRow("sticky folder")        << "chmod 755 .; mkdir -m 1777 t; printf old > t/x.png; chmod 666 t/x.png;"
                                             " setpriv --reuid=nobody --regid=nogroup --clear-groups \"$0\" $P t/x.png"
                                          << 0 << "" << "t/x.png"
                                          << "test \"$(ls -A t)\" = x.png && test \"$(stat -c %U:%a t/x.png)\" = root:666";
    // A link another user planted in a folder all may write, such as /tmp,
    // is not followed: the file it names, root's own, is untouched. The
    // user's own links there, and the folder owner's, are followed.
    const QString planted = "chmod 755 .; mkdir -m 1777 s; mkdir -m 700 secret; printf old > secret/f;"
                            " setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s ../secret/f s/out.png; ";
    QTest::newRow("another's link, sticky") << planted + "\"$0\" $P s/out.png" << 1
                                            << "vellumor: cannot write s/out.png: a symbolic link of another user" << ""
                                            << "test \"$(cat secret/f)\" = old && test -L s/out.png";
    QTest::newRow("another's folder link")  << planted + "setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s ../secret s/in;"
                                               " \"$0\" $P s/in/new.png" << 1
                                            << "vellumor: cannot write s/in/new.png: a symbolic link of another user" << ""
                                            << "test \"$(ls -A secret)\" = f";
    QTest::newRow("own link, sticky")       << planted + "ln -s ../secret/f s/mine.png; \"$0\" $P s/mine.png" << 0 << ""
                                            << "secret/f" << "test -L s/mine.png && test \"$(ls -A s | wc -l)\" = 2";
    QTest::newRow("another's, own folder")  << "chmod 755 .; mkdir -m 1777 s; chown nobody s; printf old > t.png;"
                                               " setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s ../t.png s/l.png;"
                                               " \"$0\" $P s/l.png" << 0 << "" << "t.png" << "test -L s/l.png";
    // clang-format on
    if (!canMountFileSystems())
        return;
    // clang-format off
    QTest::newRow("full file system")     << "mkdir s && mount -t tmpfs -o size=64k tmpfs s || exit 99; printf old > s/x.png;"
                                             " \"$0\" $P s/x.png; r=$?; ls -A s > list; cat s/x.png > kept; umount s; exit $r"
                                          << 1 << "vellumor: cannot write s/x.png: No space left on device" << ""
                                          << "test \"$(cat list)\" = x.png && test \"$(cat kept)\" = old";
    // clang-format on
}

void tst_CommandLine::outputTargets()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QFETCH(QString, written);
    QFETCH(QString, check);
    const QString folder = m_folder.path();
    // $I: the program with some of its system calls stood in for (interrupting.cpp).
    const QString interrupting =
            QString("I='env LD_PRELOAD=%1 ASAN_OPTIONS=verify_asan_link_order=0:%2'; ")
                    .arg(INTERRUPTING, qEnvironmentVariable("ASAN_OPTIONS"));
    const Run run = runScript(interrupting + "P='--shade 20 --output'; " + script, folder);
    QCOMPARE(run.exitCode, exitCode);
    if (error.isEmpty()) {
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    } else {
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(error.toUtf8()), run.err.constData());
    }
    QCOMPARE(runScript(check, folder).exitCode, 0);
    if (!written.isEmpty())
        QCOMPARE(fileBytes(m_folder.filePath(written)), commandLineFile({ "20" }, "expected.png"));
    QVERIFY(!QDir(folder).entryList({ ".vellumor-*" }, QDir::Hidden | QDir::Files).size());
}

void tst_CommandLine::outsideBytesQuoted_data()
{
    // Each row is a shell script in which $W is a word that would set the
    // terminal's title and clear it, with a line break and a byte that is no
    // UTF-8: every message that carries it says it quoted, on one line.
    QTest::addColumn<QString>("script");
    // clang-format off
    QTest::newRow("one-dash option")       << "\"$0\" \"-$W\"";
    QTest::newRow("two pictures")          << "\"$0\" a \"$W\"";
    QTest::newRow("unknown option")        << "\"$0\" --shade 1 \"--$W\" --x --output x.png";
    QTest::newRow("unknown, with =")       << "\"$0\" --shade=1 --output=x.png \"--$W=1\"";
    QTest::newRow("extension")             << "\"$0\" --shade 1 --output \"x.$W\"";
    QTest::newRow("format of - ")          << "\"$0\" --shade 1 --output \"$W:-\"";
    QTest::newRow("missing folder")        << "\"$0\" --shade 1 --output \"nodir/$W.png\"";
    QTest::newRow("PGM in colour")         << "\"$0\" --shade 1:1,2,3 --output \"$W.pgm\"";
    QTest::newRow("named twice")           << "\"$0\" --shade 1 --output \"$W.png\" --shade 2 --output \"$W.png\"";
    QTest::newRow("stray argument")        << "\"$0\" --shade 1 --output x.png \"$W\"";
    QTest::newRow("shade value")           << "\"$0\" --shade \"$W\" --output x.png";
    QTest::newRow("recipe of a file")      << "\"$0\" --recipe \"$W\"";
    QTest::newRow("verify a file")         << "\"$0\" --verify \"$W\"";
    QTest::newRow("Qt's option's value")   << "\"$0\" -platform \"$W\"";
    QTest::newRow("display")               << "DISPLAY=\"$W\" \"$0\"";
    // clang-format on
}

void tst_CommandLine::outsideBytesQuoted()
{
    QFETCH(QString, script);
    const Run run = runScript("W=$(printf '\\033]0;PWNED\\007\\033[2J\\n\\377!'); " + script,
                              m_folder.path());
    QVERIFY(run.exitCode > 0);
    const QByteArray said = run.out + run.err;
    QVERIFY2(said.count('\n') == 1 && said.endsWith('\n'), said.constData());
    QVERIFY2(said.contains("PWNED"), said.constData()); // the word is said, quoted
    for (const char c : said.chopped(1))
        QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, said.constData());
    QVERIFY2(QString::fromUtf8(said).toUtf8() == said, said.constData()); // UTF-8 throughout
}

void tst_CommandLine::chooseMode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("error");
    // For the windows: Qt's arguments, the picture, and the platform and
    // display Qt was given.
    QTest::addColumn<QString>("windows");
    // clang-format off
    QTest::newRow("none")                 << QStringList{} << Mode::Windows << "" << "vellumor; no picture";
    QTest::newRow("a bare --")            << QStringList{ "--" } << Mode::Windows << "" << "vellumor; no picture";
    QTest::newRow("Qt's options")         << QStringList{ "-platform", "xcb", "-style=fusion", "--session", "1_2", "-reverse",
                                                          "-display", ":3", "-qwindowgeometry", "300x300+0+0",
                                                          "-stylesheet", "s.qss" } << Mode::Windows << ""
                                          << "vellumor -platform xcb -style=fusion --session 1_2 -reverse -display :3 "
                                             "-qwindowgeometry 300x300+0+0 -stylesheet s.qss; no picture; platform xcb; display :3";
    QTest::newRow("ours")                 << QStringList{ "--shade", "1", "--output", "a.png" } << Mode::CommandLine << "" << "";
    QTest::newRow("ours, with =")         << QStringList{ "--output=a.png", "--shade=1" } << Mode::CommandLine << "" << "";
    QTest::newRow("help")                 << QStringList{ "-h" } << Mode::CommandLine << "" << "";
    QTest::newRow("version after Qt's")   << QStringList{ "-style", "fusion", "--version" } << Mode::CommandLine << "" << "";
    QTest::newRow("neither")              << QStringList{ "--bogus" } << Mode::Wrong << "unknown option '--bogus'" << "";
    QTest::newRow("a picture")            << QStringList{ "picture.png" } << Mode::Windows << "" << "vellumor; picture picture.png";
    QTest::newRow("a picture, Qt's too")  << QStringList{ "-style", "fusion", "picture.png", "-reverse" } << Mode::Windows << "" << "vellumor -style fusion -reverse; picture picture.png";
    QTest::newRow("Qt's before a picture") << QStringList{ "-reverse", "a.png" } << Mode::Windows << "" << "vellumor -reverse; picture a.png";
    QTest::newRow("Qt's after a picture") << QStringList{ "a.png", "--style", "fusion" } << Mode::Windows << "" << "vellumor --style fusion; picture a.png";
    QTest::newRow("a dash name after --, Qt's before") << QStringList{ "-platform", "offscreen", "--", "-dash.png" } << Mode::Windows << "" << "vellumor -platform offscreen; picture -dash.png; platform offscreen";
    QTest::newRow("a picture after --")   << QStringList{ "--", "-style" } << Mode::Windows << "" << "vellumor; picture -style";
    QTest::newRow("two pictures")         << QStringList{ "a.png", "b.png" } << Mode::Wrong
                                          << "unexpected argument 'b.png': the windows open one picture" << "";
    QTest::newRow("Qt's, without value")  << QStringList{ "-platform" } << Mode::Wrong << "the option '-platform' needs a value" << "";
    // The program's own long options with one dash, wherever they stand.
    const QString oneDash = "unknown option '%1' (the program's own options begin with two dashes: '-%1')";
    QTest::newRow("-output after ours")   << QStringList{ "--shade", "20", "-output", "x.png" } << Mode::Wrong << oneDash.arg("-output") << "";
    QTest::newRow("-output first")        << QStringList{ "-output", "x.png", "--shade", "20" } << Mode::Wrong << oneDash.arg("-output") << "";
    QTest::newRow("-shade after --output") << QStringList{ "--output", "w.png", "-shade", "20" } << Mode::Wrong << oneDash.arg("-shade") << "";
    QTest::newRow("-verify=")             << QStringList{ "-verify=a.png" } << Mode::Wrong << oneDash.arg("-verify=a.png") << "";
    QTest::newRow("-version after Qt's")  << QStringList{ "-display", ":0", "-version" } << Mode::Wrong << oneDash.arg("-version") << "";
    QTest::newRow("a name with one dash") << QStringList{ "--output", "-shade.png", "--shade", "1" } << Mode::CommandLine << "" << "";
    // clang-format on
}

void tst_CommandLine::chooseMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(Mode, mode);
    QFETCH(QString, error);
    QFETCH(QString, windows);
    std::string said;
    const std::vector<std::string> bytes = argumentBytes(arguments);
    WindowsArguments taken;
    QCOMPARE(::chooseMode(Arguments(bytes.begin(), bytes.end()), &taken, &said), mode);
    QCOMPARE(QString::fromStdString(said), error);
    if (mode == Mode::Windows) {
        const auto text = [](std::string_view view) {
            return QString::fromUtf8(view.data(), qsizetype(view.size()));
        };
        QStringList qt;
        for (std::string_view argument : taken.qt)
            qt << text(argument);
        QString what = qt.join(u' ') + "; ";
        what += taken.picture ? "picture " + text(*taken.picture) : "no picture";
        if (taken.platform)
            what += "; platform " + text(*taken.platform);
        if (taken.display)
            what += "; display " + text(*taken.display);
        QCOMPARE(what, windows);
    }
    if (mode != Mode::Wrong)
        return;
    // The real program, without a display: the argument is what it names.
    const Run run = runProgram(arguments, m_folder.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("vellumor: " + error.toUtf8()), run.err.constData());
    QVERIFY(entries(m_folder.path()).isEmpty());
}

void tst_CommandLine::helpAndVersion()
{
    const Run help = runProgram({ "--help" }, m_folder.path());
    QCOMPARE(help.exitCode, 0);
    // The whole text, as it stands in commandline/tests/data/help.txt.
    QFile golden(HELP_TEXT);
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(help.out, golden.readAll());
    QVERIFY(help.out.contains("--shade") && help.out.contains("--output"));
    QVERIFY(help.out.contains("Examples:\n  vellumor surface.png\n  vellumor --shade"));
    QVERIFY(help.out.contains("--verify") && help.out.contains("--recipe "));
    QVERIFY2(help.out.startsWith("Usage: vellumor [options]"), help.out.constData());
    const Run version = runProgram({ "--version" }, m_folder.path());
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(QRegularExpression("^vellumor \\d+\\.\\d+\\.\\d+\nCopyright \\(C\\) 2026 The vellumor "
                                "developers\nLicense MIT: <https://opensource.org/license/mit>.\n"
                                "This is free software: .*\nThere is NO WARRANTY, .*\n$")
                     .match(QString::fromUtf8(version.out))
                     .hasMatch(),
             version.out.constData());
}

QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
