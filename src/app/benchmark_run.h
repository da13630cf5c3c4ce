#pragma once

#include "app/film_stage.h"

#include <cstdint>
#include <optional>

// What "~S~tart" does: generates the test data of the current settings, runs
// every selected algorithm in catalogue order on a fresh copy of it, stores
// the counts and times in the results table and shows the results dialog
// (or, with no algorithm selected, a message box). The films play on the
// stage. The random data come from the seed if one is given, else from the
// time of day.
void runBenchmark(const FilmStage& stage, std::optional<std::uint32_t> seed = std::nullopt);
