// What a race of all fourteen algorithms on 600 elements costs: recording
// their films (time and heap), and drawing its view once a frame as the race
// plays at the highest speed (sixteen ticks a frame) in a window of 1280x960
// and in a terminal of 200x60 cells, side by side with the teaching view of
// a single film of the same data at the same size. A frame has 16 ms.

#include "data/elements.h"
#include "fixed_test_data.h"
#include "model/algorithm_catalogue.h"
#include "platform/display/cell_grid.h"
#include "platform/film/pacer.h"
#include "platform/picture/frame_buffer.h"
#include "race/race.h"
#include "race/race_cells.h"
#include "race/race_picture.h"
#include "screen/lesson_cells.h"
#include "screen/lesson_picture.h"
#include "screen/sort_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t ticksAFrame = 16; // x16: a tick of 16 ms in 1 ms

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct FrameTimes {
    double median = 0;
    double p99 = 0;
    double most = 0;
};

// Each pass starts where the race starts: at tick 0, its panes at their
// first steps (put there untimed).
FrameTimes framesOf(Race& race, const std::function<void(std::size_t)>& draw) {
    race.showTick(0);
    const std::size_t ticks = race.timeline().tickCount();
    std::vector<double> times;
    for (std::size_t tick = 0; tick < ticks; tick += ticksAFrame) {
        const Clock::time_point start = Clock::now();
        draw(tick);
        times.push_back(millisSince(start));
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

void print(const char* what, const FrameTimes& times) {
    std::printf("  %-44s median %6.2f ms  p99 %6.2f ms  most %6.2f ms\n", what, times.median,
                times.p99, times.most);
}

void measure(std::int16_t degree, const char* name) {
    useTestData(fixedTestData(600, degree), 600);
    std::vector<const AlgorithmEntry*> all;
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        all.push_back(&entry);
    }
    const std::size_t heapBefore = heapInUse();
    const Clock::time_point start = Clock::now();
    Race race(all, RacePace::counts, gfx::defaultMarkCostMicros);
    const double recordMs = millisSince(start);
    const std::size_t heapMiB = (heapInUse() - heapBefore) >> 20;
    while (race.timeline().advance()) {
    }
    const std::size_t ticks = race.timeline().tickCount();
    std::printf("600 elements \"%s\": recording %.0f ms, %zu MiB heap, %zu ticks\n", name, recordMs,
                heapMiB, ticks);
    const gfx::FilmStatus status{"Wettrennen", {{"Takt 0"}}, {{"P Pause"}}};
    gfx::FrameBuffer window(1280, 960);
    gfx::CellGrid terminal({200, 60});
    print("race, 14 panes, window 1280x960", framesOf(race, [&](std::size_t t) {
              drawRacePicture(race, t, {status, -1}, window);
          }));
    print("race, 14 panes, terminal 200x60", framesOf(race, [&](std::size_t t) {
              drawRaceCells(race, t, {status, -1}, terminal);
          }));
    PaneRecording& single = race.pane(0);
    const auto showSingle = [&](std::size_t t) {
        single.lesson().showAt(race.stepAt(0, t).lessonMark);
    };
    print("one film's teaching view, window 1280x960", framesOf(race, [&](std::size_t t) {
              showSingle(t);
              drawLessonPicture(single.lesson(), single.lessonText(), status, window);
          }));
    print("one film's teaching view, terminal 200x60", framesOf(race, [&](std::size_t t) {
              showSingle(t);
              drawLessonCells(single.lesson(), single.lessonText(), status, terminal);
          }));
}

} // namespace

int main() {
    setGraphicsOn(true);
    measure(0, "unsortiert");
    measure(1, "umgekehrt sortiert");
    return 0;
}
