#pragma once

#include "data/elements.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/clock/clock.h"
#include "platform/window_client/window_process.h"
#include "screen/sort_screen.h"
#include "support/window_fake.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

// The display of the soak: every film's window process is played by the test
// on a socketpair and served whenever the program sleeps. At random points,
// from its own seed, it refuses the window, ends before the window stands,
// goes away in the middle of a film or stops answering: the ways a display is
// lost. The program must go on each time, without the window.
class SoakDisplay {
  public:
    explicit SoakDisplay(std::uint64_t seed) : random_(seed) {}

    gfx::WindowStarter starter() {
        return [this](int pictureFd) {
            ++starts;
            fate_ = startFate();
            outcome_ = fate_ == Fate::noProgram ? gfx::WindowStart::Outcome::noProgram
                                                : gfx::WindowStart::Outcome::started;
            log_ = FakeProcessLog{};
            log_.endStatus = fate_ == Fate::noSdl ? 127 << 8 : 0;
            answered_ = false;
            return fakeWindowStarter(window_, log_, outcome_)(pictureFd);
        };
    }

    // Answers what has come since, or meets its fate.
    void serve() {
        if (!window_ || fate_ == Fate::silent || window_->fd() < 0) {
            return;
        }
        if (!answered_) {
            answered_ = true;
            if (!answerTheStart()) {
                return;
            }
        }
        for (const windowlink::PresentMessage& present : window_->presents()) {
            window_->tellShown({present.sequence, currentClock().nowMicros()});
        }
        if (chance(2, 1000)) {
            ++losses; // the display went away
            window_->close();
        } else if (chance(1, 1000)) {
            ++stalls; // the display stopped answering
            fate_ = Fate::silent;
        }
    }

    int starts = 0;
    int losses = 0;
    int stalls = 0;
    int refusals = 0;

  private:
    enum class Fate { answers, refuses, endsAtOnce, noSdl, noProgram, silent };

    Fate startFate() {
        const int roll = static_cast<int>(random_() % 100);
        if (roll < 80) {
            return Fate::answers;
        }
        if (roll < 88) {
            return Fate::refuses;
        }
        if (roll < 92) {
            return Fate::endsAtOnce;
        }
        if (roll < 96) {
            return Fate::noSdl;
        }
        return Fate::noProgram;
    }

    // true when the window stands.
    bool answerTheStart() {
        switch (fate_) {
        case Fate::answers:
            window_->send(windowlink::ReadyMessage{1});
            return true;
        case Fate::refuses:
            ++refusals;
            window_->send(windowlink::FailedMessage{
                chance(1, 2) ? windowlink::OpenFault::noDisplay : windowlink::OpenFault::noWindow});
            break;
        default:
            ++refusals;
            break;
        }
        window_->close();
        return false;
    }

    bool chance(int times, int in) { return static_cast<int>(random_() % in) < times; }

    std::mt19937_64 random_;
    std::optional<FakeWindow> window_;
    FakeProcessLog log_;
    gfx::WindowStart::Outcome outcome_ = gfx::WindowStart::Outcome::started;
    Fate fate_ = Fate::answers;
    bool answered_ = false;
};

// After a run of films, the counts of each of its algorithms in the results
// table are those of the same data sorted again without graphics: whatever
// happened to the window, the counts are exact.
inline void expectFilmCountsExact() {
    if (elementCounts[sortSettings.countIndex] >= graphicsLimit) {
        return;
    }
    const ResultBlock& block = resultBlock(sortSettings.countIndex, sortSettings.degreeIndex);
    setGraphicsOn(false);
    for (std::size_t bit = 0; bit < algorithmCatalogue.size(); ++bit) {
        if ((sortSettings.algorithmMask & (1u << bit)) == 0) {
            continue;
        }
        restoreElements();
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        algorithmCatalogue[bit].sortProcedure(comparisons, operations);
        const ResultRow& row = block.row(resultRowOf(static_cast<int>(bit)));
        EXPECT_EQ(row.comparisonsText, std::to_string(comparisons))
            << algorithmCatalogue[bit].label;
        EXPECT_EQ(row.operationsText, std::to_string(operations)) << algorithmCatalogue[bit].label;
    }
}
