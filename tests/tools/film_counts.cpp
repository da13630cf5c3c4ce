// Prints what each sort counts on data of an element count and a kind of
// presortedness that does not depend on the time of day ("umgekehrt
// sortiert", "sortiert", "konstant"), as the end-to-end tests expect it in the
// results dialog, and how long its film plays (waits and drawing cost):
//
//     film_counts COUNT DEGREE   ->   "<row> <comparisons> <operations> <film ms>" a line

#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "platform/film/film.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: film_counts COUNT DEGREE\n");
        return 2;
    }
    const auto count = static_cast<std::int16_t>(std::atoi(argv[1]));
    const auto degree = static_cast<std::int16_t>(std::atoi(argv[2]));
    ScopedFakeClock fake; // films never sleep; their length is the fake time
    TestFilmHost host;
    gfx::Film film(host, {}); // headless, with the drawing cost of the program
    const SortFilmBinding bound(film);
    setElementCount(count);
    generateTestData(degree);
    setGraphicsOn(count < 630);
    for (std::size_t bit = 0; bit < algorithmCatalogue.size(); ++bit) {
        restoreElements();
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        const std::int64_t start = fake.clock.micros;
        algorithmCatalogue[bit].sortProcedure(comparisons, operations);
        std::printf("%d %d %d %lld\n", resultRowOf(static_cast<int>(bit)), comparisons, operations,
                    static_cast<long long>((fake.clock.micros - start) / 1000));
    }
    return 0;
}
