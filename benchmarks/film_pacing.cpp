// How closely the films keep to their time line with the real clock and the
// real drawing cost. Each film is first laid out on the fake clock, which never
// sleeps: that gives the waits the film requests and the drawing cost the
// device charges. Then the same film is played on the real clock; the ratio of
// its wall time to the planned length must stay at or below maximumRatio.
//
// Films of every procedure at 50, 100, 300 and 600 elements on unsorted data
// are registered; without --benchmark_filter the 50-element films of every
// procedure and the Bubble Sort films of 300 and 600 elements run. The films
// play on the headless device; --film_device=window plays them in the window
// (needs a display, else the headless device stands in).

#include "data/elements.h"
#include "data/test_data.h"
#include "fixed_test_data.h"
#include "model/algorithm_catalogue.h"
#include "platform/gfx/device_choice.h"
#include "platform/gfx/pacer.h"
#include "screen/film_observer.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/film_recorder.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double maximumRatio = 1.03;
constexpr std::array<std::int16_t, 4> filmCounts{50, 100, 300, 600};
// Benchmark names go on with "/iterations:1/manual_time".
constexpr const char* defaultFilter = "^BM_Film/[^/]*/50/|^BM_Film/Bubble Sort/(300|600)/";

bool playInWindow = false;

struct FilmPlan {
    std::int64_t requestedMicros = 0; // the waits the film asks for
    std::int64_t costMicros = 0;      // the drawing cost the device charges
    std::int64_t totalMicros() const { return requestedMicros + costMicros; }
};

struct FilmResult {
    std::string name;
    FilmPlan plan;
    double wallMicros = 0;
    double pacedMicros = 0; // from the first mark plotted to the film's close
    std::string device;
    double ratio() const { return wallMicros / static_cast<double>(plan.totalMicros()); }
    double pacedRatio() const { return pacedMicros / static_cast<double>(plan.totalMicros()); }
};

std::vector<FilmResult> results;

// Notes which device shows the film (graphics mode is still on when the
// film's close is reported) and the time from plotting the elements, right
// after graphics mode has been entered, to the close, before it is left.
class FilmWitness final : public FilmObserver {
  public:
    FilmWitness() { setFilmObserver(this); }
    ~FilmWitness() override { setFilmObserver(nullptr); }
    FilmWitness(const FilmWitness&) = delete;
    FilmWitness& operator=(const FilmWitness&) = delete;

    void onFilmEvent(const FilmEvent& event) override {
        if (event.kind == FilmEvent::plotAll) {
            plotted = std::chrono::steady_clock::now();
        } else if (event.kind == FilmEvent::close) {
            closed = std::chrono::steady_clock::now();
            device = gfx::currentDeviceName();
        }
    }

    std::string device;
    std::chrono::steady_clock::time_point plotted;
    std::chrono::steady_clock::time_point closed;
};

double microsBetween(std::chrono::steady_clock::time_point start,
                     std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}

void runFilm(SortProcedure sort) {
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    restoreElements();
    sort(comparisons, operations);
}

FilmPlan planFilm(SortProcedure sort) {
    gfx::useHeadlessDevice(true);
    ScopedFakeClock fake;
    FilmRecorder recorder;
    runFilm(sort);
    FilmPlan plan;
    for (const FilmEvent& event : recorder.events) {
        if (event.kind == FilmEvent::delay) {
            plan.requestedMicros += std::int64_t{event.first} * 1000;
        }
    }
    plan.costMicros = fake.clock.micros - plan.requestedMicros;
    return plan;
}

void playFilm(SortProcedure sort, FilmResult& result) {
    gfx::useHeadlessDevice(!playInWindow);
    FilmWitness witness;
    const auto start = std::chrono::steady_clock::now();
    runFilm(sort);
    const auto end = std::chrono::steady_clock::now();
    result.wallMicros = microsBetween(start, end);
    result.pacedMicros = microsBetween(witness.plotted, witness.closed);
    result.device = witness.device;
}

void benchmarkFilm(benchmark::State& state, const std::string& name, SortProcedure sort,
                   const ElementArray& data, std::int16_t count) {
    useTestData(data, count);
    FilmResult result{name, planFilm(sort), 0.0, 0.0, ""};
    for (auto _ : state) {
        playFilm(sort, result);
        state.SetIterationTime(result.wallMicros / 1e6);
    }
    state.counters["requested_s"] = static_cast<double>(result.plan.requestedMicros) / 1e6;
    state.counters["cost_s"] = static_cast<double>(result.plan.costMicros) / 1e6;
    state.counters["ratio"] = result.ratio();
    state.counters["paced_ratio"] = result.pacedRatio();
    state.SetLabel(result.device);
    results.push_back(result);
}

void registerFilms() {
    for (const std::int16_t count : filmCounts) {
        const ElementArray data = fixedTestData(count, unsortedDegree);
        for (const AlgorithmEntry& entry : algorithmCatalogue) {
            const std::string name =
                std::string("BM_Film/") + entry.label + "/" + std::to_string(count);
            benchmark::RegisterBenchmark(name.c_str(), benchmarkFilm, name, entry.sortProcedure,
                                         data, count)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

bool printSummary() {
    if (results.empty()) {
        return true;
    }
    std::printf("\n%-40s %-9s %10s %9s %9s %9s %7s %7s %11s\n", "film (unsorted data)", "device",
                "requested", "cost", "planned", "wall", "ratio", "paced", "open+close");
    bool allWithin = true;
    for (const FilmResult& r : results) {
        const bool within = r.ratio() <= maximumRatio;
        allWithin = allWithin && within;
        std::printf(
            "%-40s %-9s %9.3fs %8.3fs %8.3fs %8.3fs %7.4f %7.4f %9.1fms%s\n", r.name.c_str(),
            r.device.c_str(), static_cast<double>(r.plan.requestedMicros) / 1e6,
            static_cast<double>(r.plan.costMicros) / 1e6,
            static_cast<double>(r.plan.totalMicros()) / 1e6, r.wallMicros / 1e6, r.ratio(),
            r.pacedRatio(), (r.wallMicros - r.pacedMicros) / 1e3, within ? "" : "  over the limit");
    }
    std::printf("%s (limit %.2f)\n",
                allWithin ? "Every film kept to its time line" : "Some films ran late",
                maximumRatio);
    return allWithin;
}

// Takes --film_device=headless|window out of the arguments; false if its value is unknown.
bool takeDeviceArgument(int& argc, char** argv) {
    constexpr std::string_view option = "--film_device=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, option.size()) != option) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string_view value = argument.substr(option.size());
        if (value != "window" && value != "headless") {
            std::fprintf(stderr, "--film_device is headless or window\n");
            return false;
        }
        playInWindow = value == "window";
    }
    argc = kept;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!takeDeviceArgument(argc, argv)) {
        return 2;
    }
    gfx::setMarkCostMicros(gfx::defaultMarkCostMicros);
    setGraphicsOn(true);
    registerFilms();

    benchmark::SetBenchmarkFilter(defaultFilter);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return printSummary() ? 0 : 1;
}
