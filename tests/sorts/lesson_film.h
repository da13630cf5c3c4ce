#pragma once

#include "screen/lesson_model.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "sorts/sort_run_checks.h"
#include "support/fake_clock.h"
#include "support/scripted_film.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <vector>

// A sort's film with its teaching view's record, on a scripted device at
// 50 elements: the record's state at every step the film slept in (every
// step of a 50-element film), by the step's number, as the view would show it,
// with the counts the film's status showed at the end of that step (those of
// the sort played with play()).
class LessonFilm {
  public:
    LessonFilm() {
        scripted.host.markOf = [this] { return lesson.mark(); };
        scripted.host.countsOf = [this] { return gfx::FilmCounts{comparisons, operations}; };
        scripted.record.onSleep = [this] {
            const gfx::FilmView view = scripted.film.view();
            lesson.showAt(view.mark);
            Seen seen{lesson.state(), {}, view.counts};
            for (int i = 0; i <= lesson.count(); ++i) {
                seen.finals.push_back(lesson.isFinal(i));
            }
            atStep[view.step] = seen;
        };
        setGraphicsOn(true);
    }
    ~LessonFilm() { setGraphicsOn(false); }
    LessonFilm(const LessonFilm&) = delete;
    LessonFilm& operator=(const LessonFilm&) = delete;

    struct Seen {
        LessonState state;
        std::vector<bool> finals; // by index: whether the element stood in its final place
        gfx::FilmCounts counts;   // comparisons, operations
    };

    // Plays the sort's film on the data loaded, counting into this film's counters.
    void play(void (*sort)(std::int32_t&, std::int32_t&)) { sort(comparisons, operations); }

    // What the view showed at that step; fails the test if it slept in none.
    const Seen& at(std::int64_t step) {
        const auto found = atStep.find(step);
        if (found == atStep.end()) {
            ADD_FAILURE() << "no sleep in step " << step;
            static const Seen none{};
            return none;
        }
        return found->second;
    }

    ScopedFakeClock fake;
    ScriptedFilm scripted;
    LessonModel lesson;
    SortFilmBinding bound{scripted.film, &lesson};
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    std::map<std::int64_t, Seen> atStep;
};

// 50 elements whose stored values rise, a[i] = 20 + 8i: a falling line of bars.
inline void loadRisingValues() {
    std::vector<std::int16_t> values;
    for (int i = 1; i <= 50; ++i) {
        values.push_back(static_cast<std::int16_t>(20 + 8 * i));
    }
    loadValues(values);
}

// What the view showed at the end of one step, worked out by hand from the
// procedure: the pair compared, the line of its steps and one variable.
struct LessonStep {
    std::int64_t step;
    std::array<std::int16_t, 2> compared;
    std::int16_t line;
    std::size_t variable; // the slot of the variable checked
    std::int32_t value;
};

inline void expectLessonSteps(LessonFilm& film, std::initializer_list<LessonStep> steps) {
    for (const LessonStep& expected : steps) {
        SCOPED_TRACE(testing::Message() << "step " << expected.step);
        const LessonState& state = film.at(expected.step).state;
        EXPECT_EQ(state.compared, expected.compared);
        EXPECT_EQ(state.line, expected.line);
        EXPECT_TRUE(state.variableSet[expected.variable]);
        EXPECT_EQ(state.variables[expected.variable], expected.value);
    }
}
