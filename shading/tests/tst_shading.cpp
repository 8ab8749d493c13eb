// SPDX-License-Identifier: MIT
// The shading core: the noise generator and the exact shading arithmetic.

#include "arithmetic.h"
#include "memorysurface.h"
#include "noise.h"
#include "noisesteps.h"
#include "shading.h"

#include <QTest>

#include <cmath>
#include <limits>

using shading::Color;
using shading::NoiseGenerator;

// Lets a Color travel through the QVariant columns that pixel_data() and limitedPixels_data() fill
// and QFETCH reads back.
Q_DECLARE_METATYPE(shading::Color)

namespace {

// 64 bits are too few for exactChannel(): 255 * 2^52 is just under 2^60, and times a colour byte
// of 255 it nears 2^68.
__extension__ typedef unsigned __int128 Wide;

constexpr Color DefaultColor = shading::StartColor;
constexpr Color White{ 255, 255, 255 };
constexpr Color Black{ 0, 0, 0 };
constexpr int Pixels = shading::ImageSize * shading::ImageSize;

// floor(c * v / 255) computed in integers: every limited brightness is a
// multiple of 2^-52 (it is 0, or a sum of a multiple of 2^-32 and a ramp
// value of at least 1, rounded to a double).
int exactChannel(int c, double v)
{
    // ldexp() changes only the exponent, so the scaling is exact, and for a multiple of 2^-52 the
    // conversion to an integer drops nothing.
    const auto m = static_cast<Wide>(std::ldexp(v, 52));
    // Both sides carry the factor 2^52, so the integer division is the floor itself: c = 200 and v
    // = 127.5 give 25500 / 255 = 100.
    return int((c * m) / (Wide(255) << 52));
}

} // namespace

class tst_Shading : public QObject
{
    Q_OBJECT
private slots:
    void firstDraws();
    void fullPeriod();
    void noiseSkip_data();
    void noiseSkip();
    void drawsPerShading_data();
    void drawsPerShading();
    void pixel_data();
    void pixel();
    void rampAtRoughnessZero();
    void limitedPixels_data();
    void limitedPixels();
    void channelIsExactQuotient();
    void redrawSchedule();
    void sameRunSamePicture();
};

void tst_Shading::firstDraws()
{
    // A fresh generator starts from state 0 and steps before it returns, so the first draw is
    // state 1 times 2^-32 and the second is Multiplier * 1 + 1.
    NoiseGenerator noise;
    QCOMPARE(noise.NextNoise(), 0x1p-32);
    QCOMPARE(noise.seed(), 1u);
    QCOMPARE(noise.NextNoise(), (NoiseGenerator::Multiplier + 1) * 0x1p-32);
    QCOMPARE(noise.seed(), NoiseGenerator::Multiplier + 1);

    // The largest value comes from the state before 2^32 - 1.
    NoiseGenerator last(stepBack(0xffffffffu, 1));
    // This is (2^32 - 1) * 2^-32. Draws therefore stay below 1, and int(draw * n) stays below n,
    // which channelIsExactQuotient() relies on for its indexes.
    QCOMPARE(last.NextNoise(), 1.0 - 0x1p-32);
}

void tst_Shading::fullPeriod()
{
    // The period of an LCG modulo 2^32 is a power of two, so it is full
    // exactly when 2^31 steps do not yet return to the start.
    QCOMPARE(jumpAhead(0, 1ull << 32), 0u);
    QVERIFY(jumpAhead(0, 1ull << 31) != 0u);

    // The period check above runs on jumpAhead() alone; this ties that helper to the steps
    // NextNoise() really takes.
    NoiseGenerator stepped(12345);
    for (int i = 0; i < 100000; ++i)
        stepped.NextNoise();
    QCOMPARE(stepped.seed(), jumpAhead(12345, 100000));
}

void tst_Shading::noiseSkip_data()
{
    QTest::addColumn<quint64>("steps");
    // No steps must leave the state alone, 65536 is the number of draws in one shading, and 65537
    // goes one past it.
    for (quint64 steps : { 0ull, 1ull, 2ull, 3ull, 65536ull, 65537ull, 1000003ull })
        QTest::addRow("%llu", steps) << steps;
}

void tst_Shading::noiseSkip()
{
    QFETCH(quint64, steps);
    NoiseGenerator stepped(12345), jumped(12345);
    for (quint64 i = 0; i < steps; ++i)
        stepped.NextNoise();
    jumped.skip(steps);
    QCOMPARE(jumped.seed(), stepped.seed());
    // A whole period brings the state back.
    jumped.skip(quint64(1) << 32);
    QCOMPARE(jumped.seed(), stepped.seed());
}

void tst_Shading::drawsPerShading_data()
{
    QTest::addColumn<int>("roughness");
    QTest::newRow("0") << 0;
    QTest::newRow("20") << 20;
    QTest::newRow("255") << 255;
    // Roughnesses outside 0 to 255 must still use one draw per pixel, or every later shading of
    // the run would start from another state.
    QTest::newRow("-5") << -5;
    QTest::newRow("int max") << std::numeric_limits<int>::max();
    QTest::newRow("int min") << std::numeric_limits<int>::min();
}

void tst_Shading::drawsPerShading()
{
    QFETCH(int, roughness);
    NoiseGenerator noise(777);
    MemorySurface surface;
    for (int shading = 1; shading <= 3; ++shading) {
        shading::shadeArea(noise, roughness, DefaultColor, surface);
        QCOMPARE(noise.seed(), jumpAhead(777, std::uint64_t(shading) * Pixels));
        // The low 16 bits of each state depend only on the low 16 bits before it, so they repeat
        // after 2^16 steps, exactly one shading's draws.
        QCOMPARE(noise.seed() & 0xffffu, 777u); // the low 16 bits come round again
    }
    // The surface's count runs on over the three shadings, so a pixel skipped or written twice in
    // one of them would show here.
    QCOMPARE(surface.pixelsWritten, 3 * Pixels);
}

void tst_Shading::pixel_data()
{
    QTest::addColumn<int>("roughness");
    QTest::addColumn<Color>("color");
    QTest::addColumn<int>("shadingsBefore");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Color>("expected");

    // clang-format off
    QTest::newRow("R0 top-left")          <<  0 << DefaultColor << 0 << QPoint(0, 0)     << Color{ 0, 0, 0 };
    QTest::newRow("R0 top-right")         <<  0 << DefaultColor << 0 << QPoint(255, 0)   << Color{ 128, 115, 51 };
    QTest::newRow("R0 bottom-left")       <<  0 << DefaultColor << 0 << QPoint(0, 255)   << Color{ 128, 115, 51 };
    QTest::newRow("R0 bottom-right")      <<  0 << DefaultColor << 0 << QPoint(255, 255) << Color{ 161, 145, 64 };
    // Here x + y = 160 and the brightness is 127.5, exactly half of 255, so each channel is half
    // the colour's.
    QTest::newRow("R0 g=127.5")           <<  0 << DefaultColor << 0 << QPoint(100, 60)  << Color{ 100, 90, 40 };
    // At roughness 0 the noise is multiplied by zero, so a later shading repeats the first one's
    // bytes although its draws differ.
    QTest::newRow("R0 second shading")    <<  0 << DefaultColor << 1 << QPoint(255, 0)   << Color{ 128, 115, 51 };
    // The first draw is 2^-32, so the brightness is 40 * 2^-32 - 20 + 0, nearly -20, and is
    // limited to 0.
    QTest::newRow("R20 top-left")         << 20 << DefaultColor << 0 << QPoint(0, 0)     << Color{ 0, 0, 0 };
    QTest::newRow("R20 top-right")        << 20 << DefaultColor << 0 << QPoint(255, 0)   << Color{ 127, 114, 50 };
    QTest::newRow("R20 bottom-left")      << 20 << DefaultColor << 0 << QPoint(0, 255)   << Color{ 114, 102, 45 };
    QTest::newRow("R20 centre")           << 20 << DefaultColor << 0 << QPoint(128, 128) << Color{ 131, 118, 52 };
    QTest::newRow("R20 bottom-right")     << 20 << DefaultColor << 0 << QPoint(255, 255) << Color{ 160, 144, 64 };
    // The generator runs on from the first shading, so the same pixel goes from red 127 to 142.
    QTest::newRow("R20 second shading")   << 20 << DefaultColor << 1 << QPoint(255, 0)   << Color{ 142, 128, 56 };
    // With white the byte is the brightness rounded down: 255 * 127.5 / 255 gives 127.
    QTest::newRow("R0 white g=127.5")     <<  0 << White        << 0 << QPoint(160, 0)   << Color{ 127, 127, 127 };
    QTest::newRow("R0 white end")         <<  0 << White        << 0 << QPoint(255, 255) << Color{ 205, 205, 205 };
    // clang-format on
}

void tst_Shading::pixel()
{
    QFETCH(int, roughness);
    QFETCH(Color, color);
    QFETCH(int, shadingsBefore);
    QFETCH(QPoint, point);
    QFETCH(Color, expected);

    // Both the fast kernel and the straightforward loop.
    for (bool rowAccess : { true, false }) {
        // Each route needs its own fresh generator: the expected bytes hold only for draws counted
        // from state 0.
        NoiseGenerator noise;
        MemorySurface surface(rowAccess);
        // The bound is inclusive: shadingsBefore shadings come first, and the last one overwrites
        // them on the surface.
        for (int i = 0; i <= shadingsBefore; ++i)
            shading::shadeArea(noise, roughness, color, surface);
        const auto [red, green, blue] = surface.rgb(point.x(), point.y());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((Color{ std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue) }), expected);
    }
}

void tst_Shading::rampAtRoughnessZero()
{
    const auto &ramp = shading::BrightnessRamp;
    QCOMPARE(ramp[0], 0.0);
    QCOMPARE(ramp[160], 127.5); // exactly: 0.00625 * 160 is exactly 1 in extended precision

    // One generator can serve both pictures, because at roughness 0 the draws have no effect on
    // the bytes.
    NoiseGenerator noise;
    MemorySurface colored, white;
    shading::shadeArea(noise, 0, DefaultColor, colored);
    shading::shadeArea(noise, 0, White, white);
    for (int y = 0; y < shading::ImageSize; ++y) {
        for (int x = 0; x < shading::ImageSize; ++x) {
            // one colour per anti-diagonal: compare with the pixel on the top row or right column
            const int s = x + y;
            // For s = 300 this gives x0 = 255 and y0 = 45, a pixel with the same sum and so the
            // same ramp value.
            const int x0 = std::min(s, 255), y0 = s - x0;
            QCOMPARE(colored.rgb(x, y), colored.rgb(x0, y0));
            const int grey = int(ramp[s]);
            QCOMPARE(white.rgb(x, y), (std::array{ grey, grey, grey }));
            if (s == 160)
                QCOMPARE(colored.rgb(x, y), (std::array{ 100, 90, 40 }));
        }
    }
}

void tst_Shading::limitedPixels_data()
{
    QTest::addColumn<int>("roughness");
    QTest::addColumn<Color>("color");
    QTest::newRow("black R0") << 0 << Black;
    QTest::newRow("black R20") << 20 << Black;
    QTest::newRow("black R255") << 255 << Black;
    QTest::newRow("R255") << 255 << DefaultColor;
    QTest::newRow("R255 white") << 255 << White;
    QTest::newRow("R300") << 300 << DefaultColor;
    QTest::newRow("R-5") << -5 << DefaultColor;
    QTest::newRow("R int max") << std::numeric_limits<int>::max() << DefaultColor;
    QTest::newRow("R int min") << std::numeric_limits<int>::min() << DefaultColor;
}

void tst_Shading::limitedPixels()
{
    QFETCH(int, roughness);
    QFETCH(Color, color);
    NoiseGenerator noise(99);
    MemorySurface surface;
    shading::shadeArea(noise, roughness, color, surface);

    int black = 0, full = 0;
    for (int y = 0; y < shading::ImageSize; ++y) {
        for (int x = 0; x < shading::ImageSize; ++x) {
            const auto [red, green, blue] = surface.rgb(x, y);
            // Brightness is limited to 255, so no channel may exceed the colour's own byte,
            // whatever the roughness.
            QVERIFY(red <= color.red && green <= color.green && blue <= color.blue);
            black += red == 0 && green == 0 && blue == 0;
            full += red == color.red && green == color.green && blue == color.blue;
        }
    }
    if (color == Black)
        QCOMPARE(black, Pixels);
    // At roughness 255 the noise spans -255 to 255 around the ramp value g, so about g / 510 of
    // the pixels reach the full colour and (255 - g) / 510 go black: for g = 164, some 32% and
    // 18%. The bounds below leave room for chance. With Black, every pixel counts as both.
    if (roughness >= 255) {
        // A large share is limited at both ends; v = 255 gives the colour exactly.
        QVERIFY2(black > Pixels / 10, qPrintable(QString::number(black)));
        QVERIFY2(full > Pixels / 20, qPrintable(QString::number(full)));
    }
}

void tst_Shading::channelIsExactQuotient()
{
    // Whole and half brightnesses, where a product may be an exact multiple of 255.
    for (int c = 0; c < 256; ++c) {
        QCOMPARE(int(shading::channelFromDouble(std::uint8_t(c), 255.0)), c);
        // Such products are exact, so a result even slightly low shows: c = 170 and v = 1.5 make
        // 255, whose byte is 1, not 0.
        for (int twice = 0; twice <= 510; ++twice)
            QCOMPARE(int(shading::channelFromDouble(std::uint8_t(c), twice / 2.0)),
                     exactChannel(c, twice / 2.0));
    }
    // Brightnesses as the loop forms them, and the doubles right beside each
    // quotient boundary 255 k / c.
    NoiseGenerator noise(2024);
    const auto &ramp = shading::BrightnessRamp;
    for (int i = 0; i < 200000; ++i) {
        // Each round takes four draws in a fixed order (roughness, position, noise, colour byte),
        // so a failure repeats from the seed.
        const int roughness = int(noise.NextNoise() * 256);
        const int s = int(noise.NextNoise() * shading::RampLength);
        const double v = shading::limitBrightness(
                shading::brightness(noise.NextNoise(), roughness, ramp[s]));
        const int c = int(noise.NextNoise() * 256);
        QCOMPARE(int(shading::channelFromDouble(std::uint8_t(c), v)), exactChannel(c, v));
    }
    // Starts at 1 because c divides; k = c puts the boundary at 255, the top of the range.
    for (int c = 1; c < 256; ++c) {
        for (int k = 1; k <= c; ++k) {
            const double boundary = 255.0 * k / c;
            for (double v :
                 { std::nextafter(boundary, 0.0), boundary, std::nextafter(boundary, 256.0) }) {
                // exactChannel() holds only for multiples of 2^-52 up to 255. For c = 255 and k =
                // 1 the double below the boundary is 1 - 2^-53, which is skipped, as is the double
                // above 255.
                if (v <= 255.0 && std::ldexp(v, 52) == std::floor(std::ldexp(v, 52)))
                    QCOMPARE(int(shading::channelFromDouble(std::uint8_t(c), v)),
                             exactChannel(c, v));
            }
        }
    }
}

void tst_Shading::redrawSchedule()
{
    // A redraw follows each 16th row once that row is complete, so the counts run 256, 4352 and so
    // on to 61696 after row 240. The closing one at 65536 covers the last 15 rows.
    std::vector<int> expected;
    for (int row = 0; row < shading::ImageSize; row += 16)
        expected.push_back((row + 1) * shading::ImageSize);
    expected.push_back(Pixels);
    for (bool rowAccess : { true, false }) {
        NoiseGenerator noise;
        MemorySurface surface(rowAccess);
        shading::shadeArea(noise, 20, DefaultColor, surface);
        QCOMPARE(surface.pixelsWrittenAtRedraw, expected);
    }
}

void tst_Shading::sameRunSamePicture()
{
    // Two fresh runs give the same pictures, shading after shading; the
    // second shading of a run differs from its first.
    NoiseGenerator first, second;
    MemorySurface a1, a2, b1, b2;
    // Each generator shades its two pictures in order, the second going on from where the first
    // stopped; state shared between generators would make the b pictures differ from the a ones.
    shading::shadeArea(first, 20, DefaultColor, a1);
    shading::shadeArea(first, 20, DefaultColor, a2);
    shading::shadeArea(second, 20, DefaultColor, b1);
    shading::shadeArea(second, 20, DefaultColor, b2);
    QCOMPARE(a1.bytes, b1.bytes);
    QCOMPARE(a2.bytes, b2.bytes);
    QVERIFY(a1.bytes != a2.bytes);
}

// Runs the tests without an application object, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(tst_Shading)
#include "tst_shading.moc"
