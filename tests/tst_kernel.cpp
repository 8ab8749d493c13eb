// SPDX-License-Identifier: MIT
// The fast kernel gives the straightforward loop's bytes on every path this
// processor has, for every roughness and every colour byte.

#include "kernel.h"
#include "memorysurface.h"
#include "noisesteps.h"

#include <QTest>

#include <cmath>

using shading::KernelPath;

Q_DECLARE_METATYPE(shading::KernelPath)

class tst_Kernel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameBytesAsReference_data();
    void sameBytesAsReference();
    void productsJustBelowBoundaries_data();
    void productsJustBelowBoundaries();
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
                shading::shadeRow(
                        path, noise, y, roughness, colorFor(roughness),
                        &shadings[(i * shading::ImageSize + y) * MemorySurface::RowBytes]);
        QVERIFY2(shadings == m_reference[roughness], qPrintable(QString::number(roughness)));
        shading::NoiseGenerator stepped(Seed + roughness);
        for (int i = 0; i < Shadings * shading::ImageSize * shading::ImageSize; ++i)
            stepped.NextNoise();
        QCOMPARE(noise.seed(), stepped.seed());
    }
}

namespace {

// A pixel whose brightness v lies one double below 255 j / c, where the
// rounded product c * v comes out as 255 j itself, so that only an exact
// floor gives the right byte, j - 1.
struct Boundary
{
    int roughness;
    int s; // X + Y
    int c;
    int j;
    std::uint32_t state; // the generator's state that the pixel draws
};

std::vector<Boundary> findBoundaries(std::size_t wanted)
{
    // The brightnesses one double below 255 j / c whose rounded product with c is 255 j.
    struct Target
    {
        int c, j;
        double v;
    };
    std::vector<Target> targets;
    for (int c = 3; c < 256; ++c) {
        for (int j = 1; j < c; ++j) {
            const double q = 255.0 * j / c;
            const double residue = std::fma(q, c, -255.0 * j);
            if (residue == 0)
                continue; // 255 j / c is a double: no rounding to get wrong
            const double v = residue > 0 ? std::nextafter(q, 0.0) : q;
            if (c * v == 255.0 * j)
                targets.push_back({ c, j, v });
        }
    }
    // Pixels whose noise value brings them to one of them exactly.
    std::vector<Boundary> found;
    const auto &ramp = shading::BrightnessRamp;
    for (int roughness = 255; roughness > 0 && found.size() < wanted; --roughness) {
        const double scale = 2.0 * roughness * 0x1p-32;
        const double inverseScale = 1 / scale;
        for (int s = 1; s < shading::RampLength && found.size() < wanted; ++s) {
            for (const Target &t : targets) {
                const double k = std::nearbyint((t.v - ramp[s] + roughness) * inverseScale);
                if (k >= 0 && k < 0x1p32 && (k * scale - roughness) + ramp[s] == t.v)
                    found.push_back({ roughness, s, t.c, t.j, std::uint32_t(k) });
            }
        }
    }
    return found;
}

} // namespace

void tst_Kernel::productsJustBelowBoundaries_data()
{
    sameBytesAsReference_data();
}

void tst_Kernel::productsJustBelowBoundaries()
{
    QFETCH(KernelPath, path);
    static const std::vector<Boundary> boundaries = findBoundaries(12);
    QVERIFY2(boundaries.size() >= 10, qPrintable(QString::number(boundaries.size())));
    for (const Boundary &b : boundaries) {
        const int x = std::min(b.s, shading::ImageSize - 1), y = b.s - x;
        shading::NoiseGenerator noise(stepBack(b.state, x + 1));
        const std::uint8_t c = std::uint8_t(b.c);
        std::vector<std::uint8_t> row(MemorySurface::RowBytes);
        shading::shadeRow(path, noise, y, b.roughness, { c, c, c }, row.data());
        QCOMPARE(int(row[3 * x]), b.j - 1);
        const double v = (b.state * (2.0 * b.roughness * 0x1p-32) - b.roughness)
                + shading::BrightnessRamp[b.s];
        QCOMPARE(int(shading::channelFromDouble(c, v)), b.j - 1); // and the loop agrees
    }
}

void tst_Kernel::divideBy255()
{
    // f / 255 as (f * 0x8081) >> 23, for every f below 2^16 (a channel reaches 255 * 255).
    for (std::uint32_t f = 0; f < (1u << 16); ++f)
        QCOMPARE(shading::divideBy255(f), f / 255);
}

QTEST_APPLESS_MAIN(tst_Kernel)
#include "tst_kernel.moc"
