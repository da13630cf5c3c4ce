#include "data/elements.h"
#include "screen/mark_tone.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/scripted_film.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// A value is the row of its mark: the smaller the value, the higher the mark
// stands on the screen and the higher its tone.
TEST(MarkToneTest, AHigherMarkSoundsHigherOnALogarithmicScaleOverTheTonesRange) {
    const struct {
        int value;
        double hz;
    } cases[] = {
        {20, 1200},                               // the top row of the test data: the highest tone
        {459, 120},                               // its lowest row: the lowest tone
        {239, 120 * std::pow(10.0, 220.0 / 439)}, // near the middle: near 380 Hz
        {0, 1200},                                // above the range: its highest tone
        {-5, 1200},
        {600, 120}, // below it: its lowest
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(toneHzOfValue(c.value), c.hz, 1e-9) << c.value;
    }
    // Equal steps of height are equal ratios of pitch, rising with the mark throughout.
    const double ratio = toneHzOfValue(458) / toneHzOfValue(459);
    for (int value = 458; value >= 20; --value) {
        ASSERT_GT(toneHzOfValue(value), toneHzOfValue(value + 1));
        ASSERT_NEAR(toneHzOfValue(value) / toneHzOfValue(value + 1), ratio, 1e-12);
    }
}

std::vector<int> pitchesOf(const std::vector<gfx::ToneRequest>& tones) {
    std::vector<int> pitches;
    for (const gfx::ToneRequest& tone : tones) {
        EXPECT_EQ(tone.durationMicros, markToneMicros);
        pitches.push_back(tone.hz);
    }
    return pitches;
}

int pitch(int value) {
    return static_cast<int>(std::lround(toneHzOfValue(value)));
}

class MarkToneFilm : public testing::Test {
  protected:
    MarkToneFilm() {
        setElementCount(50);
        elements[0] = sentinelValue;
        for (int i = 1; i <= 50; ++i) {
            elements[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(20 + 8 * i);
        }
        setGraphicsOn(true);
    }
    ~MarkToneFilm() override { setGraphicsOn(false); }

    // Draws element 3, erases element 4 and exchanges 10 and 20, with a
    // pause after each, as a sort shows its work.
    void playMarks() {
        openSortScreen();
        plotAllElements();
        drawPoint(3, lightRed);
        filmDelay(50);
        erasePoint(4);
        filmDelay(50);
        std::swap(elements[10], elements[20]);
        showSwap(10, 20);
        filmDelay(50);
        sortFilm().leaveGraphicsMode();
    }

    ScopedFakeClock fake;
    ScriptedFilm film;
    SortFilmBinding bound{film.film};
};

TEST_F(MarkToneFilm, DrawnAndExchangedMarksSoundTheirValuesAndNothingElseSounds) {
    film.film.setSoundOn(true);
    playMarks();
    // Element 3's value, then the value that moved to element 20 (green); 44
    // is drawn above 100, so it sounds higher.
    EXPECT_EQ(pitchesOf(film.record.tones), (std::vector<int>{pitch(44), pitch(100)}));
    EXPECT_GT(pitch(44), pitch(100));
}

TEST_F(MarkToneFilm, WithSoundOffTheMarksAreSilent) {
    film.film.setSoundOn(false);
    playMarks();
    EXPECT_TRUE(film.record.tones.empty());
}

} // namespace
