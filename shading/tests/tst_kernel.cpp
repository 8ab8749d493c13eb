// SPDX-License-Identifier: MIT
// The fast kernel gives the straightforward loop's bytes on every path this
// processor has, for every roughness and every colour byte.

#include "kernel.h"
#include "memorysurface.h"
#include "noisesteps.h"

#include <QTest>

#include <cmath>
#include <random>

using shading::KernelPath;

Q_DECLARE_METATYPE(shading::KernelPath)

class tst_Kernel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameBytesAsReference_data();
    void sameBytesAsReference();
    void changingShadings_data();
    void changingShadings();
    void productsJustBelowBoundaries_data();
    void productsJustBelowBoundaries();
    void brightnessesRoundedOntoAStep_data();
    void brightnessesRoundedOntoAStep();
    void divideBy255();
    void roundingOnIntegers();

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

void tst_Kernel::changingShadings_data()
{
    sameBytesAsReference_data();
}

// Shadings that change the roughness, the colour or both from one to the
// next, in colours whose channels step close together (the kernel then
// finds some pixels' bytes by its slower route) and far apart.
void tst_Kernel::changingShadings()
{
    QFETCH(KernelPath, path);
    struct Shading
    {
        int roughness;
        shading::Color color;
    };
    constexpr Shading Shadings[] = {
        { 20, { 200, 180, 80 } },  { 40, { 200, 180, 80 } },   { 40, { 255, 254, 253 } },
        { 20, { 255, 254, 253 } }, { 20, { 255, 254, 200 } },  { 20, { 255, 180, 200 } },
        { 20, { 200, 180, 80 } },  { 255, { 128, 129, 130 } }, { 0, { 128, 129, 130 } },
        { 255, { 17, 230, 99 } },  { 255, { 60, 61, 200 } },
    };
    shading::NoiseGenerator reference(Seed), noise(Seed);
    MemorySurface expected(false);
    std::vector<std::uint8_t> shaded(MemorySurface::RowBytes * shading::ImageSize);
    for (const Shading &one : Shadings) {
        shading::shadeAreaReference(reference, one.roughness, one.color, expected);
        for (int y = 0; y < shading::ImageSize; ++y)
            shading::shadeRow(path, noise, y, one.roughness, one.color,
                              &shaded[y * MemorySurface::RowBytes]);
        QVERIFY2(shaded == expected.bytes,
                 qPrintable(QStringLiteral("roughness %1, colour %2 %3 %4")
                                    .arg(one.roughness)
                                    .arg(one.color.red)
                                    .arg(one.color.green)
                                    .arg(one.color.blue)));
    }
}

namespace {

// A pixel next to the point 255 j / c of its brightness where its byte steps
// up to j, shaded in the grey c, c, c.
struct StepPixel
{
    int roughness;
    int s; // X + Y
    int c;
    int j;
    std::uint32_t state; // the generator's state that the pixel draws
};

// Its byte, from a row shaded on `path`.
int shadedByte(KernelPath path, const StepPixel &pixel)
{
    const int x = std::min(pixel.s, shading::ImageSize - 1), y = pixel.s - x;
    shading::NoiseGenerator noise(stepBack(pixel.state, x + 1));
    const std::uint8_t c = std::uint8_t(pixel.c);
    std::vector<std::uint8_t> row(MemorySurface::RowBytes);
    shading::shadeRow(path, noise, y, pixel.roughness, { c, c, c }, row.data());
    return row[3 * x];
}

// Pixels whose brightness v lies one double below 255 j / c, where the
// rounded product c * v comes out as 255 j itself, so that only an exact
// floor gives the right byte, j - 1.

std::vector<StepPixel> findBoundaries(std::size_t wanted)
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
    std::vector<StepPixel> found;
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
    static const std::vector<StepPixel> boundaries = findBoundaries(12);
    QVERIFY2(boundaries.size() >= 10, qPrintable(QString::number(boundaries.size())));
    for (const StepPixel &b : boundaries) {
        QCOMPARE(shadedByte(path, b), b.j - 1);
        const double v = (b.state * (2.0 * b.roughness * 0x1p-32) - b.roughness)
                + shading::BrightnessRamp[b.s];
        QCOMPARE(int(shading::channelFromDouble(std::uint8_t(b.c), v)),
                 b.j - 1); // and the loop agrees
    }
}

namespace {

// Pixels whose exact brightness lies just below the point 255 j / c where
// their byte steps up to j, and whose rounding to a double carries it onto
// that point: the byte is j, though the unrounded brightness gives j - 1.
// Such pixels are rare (16 among all roughnesses, positions and colour bytes
// from 3 up); these were found by a search over all of them.
constexpr StepPixel RoundedSteps[] = {
    { 20, 152, 143, 80, 0xfba428b2u },  { 117, 43, 188, 103, 0xea36c4aau },
    { 125, 43, 235, 117, 0xd65c391au }, { 131, 68, 182, 113, 0xdaf41c5du },
    { 200, 152, 143, 80, 0x8c5d3745u }, { 231, 43, 94, 75, 0xd91f107eu },
    { 234, 43, 188, 103, 0xb51b6255u }, { 246, 43, 235, 211, 0xe0f495bbu },
};

} // namespace

void tst_Kernel::brightnessesRoundedOntoAStep_data()
{
    sameBytesAsReference_data();
}

void tst_Kernel::brightnessesRoundedOntoAStep()
{
    QFETCH(KernelPath, path);
    for (const StepPixel &step : RoundedSteps) {
        // In units of 2^-52 the exact brightness is the whole number
        // (k - 2^31) * 2R * 2^20 + g * 2^52, and the step ceil(255 j * 2^52 / c).
        const std::int64_t exact =
                std::int64_t(std::int32_t(step.state ^ 0x80000000u)) * (2 * step.roughness << 20)
                + static_cast<std::int64_t>(shading::BrightnessRamp[step.s] * 0x1p52);
        const std::int64_t n = 255 * step.j;
        const std::int64_t at = ((n / step.c) << 52) + (((n % step.c) << 52) + step.c - 1) / step.c;
        QVERIFY(exact < at);
        QVERIFY(static_cast<std::int64_t>(static_cast<double>(exact)) >= at);

        const double v = shading::brightness(step.state * 0x1p-32, step.roughness,
                                             shading::BrightnessRamp[step.s]);
        QCOMPARE(int(shading::channelFromDouble(std::uint8_t(step.c), shading::limitBrightness(v))),
                 step.j);
        QCOMPARE(shadedByte(path, step), step.j);
    }
}

void tst_Kernel::divideBy255()
{
    // f / 255 as (f * 0x8081) >> 23, for every f below 2^16 (a channel reaches 255 * 255).
    for (std::uint32_t f = 0; f < (1u << 16); ++f)
        QCOMPARE(shading::divideBy255(f), f / 255);
}

void tst_Kernel::roundingOnIntegers()
{
    // Against the processor's own conversion: around every power of two, where
    // the spacing of doubles changes, and at random below 2^62.
    std::vector<std::uint64_t> values;
    for (int bits = 1; bits < 62; ++bits)
        for (int offset = -1100; offset <= 1100; ++offset)
            values.push_back((std::uint64_t(1) << bits) + std::uint64_t(std::int64_t(offset)));
    std::mt19937_64 random(20);
    for (int i = 0; i < 200000; ++i)
        values.push_back(random() >> (2 + i % 12));
    const auto converted = [](std::uint64_t e) {
        return static_cast<std::uint64_t>(static_cast<double>(e));
    };
    for (const std::uint64_t e : values) {
        if (e == 0 || e >= std::uint64_t(1) << 62)
            continue;
        QCOMPARE(shading::roundedAsDouble(e), converted(e));
        const std::uint64_t least = shading::leastRoundingTo(e);
        QVERIFY2(converted(least) >= e && converted(least - 1) < e, qPrintable(QString::number(e)));
    }
}

QTEST_APPLESS_MAIN(tst_Kernel)
#include "tst_kernel.moc"
