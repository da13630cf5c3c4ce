// What holds for the teaching view of every sort of the catalogue: its steps
// fit the view (at most 15 lines of at most 60 letters the stroked font
// draws), and on 50 elements of every degree its film tells only lines,
// variables, landmarks and regions its text names, at indices of the data,
// shows no element in its final place before it holds its final value, and
// ends with every element in its place.

#include "data/elements.h"
#include "platform/text/utf8.h"
#include "sorts/lesson_film.h"
#include "sorts/sort_catalogue.h"
#include "sorts/sort_run_checks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int mostLines = 15;
constexpr std::size_t mostLetters = 60;

// ASCII and the German letters: what the stroked font draws.
bool drawnByTheFont(char32_t c) {
    return (c >= 0x20 && c < 0x7F) ||
           std::u32string_view(U"äöüÄÖÜß").find(c) != std::u32string_view::npos;
}

::testing::AssertionResult fitsTheView(const char* text) {
    const std::u32string letters = decodeUtf8(text);
    if (letters.size() > mostLetters) {
        return ::testing::AssertionFailure() << "longer than " << mostLetters << ": " << text;
    }
    for (const char32_t c : letters) {
        if (!drawnByTheFont(c)) {
            return ::testing::AssertionFailure() << "a sign the font lacks in: " << text;
        }
    }
    return ::testing::AssertionSuccess();
}

class EachLesson : public ::testing::TestWithParam<int> {
  protected:
    const SortEntry& entry = sortCatalogue[GetParam()];
};

TEST_P(EachLesson, StepsFitTheView) {
    ASSERT_NE(entry.lesson, nullptr);
    const LessonText& text = *entry.lesson;
    EXPECT_GE(text.lineCount(), 1);
    EXPECT_LE(text.lineCount(), mostLines);
    for (int line = 0; line < text.lineCount(); ++line) {
        EXPECT_TRUE(fitsTheView(text.lines[static_cast<std::size_t>(line)]));
    }
    for (const char* name : text.variables) {
        EXPECT_TRUE(name == nullptr || fitsTheView(name));
    }
    for (const LessonLandmark& landmark : text.marks) {
        EXPECT_TRUE(fitsTheView(landmark.label));
        EXPECT_TRUE(landmark.variable < 0 ||
                    text.variables[static_cast<std::size_t>(landmark.variable)] != nullptr);
    }
    for (const LessonLandmark& region : text.regions) {
        EXPECT_TRUE(fitsTheView(region.label));
    }
}

// What the procedure told, at the end of a step, against its text.
void expectToldByTheText(const LessonState& state, const LessonText& text, int count) {
    EXPECT_GE(state.line, 0);
    EXPECT_LE(state.line, text.lineCount());
    for (std::size_t slot = 0; slot < lessonVariableSlots; ++slot) {
        EXPECT_TRUE(!state.variableSet[slot] || text.variables[slot] != nullptr)
            << "variable " << slot;
    }
    for (const std::int16_t index : state.compared) {
        EXPECT_TRUE(index >= -1 && index <= count) << "compared " << index;
    }
    for (std::size_t slot = 0; slot < lessonMarkSlots; ++slot) {
        const LessonLandmark& landmark = text.marks[slot];
        EXPECT_TRUE(state.marks[slot] == 0 ||
                    (landmark.role != LessonRole::none && landmark.variable < 0))
            << "landmark " << slot;
        EXPECT_TRUE(state.marks[slot] >= 0 && state.marks[slot] <= count);
        if (landmark.variable >= 0 && state.variableSet[landmark.variable]) {
            const std::int32_t at = state.variables[static_cast<std::size_t>(landmark.variable)];
            EXPECT_TRUE(at >= 0 && at <= count) << "landmark " << slot << " at " << at;
        }
    }
    for (std::size_t slot = 0; slot < lessonRegionSlots; ++slot) {
        const LessonSpan& span = state.regions[slot];
        if (span.from != 0) {
            EXPECT_NE(text.regions[slot].role, LessonRole::none) << "region " << slot;
            EXPECT_TRUE(span.from >= 1 && span.from <= count + 1 && span.to <= count)
                << "region " << slot << ": " << span.from << ".." << span.to;
        }
    }
}

TEST_P(EachLesson, FilmTellsOnlyWhatItsTextNamesAndFinalPlacesThatAreFinal) {
    ASSERT_NE(entry.lesson, nullptr);
    for (const std::int16_t degree : allDegrees) {
        SCOPED_TRACE(testing::Message() << "degree " << degree);
        LessonFilm film;
        loadDegree(50, degree);
        const std::vector<std::int16_t> sorted = sortedDown(currentData());
        int steps = 0;
        int wrongFinals = 0;
        // An element written in the step is left out: the quick sorts' scans
        // may exchange a placed element and undo it before the next step.
        film.scripted.host.markOf = [&] {
            ++steps;
            const LessonState& state = film.lesson.live();
            expectToldByTheText(state, *entry.lesson, 50);
            for (int i = 1; i <= 50; ++i) {
                const auto at = static_cast<std::size_t>(i);
                const bool written = state.written[0] == i || state.written[1] == i;
                wrongFinals +=
                    film.lesson.isFinal(i) && !written && elements[at] != sorted[at - 1] ? 1 : 0;
            }
            return film.lesson.mark();
        };
        film.play(entry.procedure);
        EXPECT_GE(steps, 1);
        EXPECT_EQ(wrongFinals, 0) << "an element marked final before it held its final value";
        for (int i = 1; i <= 50; ++i) {
            EXPECT_TRUE(film.lesson.isFinal(i)) << "a[" << i << "] not final at the end";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EachLesson, ::testing::Range(0, algorithmCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return letterName(sortCatalogue[info.param]);
                         });

} // namespace
