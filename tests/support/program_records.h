#pragma once

#include "data/elements.h"
#include "model/film_settings.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"

#include <cstdint>

// Keeps the program-wide records that a run through the program changes (the
// settings of the dialog and of the films, the result table, the element arrays and count, the
// counters and the graphics switch) and puts them back when the guard goes, so that no test leaves
// them to the next.
class ScopedProgramRecords {
  public:
    ScopedProgramRecords() = default;
    ~ScopedProgramRecords() {
        sortSettings = settings_;
        filmSettings = filmSettings_;
        resultTable = results_;
        elements = elements_;
        savedElements = savedElements_;
        elementCount = elementCount_;
        comparisons = comparisons_;
        operations = operations_;
        setGraphicsOn(graphicsOn_);
    }
    ScopedProgramRecords(const ScopedProgramRecords&) = delete;
    ScopedProgramRecords& operator=(const ScopedProgramRecords&) = delete;

  private:
    SortSettings settings_ = sortSettings;
    FilmSettings filmSettings_ = filmSettings;
    ResultTable results_ = resultTable;
    ElementArray elements_ = elements;
    ElementArray savedElements_ = savedElements;
    std::int16_t elementCount_ = elementCount;
    std::int32_t comparisons_ = comparisons;
    std::int32_t operations_ = operations;
    bool graphicsOn_ = graphicsOn;
};
