// SPDX-License-Identifier: MIT
// The icon draws the same in Qt's SVG renderer, which Qt desktops draw the
// theme's scalable icons with, as in librsvg, which made the committed PNG
// sizes (data/icons/render.sh) and draws it on GTK desktops.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdlib>

class tst_Icon : public QObject
{
    Q_OBJECT
private slots:
    void onlyWhatEveryRendererDraws();
    void sameInQtAsInLibrsvg_data();
    void sameInQtAsInLibrsvg();
};

// Qt draws SVG Tiny: no filter, mask, clip path or pattern, which it passes
// over without a word, and librsvg draws.
void tst_Icon::onlyWhatEveryRendererDraws()
{
    QFile file(QStringLiteral(ICONS) + "/scalable/apps/org.vellumor.Vellumor.svg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList drawn{ "svg",  "defs",           "g",
                             "rect", "circle",         "ellipse",
                             "line", "polyline",       "polygon",
                             "path", "linearGradient", "radialGradient",
                             "stop", "title",          "desc" };
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = svg.name().toString();
        QVERIFY2(drawn.contains(element), qPrintable("<" + element + ">"));
        for (const char *attribute : { "filter", "mask", "clip-path" })
            QVERIFY2(!svg.attributes().hasAttribute(QLatin1String(attribute)),
                     qPrintable(QString("%1 on <%2>").arg(attribute, element)));
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
}

void tst_Icon::sameInQtAsInLibrsvg_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 32, 64, 256 })
        QTest::addRow("%d pixels", size) << size;
}

void tst_Icon::sameInQtAsInLibrsvg()
{
    QFETCH(int, size);
    const QString icons = QStringLiteral(ICONS);
    QSvgRenderer svg(icons + "/scalable/apps/org.vellumor.Vellumor.svg");
    QVERIFY(svg.isValid());
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage made = QImage(icons + QString("/%1x%1/apps/org.vellumor.Vellumor.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(made.size(), drawn.size());
    // The renderers smooth edges a little differently: alike, not identical.
    qint64 total = 0;
    int far = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y), b = made.pixel(x, y);
            const int difference =
                    std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                               std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b)) });
            total += difference;
            far += difference > 48;
        }
    const double mean = double(total) / (size * size);
    qInfo("mean difference %.2f, %d pixels far apart", mean, far);
    QVERIFY2(mean < 3 && far <= size / 4,
             qPrintable(QString("mean difference %1, %2 pixels far apart").arg(mean).arg(far)));
}

QTEST_GUILESS_MAIN(tst_Icon)

#include "tst_icon.moc"
