#pragma once

#include "app/film_stage.h"
#include "app/program_options.h"
#include "report/film_counts.h"
#include "screen/lesson_labels.h"

#include <span>

// Plays the films of the algorithms (catalogue bits) one after another on
// the saved data, each on a fresh copy, at the film settings; once one is
// ended by Esc the rest count unseen. The teaching view labels the bars if
// labels are given. Returns each one's counts, as "Auswertung" shows them.
std::vector<FilmCountRow> playFilms(std::span<const int> bits, const FilmStage& stage,
                                    const BarLabels* labels);

// Races the algorithms on the saved data, paced and at the speed of the film
// settings; Esc ends the race where the stage says so. Returns each one's
// counts, the same as its own film's.
std::vector<FilmCountRow> raceFilms(std::span<const int> bits, const FilmStage& stage);

// tavi --film: the films without the dialog, on the controlling terminal
// even when standard output is redirected, then the table of their counts
// on standard output; with --race and several algorithms their race instead.
// Returns the exit status.
int runFilmProgram(const ProgramOptions& options);
