// SPDX-License-Identifier: MIT
// How long shading takes.
//
//   Kernel vs Reference        the fast kernel against the straightforward loop
//   ChangingKernel vs Kernel   with a new roughness and colour at every shading
//   Kernel vs SerialNoise      against just stepping the generator 65,536 times,
//                              for each path this processor has, and in cycles
//                              a pixel against a chain of dependent adds (one
//                              cycle each), where the processor is x86-64 or
//                              arm64
//   RecipeOf20000 vs Kernel    20,000 shadings rendered from their recipe, as
//                              the command line does, against 20,000 shadings
//   UndoRedoOf100000           an undo and a redo after 100,000 shadings
//   ClickToPicture vs Repaints a click on Area Shading, through its 17
//                              immediate redraws, against 17 repaints of a
//                              32-bit picture of the same size
//
// Run on the offscreen platform by default; under X with QT_QPA_PLATFORM=xcb.
// The ratios are printed at the end from the medians of the repetitions.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "history.h"
#include "kernel.h"
#include "memorysurface.h"
#include "recipe.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Pixels = shading::ImageSize * shading::ImageSize;
constexpr shading::Color DefaultColor = shading::StartColor;

void perPixel(benchmark::State &state)
{
    state.counters["ns/pixel"] = benchmark::Counter(
            Pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Reference(benchmark::State &state)
{
    shading::NoiseGenerator noise;
    MemorySurface surface(false);
    for (auto _ : state) {
        shading::shadeAreaReference(noise, int(state.range(0)), DefaultColor, surface);
        benchmark::DoNotOptimize(surface.bytes.data());
    }
    perPixel(state);
}
BENCHMARK(Reference)->Arg(20)->Arg(255)->Unit(benchmark::kMicrosecond);

// Whether this processor has `path`: where not, the benchmark says so and
// is left out.
bool offered(benchmark::State &state, shading::KernelPath path)
{
    const auto paths = shading::availablePaths();
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
        state.SkipWithError("this processor lacks the path");
        return false;
    }
    state.SetLabel(shading::pathName(path));
    return true;
}

void shadePicture(shading::KernelPath path, shading::NoiseGenerator &noise, int roughness,
                  shading::Color color, MemorySurface &surface)
{
    for (int y = 0; y < shading::ImageSize; ++y)
        shading::shadeRow(path, noise, y, roughness, color, surface.rowBytes(y));
    benchmark::DoNotOptimize(surface.bytes.data());
}

void Kernel(benchmark::State &state)
{
    const auto path = shading::KernelPath(state.range(1));
    if (!offered(state, path))
        return;
    shading::NoiseGenerator noise;
    MemorySurface surface;
    for (auto _ : state)
        shadePicture(path, noise, int(state.range(0)), DefaultColor, surface);
    perPixel(state);
}
BENCHMARK(Kernel)
        ->ArgsProduct({ { 20, 255 },
                        { int(shading::KernelPath::Portable), int(shading::KernelPath::Avx2),
                          int(shading::KernelPath::Avx512),
                          int(shading::KernelPath::Avx512Vbmi) } })
        ->Unit(benchmark::kMicrosecond);

// The same with a new roughness and colour at every shading, so that each
// pays for the tables a path makes for them.
void ChangingKernel(benchmark::State &state)
{
    const auto path = shading::KernelPath(state.range(0));
    if (!offered(state, path))
        return;
    shading::NoiseGenerator noise;
    MemorySurface surface;
    int shading = 0;
    for (auto _ : state) {
        ++shading;
        shadePicture(path, noise, 20 + shading % 2, { 200, 180, std::uint8_t(shading) }, surface);
    }
    perPixel(state);
}
BENCHMARK(ChangingKernel)
        ->Arg(int(shading::KernelPath::Portable))
        ->Arg(int(shading::KernelPath::Avx2))
        ->Arg(int(shading::KernelPath::Avx512))
        ->Arg(int(shading::KernelPath::Avx512Vbmi))
        ->Unit(benchmark::kMicrosecond);

void SerialNoise(benchmark::State &state)
{
    shading::NoiseGenerator noise;
    for (auto _ : state) {
        for (int i = 0; i < Pixels; ++i)
            noise.NextNoise();
        benchmark::DoNotOptimize(noise);
    }
    perPixel(state);
}
BENCHMARK(SerialNoise)->Unit(benchmark::kMicrosecond);

#if defined(__x86_64__) || defined(__aarch64__)
// 65,536 adds, each waiting on the one before: 65,536 cycles, the clock the
// paths' cycles a pixel are counted in.
void AddChain(benchmark::State &state)
{
    std::uint64_t x = 1;
    for (auto _ : state) {
        for (int i = 0; i < Pixels / 16; ++i) {
#if defined(__x86_64__)
#define VELLUMOR_ADD asm volatile("add %0, %0" : "+r"(x));
#else
#define VELLUMOR_ADD asm volatile("add %0, %0, %0" : "+r"(x));
#endif
            VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD
                    VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD
                            VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD VELLUMOR_ADD
#undef VELLUMOR_ADD
        }
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(AddChain)->Unit(benchmark::kMicrosecond);
#endif

// The picture after 20,000 shadings, from their recipe, as the command line
// makes it: 20,000 alternating ones, so that no run folds them.
void RecipeOf20000(benchmark::State &state)
{
    shading::Recipe recipe;
    for (int i = 0; i < 20000; ++i)
        recipe.add(i % 2 ? 40 : 20, DefaultColor);
    MemorySurface surface;
    for (auto _ : state) {
        shading::renderRecipe(recipe, surface);
        benchmark::DoNotOptimize(surface.bytes.data());
    }
}
BENCHMARK(RecipeOf20000)->Unit(benchmark::kMicrosecond);

// An undo and a redo at the end of a history of 100,000 shadings that all
// differ from the one before, the longest kind: each steps the recipe and
// renders the picture and the generator from it, as the panel does.
void UndoRedoOf100000(benchmark::State &state)
{
    shading::History history;
    for (int i = 0; i < 100000; ++i)
        history.shade(i % 2 ? 40 : 20, DefaultColor);
    MemorySurface surface;
    for (auto _ : state) {
        for (bool undo : { true, false }) {
            undo ? history.undo() : history.redo();
            shading::renderRecipe(history.current(), surface);
            benchmark::DoNotOptimize(shading::noiseAfter(history.current()));
        }
    }
}
BENCHMARK(UndoRedoOf100000)->Unit(benchmark::kMicrosecond);

void ClickToPicture(benchmark::State &state)
{
    Document document;
    TControlPanel panel(document);
    panel.show();
    auto *area = panel.findChild<QPushButton *>("AreaButton");
    QApplication::processEvents();
    for (auto _ : state) {
        area->click();
        QApplication::processEvents(); // and whatever the window system wants after
    }
}
BENCHMARK(ClickToPicture)->Unit(benchmark::kMicrosecond);

class Picture : public QWidget
{
public:
    QImage image{ shading::ImageSize, shading::ImageSize, QImage::Format_RGB32 };
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, image); }
};

void Repaints(benchmark::State &state)
{
    Picture picture;
    picture.image.fill(Qt::gray);
    picture.resize(shading::ImageSize, shading::ImageSize);
    picture.show();
    QApplication::processEvents();
    for (auto _ : state) {
        for (int i = 0; i < 17; ++i)
            picture.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(Repaints)->Unit(benchmark::kMicrosecond);

// Keeps the median time of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians, means;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                means.try_emplace(name, run.GetAdjustedRealTime());
        }
    }
    double time(const std::string &name) const
    {
        const auto median = medians.find(name);
        if (median != medians.end())
            return median->second;
        const auto single = means.find(name);
        return single == means.end() ? 0 : single->second;
    }
    // a against `times` runs of b.
    void ratio(const char *label, const std::string &a, const std::string &b, int times = 1) const
    {
        const double ta = time(a), tb = times * time(b);
        if (ta > 0 && tb > 0)
            std::printf("%-48s %11.2f us / %11.2f us = %.3g\n", label, ta, tb, ta / tb);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::string best = "Kernel/20/" + std::to_string(int(shading::bestPath()));
    std::printf("\nratios (%s platform, medians where repeated):\n",
                qPrintable(QGuiApplication::platformName()));
    reporter.ratio("kernel / reference loop (R 20)", best, "Reference/20");
    reporter.ratio("kernel / reference loop (R 255)",
                   "Kernel/255/" + std::to_string(int(shading::bestPath())), "Reference/255");
    for (const shading::KernelPath path : shading::availablePaths()) {
        const std::string label =
                std::string(shading::pathName(path)) + " kernel / 65,536 serial noise steps";
        reporter.ratio(label.c_str(), "Kernel/20/" + std::to_string(int(path)), "SerialNoise");
        const std::string at255 =
                std::string(shading::pathName(path)) + " at R 255 / 65,536 serial noise steps";
        reporter.ratio(at255.c_str(), "Kernel/255/" + std::to_string(int(path)), "SerialNoise");
    }
    for (const shading::KernelPath path : shading::availablePaths()) {
        const std::string label =
                std::string(shading::pathName(path)) + ", new R and colour each shading / same";
        reporter.ratio(label.c_str(), "ChangingKernel/" + std::to_string(int(path)),
                       "Kernel/20/" + std::to_string(int(path)));
    }
    // Cycles a pixel: the path's time against as many one-cycle adds.
    for (const shading::KernelPath path : shading::availablePaths()) {
        const std::string label = std::string(shading::pathName(path)) + " kernel, cycles a pixel";
        reporter.ratio(label.c_str(), "Kernel/20/" + std::to_string(int(path)), "AddChain");
    }
    reporter.ratio("65,536 serial noise steps, cycles a step", "SerialNoise", "AddChain");
    reporter.ratio("20,000 shadings from a recipe / 20,000 kernel", "RecipeOf20000", best, 20000);
    reporter.ratio("click to picture / 17 repaints of 32-bit", "ClickToPicture", "Repaints");
    return 0;
}
