// How long one shading takes: into plain memory, against the bare cost of
// drawing its noise and writing its bytes, and into the real drawing window
// with its 17 immediate redraws.

#include "Graph2d.h"
#include "memorysurface.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int Pixels = shading::ImageSize * shading::ImageSize;
constexpr shading::Color DefaultColor{ 200, 180, 80 };

void ShadeIntoMemory(benchmark::State &state)
{
    shading::NoiseGenerator noise;
    MemorySurface surface;
    for (auto _ : state) {
        shading::shadeArea(noise, int(state.range(0)), DefaultColor, surface);
        benchmark::DoNotOptimize(surface.bytes.data());
    }
    state.counters["ns/pixel"] = benchmark::Counter(
            Pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ShadeIntoMemory)->Arg(0)->Arg(20)->Arg(255)->Unit(benchmark::kMicrosecond);

// The floor: one draw and three written bytes per pixel.
void NoiseAndBytesOnly(benchmark::State &state)
{
    shading::NoiseGenerator noise;
    std::vector<std::uint8_t> bytes(3 * Pixels);
    for (auto _ : state) {
        for (int i = 0; i < Pixels; ++i) {
            const auto v = std::uint8_t(noise.NextNoise() * 256);
            bytes[3 * i] = v;
            bytes[3 * i + 1] = v;
            bytes[3 * i + 2] = v;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["ns/pixel"] = benchmark::Counter(
            Pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(NoiseAndBytesOnly)->Unit(benchmark::kMicrosecond);

void ShadeIntoWindow(benchmark::State &state)
{
    TDraw2D window;
    window.PrepareImage(shading::ImageSize, shading::ImageSize);
    window.FillImage(255, 255, 255);
    QApplication::processEvents();
    shading::NoiseGenerator noise;
    for (auto _ : state)
        shading::shadeArea(noise, 20, DefaultColor, window);
    state.counters["ns/pixel"] = benchmark::Counter(
            Pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ShadeIntoWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
