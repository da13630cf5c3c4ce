#pragma once

#include "app/program_options.h"
#include "report/film_counts.h"
#include "screen/lesson_labels.h"

#include <cstdint>

// The data the films of the command line sort, made the elements (and their
// saved copy): generated at the count and degree from the seed, or the
// user's own numbers mapped onto the program's values. Says which data they
// are, for the table of counts (without rows), and what the bars of the
// teaching view are labelled with (the own numbers; nothing else).
struct FilmData {
    FilmCounts counts;
    BarLabels labels;
};

FilmData prepareFilmData(const FilmOptions& film, std::uint32_t seed);
