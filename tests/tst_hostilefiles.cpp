// SPDX-License-Identifier: MIT
// Pictures from strangers: files made to hurt, each from a good one, read by
// the real program as --verify and --recipe read them. Each gets one line
// that says what is wrong, the right exit status, and little memory; what a
// file holds never reaches the terminal as control characters; and nothing
// the program prints is lost without its exit status saying so.

#include "commandline.h"
#include "filebytes.h"
#include "picturefile.h"
#include "programrun.h"
#include "qtformats.h"
#include "recipe.h"

#include <QTest>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr char Recipe[] = "--shade 20x2 --shade 30:9,9,9";

// All the bytes of a literal, zeros included.
template<std::size_t Size>
QByteArray bytes(const char (&literal)[Size])
{
    return QByteArray(literal, Size - 1);
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[] = { char(value >> 24), char(value >> 16 & 0xff), char(value >> 8 & 0xff),
                           char(value & 0xff) };
    return QByteArray(bytes, 4);
}

// A PNG chunk, with its checksum right unless told otherwise.
QByteArray chunk(const QByteArray &type, const QByteArray &data, bool checksumRight = true)
{
    const QByteArray typed = type + data;
    const auto checksum = quint32(
            crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())));
    return bigEndian(quint32(data.size())) + typed + bigEndian(checksum + (checksumRight ? 0 : 1));
}

QByteArray zlibStream(const QByteArray &text)
{
    uLongf size = compressBound(uLong(text.size()));
    QByteArray stream(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef *>(stream.data()), &size,
             reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()));
    stream.resize(qsizetype(size));
    return stream;
}

constexpr qsizetype PngSignature = 8;
constexpr qsizetype IhdrChunk = 25;

// A PNG with `chunks` put just after its header chunk.
QByteArray withChunks(const QByteArray &png, const QByteArray &chunks)
{
    return png.left(PngSignature + IhdrChunk) + chunks + png.mid(PngSignature + IhdrChunk);
}

// A PNG that says it is `width` x `height`, and holds one small row of data.
QByteArray pngHeader(quint32 width, quint32 height, char depth, char colourType)
{
    const QByteArray header =
            bigEndian(width) + bigEndian(height) + depth + colourType + QByteArray(3, '\0');
    const QByteArray palette =
            colourType == 3 ? chunk("PLTE", QByteArray(6, '\x7f')) : QByteArray();
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + palette
            + chunk("IDAT", zlibStream(QByteArray(64, '\0'))) + chunk("IEND", {});
}

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes = bigEndian(value);
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// The peak memory of a run of the program, in KiB, as the kernel counts it.
struct MeasuredRun
{
    Run run;
    qint64 peakKiB = -1;
};

MeasuredRun measured(const QStringList &arguments, const QString &folder)
{
    // AddressSanitizer holds freed memory back to catch late uses; that is
    // not the program's.
    QProcessEnvironment environment;
    environment.insert("ASAN_OPTIONS", "quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    const QString peakFile = folder + "/peak";
    MeasuredRun result;
    result.run = runProcess("/usr/bin/time",
                            QStringList{ "-o", peakFile, "-f", "%M", VELLUMOR_BINARY } + arguments,
                            folder, environment);
    bool ok = false;
    // The last line; a line before it says when the program failed.
    result.peakKiB = fileBytes(peakFile).trimmed().split('\n').last().toLongLong(&ok);
    if (!ok)
        result.peakKiB = -1;
    return result;
}

} // namespace

class tst_HostileFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void imageDataBomb();
    void namesQuoted();
    void standardOutputChecked_data();
    void standardOutputChecked();

private:
    QTemporaryDir m_folder;
    picturefile::Picture m_picture;
    QByteArray m_png; // carries the recipe
    QByteArray m_bare; // carries none
    QByteArray m_ppm;
    qint64 m_goodPeakKiB = 0;
};

void tst_HostileFiles::initTestCase()
{
    QVERIFY(m_folder.isValid());
    std::string error;
    const std::optional<shading::Recipe> recipe = shading::parseRecipe(Recipe, &error);
    QVERIFY(recipe);
    m_picture = picturefile::renderPicture(*recipe);
    m_png = encoded(m_picture, picturefile::Format::Png, Recipe);
    m_bare = encoded(m_picture, picturefile::Format::Png);
    m_ppm = encoded(m_picture, picturefile::Format::Ppm, Recipe);
    QVERIFY(writeAll(m_folder.filePath("good.png"), m_png));
    QVERIFY(writeAll(m_folder.filePath("good.ppm"), m_ppm));
    const MeasuredRun good = measured({ "--verify", "good.png" }, m_folder.path());
    QCOMPARE(good.run.out, QByteArray("good.png: matches (3 shadings)\n"));
    QVERIFY(good.peakKiB > 0);
    m_goodPeakKiB = good.peakKiB;
}

void tst_HostileFiles::verdicts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("verdict");
    const QByteArray text = bytes("Recipe\0") + Recipe;
    const QByteArray other = bytes("Recipe\0") + "--shade 21";
    const QByteArray iend = chunk("IEND", {});
    const QByteArray hostileText = bytes("Recipe\0--shade 20\0\x1b]0;owned\x07\x1b[2J");
    // Texts other programs add, and a file of texts that unpack to a megabyte each.
    const auto texts = [](int count, const QByteArray &type, const QByteArray &text) {
        QByteArray chunks;
        for (int i = 0; i < count; ++i)
            chunks += chunk(type, "date:" + QByteArray::number(i) + bytes("\0") + text);
        return chunks;
    };
    const QByteArray date = "2027-01-03T12:00:00+00:00";
    const QByteArray megabyte = bytes("\0") + zlibStream(QByteArray(1 << 20, 'a'));
    // clang-format off
    QTest::newRow("good")                    << m_png << "matches (3 shadings)";
    QTest::newRow("PNG 89478485 x 1, 1-bit") << pngHeader(89478485, 1, 1, 3) << "cannot read: a picture of 89478485 x 1 pixels, not 256 x 256";
    QTest::newRow("PNG 89478485 x 1, RGBA")  << pngHeader(89478485, 1, 16, 6) << "cannot read: a picture of 89478485 x 1 pixels, not 256 x 256";
    QTest::newRow("PNG 1 x 89478485")        << pngHeader(1, 89478485, 8, 2) << "cannot read: a picture of 1 x 89478485 pixels, not 256 x 256";
    QTest::newRow("BMP 65536 x 65536")       << "BM" + littleEndian(0) + littleEndian(0) + littleEndian(54) + littleEndian(40)
                                                + littleEndian(65536) + littleEndian(65536) + bytes("\1\0\x18\0")
                                                + QByteArray(24, '\0')
                                             << "cannot read: a picture of 65536 x 65536 pixels, not 256 x 256";
    QTest::newRow("PPM 99999999 x 99999999") << QByteArray("P6\n99999999 99999999\n255\n") + QByteArray(100, 'x')
                                             << "cannot read: a picture of 99999999 x 99999999 pixels, not 256 x 256";
    QTest::newRow("larger than 4 MiB")       << withChunks(m_png, chunk("prIv", QByteArray(5 << 20, 'x'))) << "cannot read: larger than 4194304 bytes";
    QTest::newRow("control characters")      << withChunks(m_bare, chunk("tEXt", hostileText))
                                             << "cannot read: its recipe is wrong: --shade '20'$'\\000\\033'']0;owned'$'\\a\\033''[2J': "
                                                "not R, RxN, R:r,g,b or RxN:r,g,b";
    QTest::newRow("the same recipe twice")   << withChunks(m_png, chunk("tEXt", text)) << "matches (3 shadings)";
    QTest::newRow("two recipes, PNG")        << withChunks(m_png, chunk("tEXt", other)) << "it carries two different recipes";
    QTest::newRow("two recipes, PPM")        << QByteArray("P6\n# --shade 21\n") + m_ppm.mid(3) << "it carries two different recipes";
    QTest::newRow("iTXt")                    << withChunks(m_bare, chunk("iTXt", bytes("Recipe\0\0\0en\0\0") + Recipe))
                                             << "matches (3 shadings)";
    QTest::newRow("iTXt, compressed")        << withChunks(m_bare, chunk("iTXt", bytes("Recipe\0\1\0\0\0") + zlibStream(Recipe)))
                                             << "matches (3 shadings)";
    QTest::newRow("zTXt")                    << withChunks(m_bare, chunk("zTXt", bytes("Recipe\0\0") + zlibStream(Recipe)))
                                             << "matches (3 shadings)";
    QTest::newRow("four texts more")         << withChunks(m_png, texts(4, "tEXt", date)) << "matches (3 shadings)";
    QTest::newRow("five texts more")         << withChunks(m_png, texts(5, "tEXt", date)) << "it carries too many texts";
    QTest::newRow("texts of a megabyte")     << withChunks(m_png, texts(20, "zTXt", megabyte)) << "it carries too many texts";
    QTest::newRow("recipe's checksum wrong") << withChunks(m_bare, chunk("tEXt", other, false))
                                             << "its recipe is damaged: the checksum of its text chunk is wrong";
    QTest::newRow("zTXt that does not unpack") << withChunks(m_bare, chunk("zTXt", bytes("Recipe\0\0") + zlibStream(Recipe).chopped(4)))
                                             << "its recipe is damaged: its compressed text does not unpack";
    QTest::newRow("PNG without its end")     << m_png.chopped(iend.size()) << "cannot read: the PNG picture is cut short";
    QTest::newRow("PNG, bytes after its end") << m_png + "abc" << "cannot read: 3 bytes follow the end of the picture";
    QTest::newRow("PPM, bytes after its end") << m_ppm + "\n" << "cannot read: 1 byte follows the end of the picture";
    QTest::newRow("PPM cut short")           << m_ppm.chopped(1) << "cannot read: the PPM picture is cut short";
    // clang-format on
}

// Every hostile file gets its one line and status, at little more memory
// than a good file takes, and no control character reaches the terminal.
void tst_HostileFiles::verdicts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, verdict);
    QVERIFY(writeAll(m_folder.filePath("f"), file));
    const MeasuredRun verified = measured({ "--verify", "f" }, m_folder.path());
    QCOMPARE(QString::fromUtf8(verified.run.out), "f: " + verdict + '\n');
    const bool matches = verdict.startsWith("matches");
    QCOMPARE(verified.run.exitCode, matches ? 0 : 1);
    constexpr qint64 MostMoreKiB = 8 << 10;
    QVERIFY2(verified.peakKiB > 0 && verified.peakKiB < m_goodPeakKiB + MostMoreKiB,
             qPrintable(QString("%1 KiB, against %2 KiB for a good file")
                                .arg(verified.peakKiB)
                                .arg(m_goodPeakKiB)));

    // --recipe says the same, on standard error.
    const Run asked = runProgram({ "--recipe", "f" }, m_folder.path());
    QCOMPARE(asked.exitCode, matches ? 0 : 1);
    if (matches)
        QCOMPARE(asked.out, QByteArray("vellumor ") + Recipe + " --output f\n");
    else
        QCOMPARE(QString::fromUtf8(asked.err), "vellumor: f: " + verdict + '\n');
}

// A PNG whose image data goes on for 256 MiB after its last row, in 256 KiB:
// the reader stops at the picture's end, unpacking none of the rest, and
// says so.
void tst_HostileFiles::imageDataBomb()
{
    // The picture's rows as the PNG holds them (no filter), then zeros.
    QByteArray rows;
    for (int y = 0; y < m_picture.height; ++y) {
        rows += '\0';
        for (int x = 0; x < m_picture.width; ++x) {
            const std::uint8_t *bgr = m_picture.row(y) + 3 * x;
            rows += char(bgr[2]);
            rows += char(bgr[1]);
            rows += char(bgr[0]);
        }
    }
    z_stream z = {};
    QVERIFY(deflateInit(&z, Z_BEST_COMPRESSION) == Z_OK);
    QByteArray stream;
    const QByteArray zeros(1 << 20, '\0');
    const auto pack = [&](const QByteArray &input, int flush) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
        z.avail_in = uInt(input.size());
        do {
            char out[1 << 16];
            z.next_out = reinterpret_cast<Bytef *>(out);
            z.avail_out = sizeof out;
            deflate(&z, flush);
            stream.append(out, qsizetype(sizeof out - z.avail_out));
        } while (z.avail_out == 0);
    };
    pack(rows, Z_NO_FLUSH);
    for (int i = 0; i < 256; ++i)
        pack(zeros, i == 255 ? Z_FINISH : Z_NO_FLUSH);
    deflateEnd(&z);
    const QByteArray bomb =
            m_bare.left(PngSignature + IhdrChunk) + chunk("IDAT", stream) + chunk("IEND", {});
    QVERIFY2(bomb.size() < (300 << 10), qPrintable(QString::number(bomb.size())));
    QVERIFY(writeAll(m_folder.filePath("bomb.png"), bomb));

    // Pixels it unpacks it must at least allocate room for: no more than a
    // good file's memory.
    const MeasuredRun verified = measured({ "--verify", "bomb.png" }, m_folder.path());
    QCOMPARE(verified.run.exitCode, 1);
    QVERIFY2(verified.run.out.startsWith(
                     "bomb.png: cannot read: image data follows the end of the picture ("),
             verified.run.out.constData());
    QVERIFY(verified.peakKiB > 0 && verified.peakKiB < m_goodPeakKiB + (1 << 10));
    // Stopped before the last row: what was left is the bomb, 256 MiB of zeros
    // packed into some 255 KiB.
    const QByteArray said = verified.run.out;
    const qsizetype left = said.mid(said.indexOf('(') + 1).split(' ').first().toLongLong();
    QVERIFY2(left > (200 << 10), said.constData());
}

// A name is shown quoted where a shell would need it, and the command line
// --recipe prints writes that very file again, whatever bytes name it.
void tst_HostileFiles::namesQuoted()
{
    struct Case
    {
        const char *name; // as bash reads it
        const char *shown;
    };
    // clang-format off
    const Case cases[] = {
        { "$'bad\\377.png'",        "'bad'$'\\377''.png'" },
        { "$'two\\nlines.ppm'",     "'two'$'\\n''lines.ppm'" },
        // "-" alone is standard input: the file of that name is "./-".
        { "./-",                    "./-" },
        { "\"it's \\$HOME.png\"",    "'it'\\''s $HOME.png'" },
    };
    // clang-format on
    for (const Case &c : cases) {
        const QString name = c.name;
        const QString good = name.contains(".ppm") ? "good.ppm" : "good.png";
        const auto bash = [&](const QString &script) {
            return runProcess("/bin/bash", { "-c", script, VELLUMOR_BINARY }, m_folder.path());
        };
        const QString file = "./" + name; // for cp, rm and cmp, to which "-" is no name
        const Run verified =
                bash("cp " + good + ' ' + file + " && exec \"$0\" --verify -- " + name);
        QCOMPARE(QString::fromUtf8(verified.out), c.shown + QString(": matches (3 shadings)\n"));

        const Run asked = bash("exec \"$0\" --recipe " + name);
        QCOMPARE(asked.exitCode, 0);
        const QString shownAsFile = name.startsWith('-') ? "./" + QString(c.shown) : c.shown;
        QCOMPARE(QString::fromUtf8(asked.out),
                 "vellumor " + QString(Recipe) + " --output " + shownAsFile + '\n');
        // Pasted into a shell, it writes the same bytes under the same name.
        const QString pasted = QString::fromUtf8(asked.out.mid(9).trimmed());
        const Run again = bash("rm " + file + " && \"$0\" " + pasted + " && cmp " + good + ' '
                               + file + " && rm " + file);
        QVERIFY2(again.exitCode == 0, again.err.constData());
    }
}

void tst_HostileFiles::standardOutputChecked_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QByteArray>("reason");
    const bool closedStaysClosed = closedStandardOutputStaysClosed();
    if (!closedStaysClosed)
        qInfo("the rows of a closed standard output are left out: a program started here finds "
              "it open");
    for (const char *arguments :
         { "--help", "--version", "--verify good.png", "--recipe good.png" }) {
        if (closedStaysClosed)
            QTest::addRow("%s, closed", arguments)
                    << arguments << ">&-" << QByteArray("Bad file descriptor");
        // A file that may not grow: what a full disk does to a write.
        QTest::addRow("%s, full", arguments)
                << arguments << "> out" << QByteArray("File too large");
    }
}

void tst_HostileFiles::standardOutputChecked()
{
    QFETCH(QString, arguments);
    QFETCH(QString, redirection);
    QFETCH(QByteArray, reason);
    const Run run =
            runScript("trap '' XFSZ; ulimit -f 0; exec \"$0\" " + arguments + ' ' + redirection,
                      m_folder.path());
    QCOMPARE(run.err, "vellumor: cannot write standard output: " + reason + '\n');
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(tst_HostileFiles)
#include "tst_hostilefiles.moc"
