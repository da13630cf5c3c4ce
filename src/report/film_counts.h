#pragma once

#include "report/report_format.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

// What the films of the command line counted, and on which data: each
// algorithm's comparisons and operations, as "Auswertung" shows them.
struct FilmCountRow {
    int bit = 0; // of the catalogue
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
};

struct FilmCounts {
    int count = 0;                      // the element count
    std::optional<std::int16_t> degree; // of generated data; none: the user's own numbers
    std::optional<std::uint32_t> seed;  // of generated data
    std::vector<FilmCountRow> rows;     // in the order played
};

// The table in the report's formats: text and markdown with a line that says
// on which data (and how to repeat them), CSV one line per algorithm with
// the data in every line, JSON one object.
void writeFilmCounts(const FilmCounts& counts, ReportFormat format, std::ostream& out);

// The schema version of the JSON output; it changes when a field changes.
inline constexpr int filmCountsSchemaVersion = 1;
