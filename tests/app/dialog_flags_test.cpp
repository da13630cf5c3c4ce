/*
 * Runs argument lists through dialogOnlyOptions and, where it takes them, through parseCommandLine
 * as well, so that two separate readers of the same flags can't drift apart unnoticed.
 */
#include "app/command_line.h"
#include "app/dialog_flags.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Only the dialog's own options, each once, are taken by tavi itself, and
// with the meaning tavi-options gives them; everything else goes there.
TEST(DialogFlagsTest, OnlyTheDialogsOwnOptionsAreTakenAndMeanWhatTheOptionsProgramReads) {
    // The lists include the program name, since they are passed on as argv unchanged. A valid
    // --race-pace is turned down too, even next to --race.
    const struct {
        std::vector<const char*> arguments;
        bool taken;
    } cases[] = {
        {{"tavi"}, true},
        {{"tavi", "--sound"}, true},
        {{"tavi", "--teaching"}, true},
        {{"tavi", "--teaching", "--sound"}, true},
        {{"tavi", "--race"}, true},
        {{"tavi", "--sound", "--race", "--teaching"}, true},
        {{"tavi", "--race", "--race"}, false},
        {{"tavi", "--race", "--race-pace", "film"}, false},
        {{"tavi", "--race-pace", "film"}, false},
        {{"tavi", "--race-pace=film", "--race"}, false},
        {{"tavi", "--sound", "--sound"}, false},
        {{"tavi", "--sound", "--report"}, false},
        {{"tavi", "--help"}, false},
        {{"tavi", "--so"}, false},
        {{"tavi", "-s"}, false},
        {{"tavi", "--sound=1"}, false},
        {{"tavi", ""}, false},
    };
    for (const auto& c : cases) {
        const int argc = static_cast<int>(c.arguments.size());
        const std::optional<DialogOptions> taken = dialogOnlyOptions(argc, c.arguments.data());
        // Stops at the first mismatch, before the result is read.
        ASSERT_EQ(taken.has_value(), c.taken) << argc << " " << c.arguments.back();
        if (taken) {
            // Only lists that were taken are compared, as the others may ask for a report or be
            // errors.
            const CommandLine line = parseCommandLine(argc, c.arguments.data());
            EXPECT_EQ(line.action, CommandLine::Action::startDialog);
            EXPECT_EQ(taken->sound, line.options.sound);
            EXPECT_EQ(taken->teaching, line.options.teaching);
            EXPECT_EQ(taken->race, line.options.race);
            // No list that is taken sets a pace, so this compares the two defaults.
            EXPECT_EQ(taken->racePace, line.options.racePace);
        }
    }
}

} // namespace
