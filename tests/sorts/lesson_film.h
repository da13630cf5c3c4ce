#pragma once

#include "screen/lesson_model.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/scripted_film.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// A sort's film with its teaching view's record, on a scripted device at
// 50 elements: the record's state at every step the film slept in (every
// step of a 50-element film), by the step's number, as the view would show it.
class LessonFilm {
  public:
    LessonFilm() {
        scripted.host.markOf = [this] { return lesson.mark(); };
        scripted.record.onSleep = [this] {
            const gfx::FilmView view = scripted.film.view();
            lesson.showAt(view.mark);
            Seen seen{lesson.state(), {}};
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
    };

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
    std::map<std::int64_t, Seen> atStep;
};
