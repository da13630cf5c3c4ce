// How much memory a film's history of steps takes. Every film (each procedure
// at 50, 100, 300 and 600 elements on unsorted data, and Bubble Sort at 600
// elements on reversed data, the film with the most steps) is played on the
// headless device with the fake clock, so nothing waits. When the film's
// close is reported, with graphics mode still on, the history is measured
// from its own books (its buffers' capacities) and from the heap (bytes in
// use then minus before the film). Exit code 1 if a history reaches 64 MiB.

#include "bench_film_host.h"
#include "data/elements.h"
#include "fixed_test_data.h"
#include "model/algorithm_catalogue.h"
#include "platform/film/film.h"
#include "screen/film_observer.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"
#include "support/fake_clock.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <string>

namespace {

constexpr std::size_t limitBytes = std::size_t{64} << 20;
constexpr std::array<std::int16_t, 4> filmCounts{50, 100, 300, 600};
constexpr std::int16_t unsorted = 0;
constexpr std::int16_t reversed = 1;

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct HistoryMeasure {
    std::int64_t steps = 0; // steps of the whole film
    gfx::HistoryFootprint footprint;
    std::size_t heapGrowth = 0;
};

// Measures the history when the film closes.
class CloseWitness final : public FilmObserver {
  public:
    explicit CloseWitness(std::size_t heapBefore)
        : heapBefore_(heapBefore), previous_(setFilmObserver(this)) {}
    ~CloseWitness() override { setFilmObserver(previous_); }
    CloseWitness(const CloseWitness&) = delete;
    CloseWitness& operator=(const CloseWitness&) = delete;

    void onFilmEvent(const FilmEvent& event) override {
        if (event.kind == FilmEvent::close) {
            measure.steps = sortFilm().view().step;
            measure.footprint = sortFilm().historyFootprint();
            const std::size_t heap = heapInUse();
            measure.heapGrowth = heap > heapBefore_ ? heap - heapBefore_ : 0;
        }
    }

    HistoryMeasure measure;

  private:
    std::size_t heapBefore_;
    FilmObserver* previous_;
};

HistoryMeasure measureFilm(const AlgorithmEntry& entry, std::int16_t count, std::int16_t degree) {
    useTestData(fixedTestData(count, degree), count);
    ScopedFakeClock fake;
    BenchFilmHost host(entry.label);
    gfx::Film film(host, {}); // headless; its picture is no part of the history
    film.setMarkCostMicros(0);
    const SortFilmBinding bound(film);
    CloseWitness witness(heapInUse());
    entry.sortProcedure(comparisons, operations);
    return witness.measure;
}

double mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

bool report(const std::string& film, const HistoryMeasure& m) {
    const bool within = m.footprint.bytes < limitBytes && m.heapGrowth < limitBytes;
    std::printf("%-40s %9lld %9zu %10zu %10.2f %10.2f%s\n", film.c_str(),
                static_cast<long long>(m.steps), m.footprint.steps, m.footprint.changes,
                mebibytes(m.footprint.bytes), mebibytes(m.heapGrowth),
                within ? "" : "  over 64 MiB");
    return within;
}

} // namespace

int main() {
    setGraphicsOn(true);
    std::printf("%-40s %9s %9s %10s %10s %10s\n", "film", "steps", "kept", "changes", "MiB books",
                "MiB heap");
    bool allWithin = true;
    for (const std::int16_t count : filmCounts) {
        for (const AlgorithmEntry& entry : algorithmCatalogue) {
            const std::string film =
                std::string(entry.label) + ", " + std::to_string(count) + ", unsortiert";
            allWithin = report(film, measureFilm(entry, count, unsorted)) && allWithin;
        }
    }
    const AlgorithmEntry& bubble = algorithmCatalogue[0];
    allWithin =
        report("Bubble Sort, 600, umgekehrt sortiert", measureFilm(bubble, 600, reversed)) &&
        allWithin;
    std::printf("%s\n",
                allWithin ? "Every history stayed under 64 MiB" : "Some history reached 64 MiB");
    return allWithin ? 0 : 1;
}
