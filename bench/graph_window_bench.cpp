// The graph window's repaint: a three-year reconciliation chart (36 months
// of metered markers against the calculated line, drawn by the core's
// monthly comparison chart) recorded by a window of 1000 x 600 client
// pixels, then replayed into its backing image as every repaint does: the
// image cleared, each primitive mapped and drawn through GraphicsCallback.
// Goal: under 10 ms a repaint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <array>
#include <cmath>
#include <filesystem>

#include "app/lumiva/graph_window.h"
#include "app/lumiva/graphics_device.h"
#include "core/include/ovtcore.h"
#include "platform/temporary_folder.h"

namespace {

using namespace ovt;

constexpr int kMonths = 36;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "graph_window_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// The core started as the plain host starts it, in a temporary copy of the
// program folder's data, removed when the program ends.
class CoreHome {
public:
    CoreHome() {
        const std::filesystem::path program = OVT_PROGRAM_DIR;
        std::filesystem::copy(program / "Dat", home_ / "Dat", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(program / "LANGUAGE.OVT", home_ / "LANGUAGE.OVT");
        std::filesystem::current_path(home_.path());
        FILNAM.HOMDIR.assign(home_.path().string() + "/");
        FILNAM.AltPath(3) = FILNAM.HOMDIR;
        DEVICE.LINCNT = int32_t(home_.path().string().size() + 1);
        DEVICE.IODFLT(23) = 2000;
        BOOTIT(started_);
    }
    ~CoreHome() {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    }
    bool started() const { return started_ != 0; }

private:
    testing::TemporaryFolder home_;
    int32_t started_ = 0;
};

bool startCore() {
    static CoreHome home;
    return home.started();
}

// The chart of 2019 to 2021, recorded by the window.
void drawChart() {
    std::array<float, kMonths> metered{}, calculated{};
    for (int i = 0; i < kMonths; ++i) {
        const float season = std::cos(float(i % 12) * 0.5236f);
        metered[std::size_t(i)] = 8.0f + 7.0f * season;
        calculated[std::size_t(i)] = 9.0f + 7.5f * season;
    }
    std::array<char, 70> title{}, yTitle{};
    std::array<char, 24> subtitle{};
    title.fill(' ');
    yTitle.fill(' ');
    subtitle.fill(' ');
    const std::string y = "Natural gas per day (m3)";
    std::copy(y.begin(), y.end(), yTitle.begin());
    int32_t status = 0;
    INITT(120);
    PltMtr(2019, 1, 2021, 12, metered.data(), calculated.data(), title.data(), yTitle.data(), subtitle.data(), status);
}

void BM_GraphWindowRepaint(benchmark::State& state) {
    ensureApplication();
    if (!startCore()) {
        state.SkipWithError("the core did not start");
        return;
    }
    lumiva::CGGFWnd window(QSize(1000, 600));
    lumiva::attachGraphWindow(window);
    OvtRegisterGraphicsReceiver(lumiva::GraphicsCallback);
    drawChart();
    if (window.items().size() < 100) {
        state.SkipWithError("the chart recorded too few primitives");
        return;
    }
    for (auto _ : state) {
        window.repaintChart();
        benchmark::DoNotOptimize(window.image().constBits());
    }
    state.counters["primitives"] = double(window.items().size());
    OvtRegisterGraphicsReceiver(nullptr);
}
BENCHMARK(BM_GraphWindowRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
