// How closely the films keep to their time line with the real clock and the
// real drawing cost, and what they cost. Each film is first laid out on the
// fake clock, which never sleeps: that gives the waits the film requests and
// the drawing cost the device charges. Then the same film is played on the
// real clock; the ratio of its wall time (entering to leaving graphics mode
// included) to the planned length must stay at or below the device's limit.
// For every film it also tells the CPU time of the film's thread and of the
// window process, and in the window how long after entering graphics mode
// the first picture stood and how far the picture fell behind the buffer
// (from the oldest change a present carried to its showing on the display).
//
// Films of every procedure at 50, 100, 300 and 600 elements on unsorted data
// are registered; without --benchmark_filter the 50-element films of every
// procedure and the Bubble Sort films of 300 and 600 elements run. The films
// play on the headless device; --film_device=window plays them in the window
// (needs a display), terminal in a curses terminal of 80x25 on a pseudo-
// terminal; a list (--film_device=terminal,window) plays each film on each in
// turn and sets their CPU times side by side. --film_sound=on plays the films
// with their marks' tones, --film_sound=off,on each film without and with
// them in turn, their ratios and CPU times side by side (for the tones to be
// synthesised without a sound card: SDL_AUDIODRIVER=disk
// SDL_DISKAUDIOFILE=<file>).
//
// As in the program, the films of one element count form a run: they share
// the devices (one window), whose run ends when the count changes. The CPU of
// a film is that of its thread, of the processes it started and reaped, and
// of the window process while the film plays (its first film pays its
// start); --film_x_server=PID adds the X server's.

#include "app/film_devices.h"
#include "bench_film_host.h"
#include "data/elements.h"
#include "data/test_data.h"
#include "film_measures.h"
#include "fixed_test_data.h"
#include "model/algorithm_catalogue.h"
#include "platform/film/film.h"
#include "platform/window_client/window_film_stats.h"
#include "pty_terminal.h"
#include "screen/film_observer.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"
#include "support/fake_clock.h"
#include "support/film_recorder.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class FilmDevice { headless, window, terminal };
constexpr std::array<std::int16_t, 4> filmCounts{50, 100, 300, 600};
// Benchmark names go on with "/<device>/iterations:1/manual_time".
constexpr const char* defaultFilter = "^BM_Film/[^/]*/50/|^BM_Film/Bubble Sort/(300|600)/";

const char* nameOf(FilmDevice device) {
    switch (device) {
    case FilmDevice::window:
        return "window";
    case FilmDevice::terminal:
        return "terminal";
    case FilmDevice::headless:
        break;
    }
    return "headless";
}

// The most a film's wall time may exceed its planned length on the device.
double maximumRatio(FilmDevice device) {
    return device == FilmDevice::headless ? 1.0003 : 1.015;
}

std::vector<FilmDevice> filmDevices{FilmDevice::headless};
int xServerPid = 0; // whose CPU counts too; 0: none
std::vector<bool> soundSettings{false};
std::string display; // the DISPLAY the program was started with
std::unique_ptr<PtyTerminal> terminal;

struct FilmPlan {
    std::int64_t requestedMicros = 0; // the waits the film asks for
    std::int64_t costMicros = 0;      // the drawing cost the device charges
    std::int64_t totalMicros() const { return requestedMicros + costMicros; }
};

struct FilmResult {
    std::string name;
    FilmDevice wanted = FilmDevice::headless;
    bool sound = false;
    FilmPlan plan;
    double wallMicros = 0;
    double pacedMicros = 0; // from the first mark plotted to the film's close
    std::string device;
    std::int64_t cpuMicros = 0;    // the film's thread and its processes
    std::int64_t serverMicros = 0; // the X server's while it played
    gfx::WindowFilmStats window;
    double ratio() const { return wallMicros / static_cast<double>(plan.totalMicros()); }
    double pacedRatio() const { return pacedMicros / static_cast<double>(plan.totalMicros()); }
    double cpuShare() const { return static_cast<double>(cpuMicros) / wallMicros; }
    double firstFrameMillis() const {
        return window.firstShownMicros == 0
                   ? 0.0
                   : static_cast<double>(window.firstShownMicros - window.openedMicros) / 1e3;
    }
};

std::vector<FilmResult> results;

// Notes which device shows the film (graphics mode is still on when the
// film's close is reported) and the time from plotting the elements, right
// after graphics mode has been entered, to the close, before it is left.
class FilmWitness final : public FilmObserver {
  public:
    FilmWitness() : previous_(setFilmObserver(this)) {}
    ~FilmWitness() override { setFilmObserver(previous_); }
    FilmWitness(const FilmWitness&) = delete;
    FilmWitness& operator=(const FilmWitness&) = delete;

    void onFilmEvent(const FilmEvent& event) override {
        if (event.kind == FilmEvent::plotAll) {
            plotted = std::chrono::steady_clock::now();
        } else if (event.kind == FilmEvent::close) {
            closed = std::chrono::steady_clock::now();
            device = sortFilm().deviceName();
        }
    }

    std::string device;
    std::chrono::steady_clock::time_point plotted;
    std::chrono::steady_clock::time_point closed;

  private:
    FilmObserver* previous_;
};

double microsBetween(std::chrono::steady_clock::time_point start,
                     std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// As the program plays it: counting into the program's counters, with the
// live status of its name, on the device the opener gives (none: headless).
void runFilm(const AlgorithmEntry& entry, const gfx::DeviceOpener& open = {}, bool sound = false) {
    restoreElements();
    BenchFilmHost host(entry.label);
    gfx::Film film(host, open);
    film.setSoundOn(sound);
    const SortFilmBinding bound(film);
    entry.sortProcedure(comparisons, operations);
}

FilmPlan planFilm(const AlgorithmEntry& sort) {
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

// The program's devices of one kind, kept for the films of a run, and what
// their window measured.
struct RunDevices {
    gfx::WindowFilmStats stats;
    std::unique_ptr<FilmDevices> devices;
};
std::map<FilmDevice, RunDevices> runDevices;
std::int16_t runCount = 0; // the element count of the films of the run

// The display as the device sees it: named for the window alone.
void nameDisplayFor(FilmDevice device) {
    if (device == FilmDevice::window && !display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

// A film of another count begins another run: the window of the last closes
// (and the next run's window process starts ahead, with the display its
// devices see, so that the terminal's never gets one).
void startRunOf(std::int16_t count) {
    if (count != runCount) {
        for (auto& [device, run] : runDevices) {
            if (run.devices) {
                nameDisplayFor(device);
                run.devices->endRun();
                run.devices->prepareRun();
            }
        }
        runCount = count;
    }
}

// The program's devices as the film needs them: the window only with the
// display, the terminal film only without it (whose curses screen lives on);
// none for the headless film.
FilmDevices* prepareDevices(FilmDevice device) {
    nameDisplayFor(device);
    if (device == FilmDevice::terminal && !terminal) {
        terminal = std::make_unique<PtyTerminal>();
    }
    if (device == FilmDevice::headless) {
        return nullptr;
    }
    RunDevices& run = runDevices[device];
    if (!run.devices) {
        run.devices = std::make_unique<FilmDevices>(terminal ? terminal->fd() : -1,
                                                    TAVI_WINDOW_HELPER, &run.stats);
    }
    return run.devices.get();
}

// The CPU of the window process standing now (0: none).
std::int64_t windowProcessMicros(const gfx::WindowFilmStats& stats) {
    return stats.processId > 0 ? processCpuMicros(stats.processId) : 0;
}

void playFilm(const AlgorithmEntry& sort, FilmResult& result, std::int16_t count) {
    startRunOf(count);
    FilmDevices* devices = prepareDevices(result.wanted);
    gfx::WindowFilmStats& stats = runDevices[result.wanted].stats;
    FilmWitness witness;
    const int windowBefore = stats.processId;
    const std::int64_t cpuBefore = threadCpuMicros() + childrenCpuMicros();
    const std::int64_t windowCpuBefore = windowProcessMicros(stats);
    const std::int64_t serverBefore = processCpuMicros(xServerPid);
    const auto start = std::chrono::steady_clock::now();
    runFilm(sort, devices ? devices->opener() : gfx::DeviceOpener{}, result.sound);
    const auto end = std::chrono::steady_clock::now();
    const std::int64_t windowCpu =
        windowProcessMicros(stats) - (stats.processId == windowBefore ? windowCpuBefore : 0);
    result.cpuMicros = threadCpuMicros() + childrenCpuMicros() - cpuBefore + windowCpu;
    result.serverMicros = processCpuMicros(xServerPid) - serverBefore;
    result.wallMicros = microsBetween(start, end);
    result.pacedMicros = microsBetween(witness.plotted, witness.closed);
    result.device = witness.device;
    result.window = result.device == "window" ? stats : gfx::WindowFilmStats{};
}

void benchmarkFilm(benchmark::State& state, const std::string& name, FilmDevice device, bool sound,
                   const AlgorithmEntry& sort, const ElementArray& data, std::int16_t count) {
    useTestData(data, count);
    FilmResult result;
    result.name = name;
    result.wanted = device;
    result.sound = sound;
    result.plan = planFilm(sort);
    for (auto _ : state) {
        playFilm(sort, result, count);
        state.SetIterationTime(result.wallMicros / 1e6);
    }
    state.counters["requested_s"] = static_cast<double>(result.plan.requestedMicros) / 1e6;
    state.counters["cost_s"] = static_cast<double>(result.plan.costMicros) / 1e6;
    state.counters["ratio"] = result.ratio();
    state.counters["paced_ratio"] = result.pacedRatio();
    state.counters["cpu_s"] = static_cast<double>(result.cpuMicros) / 1e6;
    state.counters["server_s"] = static_cast<double>(result.serverMicros) / 1e6;
    state.SetLabel(result.device);
    results.push_back(result);
}

void registerFilms() {
    for (const std::int16_t count : filmCounts) {
        const ElementArray data = fixedTestData(count, unsortedDegree);
        for (const AlgorithmEntry& entry : algorithmCatalogue) {
            const std::string name = std::string(entry.label) + ", " + std::to_string(count);
            for (const FilmDevice device : filmDevices) {
                for (const bool sound : soundSettings) {
                    const std::string benchmarkName = std::string("BM_Film/") + entry.label + "/" +
                                                      std::to_string(count) + "/" + nameOf(device) +
                                                      (sound ? "/sound" : "");
                    benchmark::RegisterBenchmark(benchmarkName.c_str(), benchmarkFilm, name, device,
                                                 sound, entry, data, count)
                        ->Iterations(1)
                        ->UseManualTime()
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
}

// The 99th percentile and the maximum, in milliseconds.
std::string tailText(const std::vector<std::int64_t>& micros) {
    if (micros.empty()) {
        return "     -      -";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%5.1f %6.1f",
                  static_cast<double>(percentile(micros, 0.99)) / 1e3,
                  static_cast<double>(percentile(micros, 1.0)) / 1e3);
    return text;
}

std::string firstFrameText(const FilmResult& r) {
    if (r.window.firstShownMicros == 0) {
        return "        -";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%5.1fms %6d", r.firstFrameMillis(),
                  r.window.firstFrameLitPixels);
    return text;
}

bool printPacing() {
    std::printf("\n%-32s %-15s %9s %9s %7s %9s %6s %16s %13s %13s\n", "film (unsorted data)",
                "device", "planned", "wall", "ratio", "cpu", "cpu%", "first frame, lit",
                "lag p99 max", "shown p99 max");
    bool allWithin = true;
    for (const FilmResult& r : results) {
        const bool within = r.ratio() <= maximumRatio(r.wanted);
        allWithin = allWithin && within;
        const std::string device = r.device + (r.sound ? " + Ton" : "");
        std::printf("%-32s %-15s %8.3fs %8.3fs %7.4f %7.0fms %5.1f%% %16s %13s %13s%s\n",
                    r.name.c_str(), device.c_str(), static_cast<double>(r.plan.totalMicros()) / 1e6,
                    r.wallMicros / 1e6, r.ratio(), static_cast<double>(r.cpuMicros) / 1e3,
                    100 * r.cpuShare(), firstFrameText(r).c_str(),
                    tailText(r.window.lagsMicros).c_str(), tailText(r.window.displayMicros).c_str(),
                    within ? "" : "  over the limit");
    }
    std::printf("lag: from the oldest change a present carried to its showing; shown: from its "
                "sending to its showing (ms, after the first frame)\n");
    std::printf("%s (limits: headless %.4f, window and terminal %.3f)\n",
                allWithin ? "Every film kept to its time line" : "Some films ran late",
                maximumRatio(FilmDevice::headless), maximumRatio(FilmDevice::window));
    return allWithin;
}

// The CPU time of each film in the window beside that in the terminal.
void printCpuComparison() {
    std::map<std::string, std::map<std::string, const FilmResult*>> films;
    for (const FilmResult& r : results) {
        if (!r.sound) { // the films with sound are set beside those without below
            films[r.name][r.device] = &r;
        }
    }
    bool heading = false;
    for (const auto& [name, byDevice] : films) {
        const auto window = byDevice.find("window");
        const auto terminalFilm = byDevice.find("terminal");
        if (window == byDevice.end() || terminalFilm == byDevice.end()) {
            continue;
        }
        if (!heading) {
            std::printf("\n%-32s %10s %10s %10s %8s %8s\n", "CPU time, same film", "window",
                        "+ X server", "terminal", "ratio", "with X");
            heading = true;
        }
        const FilmResult& w = *window->second;
        const FilmResult& t = *terminalFilm->second;
        const auto millis = [](std::int64_t micros) { return static_cast<double>(micros) / 1e3; };
        std::printf("%-32s %8.0fms %8.0fms %8.0fms %8.2f %8.2f\n", name.c_str(),
                    millis(w.cpuMicros), millis(w.serverMicros), millis(t.cpuMicros),
                    millis(w.cpuMicros) / millis(t.cpuMicros),
                    millis(w.cpuMicros + w.serverMicros) / millis(t.cpuMicros + t.serverMicros));
    }
}

// Each film on each device without and with sound, side by side.
void printSoundComparison() {
    std::map<std::string, std::map<bool, const FilmResult*>> films;
    for (const FilmResult& r : results) {
        films[r.name + " / " + r.device][r.sound] = &r;
    }
    bool heading = false;
    for (const auto& [name, bySound] : films) {
        if (bySound.size() != 2) {
            continue;
        }
        const FilmResult& off = *bySound.at(false);
        const FilmResult& on = *bySound.at(true);
        if (!heading) {
            std::printf("\n%-44s %9s %9s %9s %9s\n", "same film without and with sound", "ratio",
                        "+ Ton", "cpu", "+ Ton");
            heading = true;
        }
        std::printf("%-44s %9.4f %9.4f %7.0fms %7.0fms\n", name.c_str(), off.ratio(), on.ratio(),
                    static_cast<double>(off.cpuMicros) / 1e3,
                    static_cast<double>(on.cpuMicros) / 1e3);
    }
}

bool printSummary() {
    if (results.empty()) {
        return true;
    }
    const bool within = printPacing();
    printCpuComparison();
    printSoundComparison();
    return within;
}

// Takes every --NAME=VALUE[,VALUE...] of the option out of the arguments:
// the list is cleared, then each value goes to take, false for an unknown one.
bool takeListArgument(std::string_view option, int& argc, char** argv,
                      const std::function<void()>& clear,
                      const std::function<bool(std::string_view)>& take) {
    int kept = 1;
    bool known = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, option.size()) != option) {
            argv[kept++] = argv[i];
            continue;
        }
        clear();
        std::string_view values = argument.substr(option.size());
        while (!values.empty()) {
            const std::string_view value = values.substr(0, values.find(','));
            values.remove_prefix(std::min(values.size(), value.size() + 1));
            known = take(value) && known;
        }
    }
    argc = kept;
    return known;
}

bool takeDevice(std::string_view value) {
    for (const FilmDevice device :
         {FilmDevice::headless, FilmDevice::window, FilmDevice::terminal}) {
        if (value == nameOf(device)) {
            filmDevices.push_back(device);
            return true;
        }
    }
    std::fprintf(stderr, "--film_device takes headless, window, terminal\n");
    return false;
}

bool takeServer(std::string_view value) {
    xServerPid = std::atoi(std::string(value).c_str());
    return xServerPid > 0;
}

bool takeSound(std::string_view value) {
    if (value != "on" && value != "off") {
        std::fprintf(stderr, "--film_sound takes off, on\n");
        return false;
    }
    soundSettings.push_back(value == "on");
    return true;
}

// --film_device=headless|window|terminal[,...], --film_sound=off|on[,...]
// and --film_x_server=PID.
bool takeArguments(int& argc, char** argv) {
    const bool devices = takeListArgument(
        "--film_device=", argc, argv, [] { filmDevices.clear(); }, takeDevice);
    const bool sounds = takeListArgument(
        "--film_sound=", argc, argv, [] { soundSettings.clear(); }, takeSound);
    const bool server = takeListArgument(
        "--film_x_server=", argc, argv, [] {}, takeServer);
    return devices && sounds && server && !filmDevices.empty() && !soundSettings.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (!takeArguments(argc, argv)) {
        return 2;
    }
    if (const char* named = std::getenv("DISPLAY")) {
        display = named;
    }
    setGraphicsOn(true);
    registerFilms();

    benchmark::SetBenchmarkFilter(defaultFilter);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    runDevices.clear();
    terminal.reset();
    return printSummary() ? 0 : 1;
}
