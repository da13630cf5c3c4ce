#pragma once

#include "app/film_stage.h"
#include "model/algorithm_catalogue.h"
#include "screen/lesson_labels.h"

// Runs the algorithm's procedure on the elements with its film: a film of
// its own on the stage, bound to the sort screen, whose live counts are the
// run's counters and which starts with the speed and sound the films before
// left (model/film_settings.h), and leaves them for the films after. Its
// teaching view labels the bars if labels are given. Returns whether the
// film was ended by its command (the rest of the sort ran unseen).
bool playSortFilm(const AlgorithmEntry& entry, const FilmStage& stage,
                  const BarLabels* labels = nullptr);
