#pragma once

#include "app/film_stage.h"
#include "model/algorithm_catalogue.h"
#include "sorts/counters.h"

#include <span>
#include <vector>

// The counts an algorithm of a race ended with.
struct RaceResult {
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
};

// Races the algorithms on the saved data, in the order given, paced and at
// the speed of the film settings, until the race is over and its end key
// was pressed; returns each one's counts, the same as its own film's. The
// speed and the pace carry over to what follows.
std::vector<RaceResult> playRace(std::span<const AlgorithmEntry* const> entries,
                                 const FilmStage& stage);
