#include "app_session.h"
#include "model/sort_settings.h"
#include "platform/clock/clock.h"
#include "screen/film_observer.h"
#include "support/heap_in_use.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A clock that keeps no record of the waits, unlike the fake clock, whose
// records would grow with every film.
class SilentClock final : public Clock {
  public:
    SilentClock() = default;
    SilentClock(const SilentClock&) = delete;
    SilentClock& operator=(const SilentClock&) = delete;

    TimeOfDay timeOfDay() override { return {}; }
    std::int64_t nowMicros() override { return micros_; }
    void sleepUntilMicros(std::int64_t deadline) override { micros_ = std::max(micros_, deadline); }

  private:
    std::int64_t micros_ = 0;
    ScopedClock installed_{*this};
};

// Room for the script's own queue, which may hold a block more or less from
// one round to the next.
constexpr std::size_t slackBytes = 1024;

// What the user does from the main dialog until it is back, again and again.
struct RoundCase {
    std::string name;
    SortSettings settings;
    int rounds;
    std::function<void(MemoryBackend&)> round;
};

// The information screens have a test of their own; these are the rounds
// through a run.
const RoundCase roundCases[] = {
    {"message box", {3, 0, 0}, 1000, [](MemoryBackend& b) { b.alt(U's').press(Key::enter); }},
    {"film and results dialog",
     {0, 0, 1 << 4},
     200,
     [](MemoryBackend& b) { b.alt(U's').press(Key::escape); }},
    {"progress window and results dialog",
     {4, 5, 1 << 13},
     200,
     [](MemoryBackend& b) { b.alt(U's').press(Key::escape); }},
};

TEST(DialogLifetime, RoundsThroughTheDialogsLeaveTheHeapWhereItWas) {
    for (const RoundCase& c : roundCases) {
        SCOPED_TRACE(c.name);
        AppSession session;
        sortSettings = c.settings;
        setFilmObserver(nullptr); // the film recorder would keep every film's steps
        const SilentClock clock;
        // Heap in use each time the main dialog waits for its first key.
        std::vector<std::size_t> heap;
        heap.reserve(static_cast<std::size_t>(c.rounds) + 1);
        std::function<void()> measure;
        measure = [&] {
            heap.push_back(heapInUse());
            if (static_cast<int>(heap.size()) <= c.rounds) {
                c.round(session.backend);
                session.backend.then(measure);
            }
        };
        session.backend.then(measure);
        session.app.mainLoop();
        ASSERT_EQ(heap.size(), static_cast<std::size_t>(c.rounds) + 1);
        EXPECT_EQ(session.backend.escapesAfterScript(), 1) << "every round came back";
        // The first round warms up what lives for the whole program; a leak
        // of even the smallest block a round would add up past the slack.
        const std::size_t warm = heap[1];
        const std::size_t last = heap.back();
        EXPECT_LE(heapGrowth(warm, last), slackBytes)
            << "after round 1: " << warm << " bytes, after round " << c.rounds << ": " << last;
    }
}

} // namespace
