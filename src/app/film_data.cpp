/*
 * Makes the elements the films sort, either generated from count, degree and seed or taken from
 * the user's numbers, and returns what describes them.
 */
#include "app/film_data.h"

#include "data/elements.h"
#include "data/own_data.h"
#include "data/test_data.h"

#include <string>

namespace {
constexpr std::int16_t filmCountAtStart = 600; // as the dialog starts
} // namespace

FilmData prepareFilmData(const FilmOptions& film, std::uint32_t seed) {
    FilmData data;
    // Own numbers take precedence: count, degree and seed are then not used, and the returned
    // counts leave degree and seed unset.
    if (film.numbers.empty()) {
        const std::int16_t count = film.count.value_or(filmCountAtStart);
        const std::int16_t degree = film.degree.value_or(unsortedDegree);
        setElementCount(count);
        generateTestDataFromSeed(degree, seed);
        data.counts = {count, degree, seed, {}};
        return data;
    }
    // The command line took no more distinct numbers than there are values.
    const std::vector<std::int16_t> values =
        valuesOfNumbers(film.numbers)
            .value_or(std::vector<std::int16_t>(film.numbers.size(), std::int16_t{239}));
    useElements(values);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // values[i] stands for film.numbers[i], so the label shows the number as given, not the
        // mapped value.
        data.labels.set(values[i], std::to_string(film.numbers[i]));
    }
    data.counts = {static_cast<int>(values.size()), std::nullopt, std::nullopt, {}};
    return data;
}
