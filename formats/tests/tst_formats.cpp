// SPDX-License-Identifier: MIT
// Picture files: each format written and read back, and files of other
// writers read as Qt's own reader reads them.

#include "filebytes.h"
#include "picturebytes.h"
#include "picturefile.h"
#include "qtformats.h"
#include "recipe.h"
#include "recipefile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

shading::Recipe parsed(const char *text)
{
    std::string error;
    return shading::parseRecipe(text, &error).value_or(shading::Recipe());
}

} // namespace

class tst_Formats : public QObject
{
    Q_OBJECT
private slots:
    void filesReadBack_data();
    void filesReadBack();
    void pngKinds_data();
    void pngKinds();

private:
    QTemporaryDir m_folder;
};

void tst_Formats::filesReadBack_data()
{
    QTest::addColumn<picturefile::Format>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    using picturefile::Format;
    // BMP rows are padded to four bytes: widths 10 and 1 need 2 and 1 more.
    // clang-format off
    QTest::newRow("png, 256 x 256") << Format::Png << 256 << 256;
    QTest::newRow("png, 10 x 20")   << Format::Png << 10 << 20;
    QTest::newRow("bmp, 256 x 256") << Format::Bmp << 256 << 256;
    QTest::newRow("bmp, 10 x 20")   << Format::Bmp << 10 << 20;
    QTest::newRow("bmp, 1 x 1")     << Format::Bmp << 1 << 1;
    QTest::newRow("ppm, 10 x 20")   << Format::Ppm << 10 << 20;
    // clang-format on
}

// What the program writes, it reads back to the very bytes, and so does Qt's
// own reader, which shares no code with it.
void tst_Formats::filesReadBack()
{
    QFETCH(picturefile::Format, format);
    QFETCH(int, width);
    QFETCH(int, height);
    const picturefile::Picture picture =
            topLeft(picturefile::renderPicture(parsed("--shade 60:10,200,90")), width, height);
    const QByteArray bytes = encoded(picture, format, "--shade 60:10,200,90");
    const QString path = m_folder.filePath("read-back");
    QVERIFY(writeAll(path, bytes));

    const picturefile::ReadPicture read = picturefile::read(pathBytes(path), { width, height });
    QVERIFY2(read.error.empty(), read.error.c_str());
    QCOMPARE(read.picture.width, width);
    QCOMPARE(read.picture.height, height);
    QVERIFY(read.picture == picture);
    QCOMPARE(read.recipe.has_value(), format != picturefile::Format::Bmp);
    QCOMPARE(bgrBytes(QImage::fromData(bytes)), picture.bgr);
}

void tst_Formats::pngKinds_data()
{
    QTest::addColumn<QString>("file");
    // The same 3 x 2 picture as 8-bit RGB, interlaced, with a palette, and
    // as 16-bit grey, written by another program.
    for (const char *file : { "small.png", "interlaced.png", "palette.png", "gray16.png" })
        QTest::newRow(file) << file;
}

void tst_Formats::pngKinds()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(PICTURES "/") + file;
    const picturefile::ReadPicture read = picturefile::read(pathBytes(path), { 3, 2 });
    QVERIFY2(read.error.empty(), read.error.c_str());
    QCOMPARE(read.picture.width, 3);
    QCOMPARE(read.picture.height, 2);
    QCOMPARE(read.picture.bgr, bgrBytes(QImage(path)));
    if (file != u"gray16.png")
        QVERIFY(read.picture == picturefile::read(PICTURES "/small.png", { 3, 2 }).picture);
}

QTEST_GUILESS_MAIN(tst_Formats)
#include "tst_formats.moc"
