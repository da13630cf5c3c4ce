// Without graphics a sort procedure does nothing but sort and count: it makes
// no heap allocation (the iterative quick sort's stack nodes aside), reports no
// film event, requests no wait and leaves graphics mode and its picture alone.

#include "data/elements.h"
#include "data/test_data.h"
#include "platform/film/film.h"
#include "screen/film_observer.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "sort_run_checks.h"
#include "sorts/index_stack.h"
#include "sorts/quick_sorts.h"
#include "sorts/sort_catalogue.h"
#include "support/fake_clock.h"
#include "support/film_recorder.h"
#include "support/headless_film.h"
#include "support/test_film_host.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <string_view>
#include <vector>

// The heap allocations of this test program. The global operator new and
// delete below count only while a test has armed them; otherwise they just
// allocate and release.
namespace {
std::atomic<bool> allocationCountArmed{false};
std::atomic<long> allocationsCounted{0};
std::atomic<long> bytesCounted{0};
std::atomic<long> releasesCounted{0};

void* allocate(std::size_t size) {
    if (allocationCountArmed.load(std::memory_order_relaxed)) {
        allocationsCounted.fetch_add(1, std::memory_order_relaxed);
        bytesCounted.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    }
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

void release(void* block) noexcept {
    if (block != nullptr && allocationCountArmed.load(std::memory_order_relaxed)) {
        releasesCounted.fetch_add(1, std::memory_order_relaxed);
    }
    std::free(block);
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}

namespace {

// Counts the allocations made between its construction and stop().
class AllocationCount {
  public:
    AllocationCount() {
        allocationsCounted = 0;
        bytesCounted = 0;
        releasesCounted = 0;
        allocationCountArmed = true;
    }
    ~AllocationCount() { stop(); }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    void stop() { allocationCountArmed = false; }

    long allocations() const { return allocationsCounted; }
    long bytes() const { return bytesCounted; }
    long releases() const { return releasesCounted; }
};

constexpr int timedCount = 5000;
constexpr std::int16_t checkedDegrees[] = {unsortedDegree, reversedDegree, sortedDegree};

std::vector<std::int16_t> nonIncreasing(std::vector<std::int16_t> values) {
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

bool allocatesItsStack(const SortEntry& entry) {
    return entry.procedure == quickSortIterative;
}

// A sort run with graphics off, after an earlier film has left a picture in
// the frame buffer and a drawing state behind.
class NoSideEffectsTest : public testing::Test {
  protected:
    static constexpr int leftColour = 7;

    NoSideEffectsTest() {
        leavePictureBehind();
        picture = film.frameBuffer().pixels();
        textHeight = film.textHeight();
        setGraphicsOn(false);
    }

    // Forgets what earlier cases recorded.
    void startCase() {
        recorder.events.clear();
        fake.clock.sleeps.clear();
        fake.clock.delays.clear();
    }

    void leavePictureBehind() {
        film.enterGraphicsMode();
        film.setColour(9);
        film.line(0, 0, gfx::screenWidth - 1, gfx::screenHeight - 1);
        film.setFillStyle(gfx::FillPattern::solid, 13);
        film.bar(100, 100, 200, 150);
        film.leaveGraphicsMode();
        film.setColour(leftColour);
        film.setTextStyle(gfx::Font::small, gfx::TextDirection::vertical, 3);
    }

    void expectGraphicsUntouched() {
        EXPECT_FALSE(film.inGraphicsMode());
        EXPECT_EQ(std::string_view(film.deviceName()), "");
        EXPECT_TRUE(film.frameBuffer().pixels() == picture) << "the picture has changed";
        EXPECT_EQ(film.colour(), leftColour);
        EXPECT_EQ(film.textHeight(), textHeight);
    }

    ScopedFakeClock fake;
    FilmRecorder recorder;
    TestFilmHost host;
    gfx::Film film{host, {}};
    SortFilmBinding bound{film};
    gfx::FrameBuffer::Pixels picture;
    int textHeight = 0;
};

TEST_F(NoSideEffectsTest, ProceduresOnlySortAndCount) {
    for (const SortEntry& entry : sortCatalogue) {
        for (const std::int16_t degree : checkedDegrees) {
            SCOPED_TRACE(testing::Message() << entry.name << ", degree " << degree);
            loadDegree(timedCount, degree);
            const std::vector<std::int16_t> before = currentData();
            startCase();
            AllocationCount count;
            const SortCounts counts = runSort(entry.procedure);
            count.stop();

            EXPECT_EQ(currentData(), nonIncreasing(before));
            EXPECT_GT(counts.comparisons + counts.operations, 0);
            if (!allocatesItsStack(entry)) {
                EXPECT_EQ(count.allocations(), 0);
                EXPECT_EQ(count.releases(), 0);
            }
            EXPECT_TRUE(recorder.events.empty());
            EXPECT_TRUE(fake.clock.delays.empty());
            EXPECT_TRUE(fake.clock.sleeps.empty());
            expectGraphicsUntouched();
        }
    }
}

// The partitions of a quick sort of the current data, from its film at the
// same count: each partition ends with three moves, each shown by one erase.
long partitionsInFilm() {
    HeadlessFilm film;
    runSort(quickSortIterative);
    return static_cast<long>(eventsOfKind(film.recorder.events, FilmEvent::erase).size()) / 3;
}

TEST(IterativeQuickSortAllocation, OneNodePerPushAllReleased) {
    for (const std::int16_t degree : allDegrees) {
        SCOPED_TRACE(testing::Message() << "degree " << degree);
        {
            ScopedFakeClock fixedTime;
            loadDegree(timedCount, degree);
        }
        const long partitions = partitionsInFilm();
        ASSERT_GT(partitions, 0);
        restoreElements();
        setGraphicsOn(false);
        AllocationCount count;
        runSort(quickSortIterative);
        count.stop();

        // The first pair, then one pair after every partition.
        const long pushes = 2 + 2 * partitions;
        EXPECT_EQ(count.allocations(), pushes);
        EXPECT_EQ(count.bytes(), pushes * static_cast<long>(sizeof(IndexStackNode)));
        EXPECT_EQ(count.releases(), pushes);
    }
}

} // namespace
