// The fast kernel gives the straightforward loop's bytes on every path this
// processor has, for every roughness and every colour byte.

#include "kernel.h"
#include "memorysurface.h"

#include <QTest>

using shading::KernelPath;

Q_DECLARE_METATYPE(shading::KernelPath)

class tst_Kernel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameBytesAsReference_data();
    void sameBytesAsReference();
    void divideBy255();

private:
    // reference[r] holds three consecutive shadings with roughness r.
    std::vector<std::vector<std::uint8_t>> m_reference;
};

namespace {

constexpr int Shadings = 3;

// Over all roughnesses every channel takes every byte value.
shading::Color colorFor(int roughness)
{
    return { std::uint8_t(roughness), std::uint8_t(255 - roughness),
             std::uint8_t((37 * roughness + 11) % 256) };
}

// A generator that has already run for a while, so lanes start anywhere.
constexpr std::uint32_t Seed = 0x9e3779b9;

} // namespace

void tst_Kernel::initTestCase()
{
    for (int roughness = 0; roughness <= 255; ++roughness) {
        shading::NoiseGenerator noise(Seed + roughness);
        MemorySurface surface(false);
        std::vector<std::uint8_t> shadings;
        for (int i = 0; i < Shadings; ++i) {
            shading::shadeAreaReference(noise, roughness, colorFor(roughness), surface);
            shadings.insert(shadings.end(), surface.bytes.begin(), surface.bytes.end());
        }
        m_reference.push_back(std::move(shadings));
    }
}

void tst_Kernel::sameBytesAsReference_data()
{
    QTest::addColumn<KernelPath>("path");
    for (KernelPath path : shading::availablePaths())
        QTest::newRow(shading::pathName(path)) << path;
}

void tst_Kernel::sameBytesAsReference()
{
    QFETCH(KernelPath, path);
    for (int roughness = 0; roughness <= 255; ++roughness) {
        shading::NoiseGenerator noise(Seed + roughness);
        std::vector<std::uint8_t> shadings(Shadings * MemorySurface::RowBytes * shading::ImageSize);
        for (int i = 0; i < Shadings; ++i)
            for (int y = 0; y < shading::ImageSize; ++y)
                shading::shadeRow(path, noise, y, roughness, colorFor(roughness),
                                  &shadings[(i * shading::ImageSize + y) * MemorySurface::RowBytes]);
        QVERIFY2(shadings == m_reference[roughness], qPrintable(QString::number(roughness)));
        shading::NoiseGenerator stepped(Seed + roughness);
        for (int i = 0; i < Shadings * shading::ImageSize * shading::ImageSize; ++i)
            stepped.NextNoise();
        QCOMPARE(noise.seed(), stepped.seed());
    }
}

void tst_Kernel::divideBy255()
{
    // The kernel's f / 255 as (f * 0x8081) >> 23, for every f a channel can reach.
    for (std::uint32_t f = 0; f <= 255 * 255; ++f)
        QCOMPARE((f * 0x8081u) >> 23, f / 255);
}

QTEST_APPLESS_MAIN(tst_Kernel)
#include "tst_kernel.moc"
