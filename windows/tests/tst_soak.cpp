// SPDX-License-Identifier: MIT
// Many shadings in one process: memory stays put and the noise stays in step.

#include "Graph2d.h"
#include "memorysurface.h"
#include "noisesteps.h"

#include <QFile>
#include <QTest>

namespace {

constexpr int Pixels = shading::ImageSize * shading::ImageSize;
constexpr shading::Color DefaultColor = shading::StartColor;

// Resident memory of this process in bytes.
qint64 residentBytes()
{
    // The second field of statm counts resident pages, turned into bytes here at 4096 a page. A
    // file that can't be opened or has too few fields gives -1.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

// 2 << 20 is 2 MiB, the growth allowed between the tenth shading and the last.
constexpr qint64 MemoryBound = 2 << 20;

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT
private slots:
    void manyShadingsInMemory();
    void manyShadingsInWindow();
};

void tst_Soak::manyShadingsInMemory()
{
    constexpr int Shadings = 10000;
    shading::NoiseGenerator noise;
    MemorySurface surface;
    qint64 settled = 0;
    for (int i = 1; i <= Shadings; ++i) {
        shading::shadeArea(noise, i % 256, DefaultColor, surface);
        // The baseline waits for ten shadings, so that one-time allocations don't count as growth.
        if (i == 10)
            settled = residentBytes();
        // Each shading must advance the seed by exactly Pixels steps: after 1000 it has to equal a
        // jump of 1000 * Pixels from 0. The cast comes first so that the product is formed in 64
        // bits, not in int.
        if (i % 1000 == 0)
            QCOMPARE(noise.seed(), jumpAhead(0, std::uint64_t(i) * Pixels));
    }
    // Without a valid baseline the difference below would mean nothing.
    QVERIFY(settled > 0);
    QVERIFY2(residentBytes() - settled < MemoryBound,
             qPrintable(QStringLiteral("grew by %1 bytes").arg(residentBytes() - settled)));
}

void tst_Soak::manyShadingsInWindow()
{
    constexpr int Shadings = 200;
    TDraw2D window;
    window.PrepareImage(shading::ImageSize, shading::ImageSize);
    window.FillImage(255, 255, 255);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Both generators start alike and shade with the same arguments, so window and memory must end
    // with identical pixels.
    shading::NoiseGenerator noise, reference;
    MemorySurface expected;
    qint64 settled = 0;
    for (int i = 1; i <= Shadings; ++i) {
        shading::shadeArea(noise, 20, DefaultColor, window);
        shading::shadeArea(reference, 20, DefaultColor, expected);
        if (i == 10)
            settled = residentBytes();
    }
    QCOMPARE(noise.seed(), jumpAhead(0, std::uint64_t(Shadings) * Pixels));
    QVERIFY2(residentBytes() - settled < MemoryBound,
             qPrintable(QStringLiteral("grew by %1 bytes").arg(residentBytes() - settled)));
    const QImage &image = window.image();
    // Rows are compared one at a time because QImage may pad its scan lines, while the expected
    // rows lie RowBytes apart.
    for (int y = 0; y < shading::ImageSize; ++y)
        QVERIFY(std::equal(image.constScanLine(y), image.constScanLine(y) + MemorySurface::RowBytes,
                           expected.bytes.begin() + y * MemorySurface::RowBytes));
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
