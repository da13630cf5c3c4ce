/*
 * Feeds whole argument lists to parseCommandLine and checks the action, exit code, output, errors
 * and options that come back. The helper parsed() puts the program name in front, so a test lists
 * just the words typed after it. Help and usage are checked against optionTable(),
 * algorithmCatalogue and degreeNames, so a new row there has to show up in the texts as well.
 * Totals such as fourteen algorithms and seven degrees are written out here and have to be changed
 * by hand when the catalogue grows.
 */
#include "app/command_line.h"
#include "app/help_text.h"
#include "app/option_table.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Takes the words by value because it adds the program name at index 0, where the parser expects
// argv[0]. The pointers are collected after that insertion, since inserting moves the strings and
// would leave earlier pointers dangling. No null pointer closes the array, so the parser has to
// stop by the count.
CommandLine parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "tavi");
    std::vector<const char*> argv;
    // By reference: c_str() of a copy made for each turn would dangle as soon as the turn ends.
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// "tavi 1.2.3\n": the name, three numbers with dots between, a line break.
bool isVersionLine(const std::string& text) {
    // The prefix is tested first, so back() is never called on an empty text. A bare "tavi " fails
    // on its last character, so at least six characters are left for the subtraction below, which
    // therefore can't wrap around.
    if (text.rfind("tavi ", 0) != 0 || text.back() != '\n') {
        return false;
    }
    int numbers = 0;
    bool inNumber = false;
    // Skips the five characters of "tavi " and the line break: "tavi 1.2.3\n" has 11 characters,
    // so 5 are looked at, "1.2.3".
    for (const char c : text.substr(5, text.size() - 6)) {
        if (c >= '0' && c <= '9') {
            // A number counts at its first digit, so "12" is one number, not two.
            numbers += inNumber ? 0 : 1;
            inNumber = true;
        } else if (c == '.' && inNumber) {
            // A dot is accepted only straight after a digit; ".1" and "1..2" fall through to the
            // refusal.
            inNumber = false;
        } else {
            return false;
        }
    }
    // inNumber turns down a dot at the end: "1.2.3." has three numbers but ends outside one.
    return numbers == 3 && inNumber;
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CommandLineTest, WithoutOptionsTheDialogStarts) {
    const CommandLine line = parsed({});
    EXPECT_EQ(line.action, CommandLine::Action::startDialog);
    EXPECT_FALSE(line.options.report);
    EXPECT_EQ(line.output, "");
    EXPECT_EQ(line.errors, "");
}

TEST(CommandLineTest, HelpAndVersionGoToStandardOutputAndEndWithZero) {
    // Both spellings must give the same result: text in output, nothing in errors, exit code 0.
    for (const char* help : {"-h", "--help"}) {
        const CommandLine line = parsed({help});
        EXPECT_EQ(line.action, CommandLine::Action::finish);
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_EQ(line.errors, "");
        EXPECT_TRUE(holds(line.output, "tavi – Demonstration von Sortieralgorithmen"));
        EXPECT_TRUE(holds(line.output, usageText()));
        EXPECT_TRUE(holds(line.output, "-h, --help"));
        EXPECT_TRUE(holds(line.output, "Exit-Status: 0"));
    }
    const CommandLine version = parsed({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The first check fixes the shape of the line, the second that it is versionText() and nothing
    // more.
    EXPECT_TRUE(isVersionLine(version.output)) << version.output;
    EXPECT_EQ(version.output, versionText() + "\n");
    // "x" is no valid seed, yet the help asked for later in the list still decides the exit code.
    EXPECT_EQ(parsed({"--report", "--seed", "x", "--help"}).exitCode, 0) << "help goes first";
}

TEST(CommandLineTest, TheHelpNamesEveryOptionAlgorithmAndDegree) {
    const std::string help = parsed({"--help"}).output;
    for (const OptionRow& row : optionTable()) {
        // Builds the start of the option's line in the help: two blanks, the name, and the value
        // name if there is one. The blank added in the check below ends the name, so "--race"
        // isn't taken as found merely because "--race-pace" is there.
        std::string shown = "  ";
        shown += row.name;
        if (row.valueName) {
            shown += ' ';
            shown += row.valueName;
        }
        EXPECT_TRUE(holds(help, shown + ' ')) << shown;
        EXPECT_TRUE(holds(usageText(), row.name)) << row.name;
    }
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        EXPECT_TRUE(holds(help, entry.label)) << entry.label;
    }
    for (const char* degree : degreeNames) {
        EXPECT_TRUE(holds(help, degree)) << degree;
    }
    // Measured line by line with textWidth, not size(), because an umlaut takes two bytes in UTF-8
    // but one column on the screen.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(textWidth(line), 80) << line;
    }
}

// The texts that name how many algorithms there are, as they read with fourteen.
TEST(CommandLineTest, TheTextsNameTheFourteenAlgorithms) {
    const std::span<const OptionRow> table = optionTable();
    const auto algorithms = std::find_if(table.begin(), table.end(), [](const OptionRow& row) {
        // Made into a std::string so that the characters are compared, not the addresses of two
        // literals.
        return std::string(row.name) == "--algorithms";
    });
    // Has to stop the test here, since the next line reads through the iterator.
    ASSERT_NE(algorithms, table.end());
    EXPECT_STREQ(algorithms->help, "Algorithmen, durch Kommas getrennt: Nummern 1 bis 14 oder "
                                   "Namen (siehe unten); Vorgabe: alle vierzehn");
    EXPECT_EQ(helpDescription(),
              "tavi – Demonstration von Sortieralgorithmen\n\n"
              "Ohne Optionen öffnet tavi den Dialog im Terminal (mindestens 80 × 25 Zeichen):\n"
              "vierzehn Sortierverfahren, sieben Sortiergrade der Testdaten, Filme der\n"
              "Sortierungen und die Auswertung. Mit --report misst tavi stattdessen eine\n"
              "Messreihe und schreibt sie als Tabelle, ohne Terminal und ohne Fenster.\n");
    // 15 is the first number past the catalogue, so the message has to name the range 1 to 14.
    const std::string errors = parsed({"--report", "--algorithms", "15"}).errors;
    // Cuts out the first line with its line break, as the usage follows it. Without any line
    // break, npos + 1 becomes 0 and the empty result fails the comparison.
    EXPECT_EQ(errors.substr(0, errors.find('\n') + 1),
              "tavi: ungültiger Wert für --algorithms: unbekannter Algorithmus „15“ (Nummern 1 "
              "bis 14 oder Namen wie in „tavi --help“)\n");
}

TEST(CommandLineTest, ReportOptionsAreReadIntoTheOptions) {
    // Mixes numbers with names and "--min-ms=0" with values given as separate words, and lists the
    // values out of order on purpose.
    const CommandLine line =
        parsed({"--report", "--algorithms", "9,bubble-sort", "--degrees", "sortiert,1", "--counts",
                "5000,50", "--seed", "7", "--min-ms=0", "--format", "json", "--output", "a.json",
                "--plots", "bilder/"});
    ASSERT_EQ(line.action, CommandLine::Action::runReport) << line.errors;
    const ReportOptions& o = line.options.reportOptions;
    // Numbers count from 1 on the command line and from 0 in the options: "9" becomes 8 and
    // "bubble-sort" 0. The result is in ascending order, not in the order typed; the degrees and
    // counts below follow the same rule.
    EXPECT_EQ(o.algorithms, (std::vector<int>{0, 8}));
    EXPECT_EQ(o.degrees, (std::vector<std::int16_t>{0, 2}));
    EXPECT_EQ(o.counts, (std::vector<std::int16_t>{50, 5000}));
    EXPECT_EQ(o.seed, 7U);
    // Zero is a valid minimum; the negative value is refused in the table of wrong calls.
    EXPECT_EQ(o.minMs, 0);
    EXPECT_EQ(o.format, ReportFormat::json);
    EXPECT_EQ(o.outputPath, "a.json");
    EXPECT_EQ(o.plotsDirectory, "bilder/");
}

TEST(CommandLineTest, SoundIsOffUnlessAskedFor) {
    const CommandLine plain = parsed({});
    EXPECT_EQ(plain.action, CommandLine::Action::startDialog);
    EXPECT_FALSE(plain.options.sound);
    const CommandLine sound = parsed({"--sound"});
    EXPECT_EQ(sound.action, CommandLine::Action::startDialog);
    EXPECT_TRUE(sound.options.sound);
    // rfind from position 0 only asks whether the text starts this way, because the usage comes
    // after the message.
    EXPECT_EQ(parsed({"--sound=1"}).errors.rfind("tavi: --sound nimmt keinen Wert an\n", 0), 0U);
}

TEST(CommandLineTest, TheRaceIsOffUnlessAskedForAndPacedByTheCountsUnlessTold) {
    EXPECT_FALSE(parsed({}).options.race);
    // The default pace, both spellings of the counts pace, and the film pace given before --race,
    // which shows that the order of the options doesn't matter.
    const struct {
        std::vector<std::string> words;
        RacePace pace;
    } cases[] = {
        {{"--race"}, RacePace::counts},
        {{"--race", "--race-pace", "zaehler"}, RacePace::counts},
        {{"--race", "--race-pace=zähler"}, RacePace::counts},
        {{"--race-pace", "film", "--race", "--teaching"}, RacePace::film},
    };
    for (const auto& c : cases) {
        const CommandLine line = parsed(c.words);
        // Adds the words of the case to any failure below, as the line number alone is the same
        // for all cases.
        SCOPED_TRACE(testing::PrintToString(c.words));
        ASSERT_EQ(line.action, CommandLine::Action::startDialog) << line.errors;
        EXPECT_TRUE(line.options.race);
        EXPECT_EQ(line.options.racePace, c.pace);
    }
}

TEST(CommandLineTest, TheReportDefaultsAreTheWholeSeries) {
    const CommandLine line = parsed({"--report"});
    ASSERT_EQ(line.action, CommandLine::Action::runReport);
    const ReportOptions& o = line.options.reportOptions;
    // Lists left out are filled with everything there is, not left empty, so whoever runs the
    // report needs no special case for them.
    EXPECT_EQ(o.algorithms.size(), 14U);
    EXPECT_EQ(o.degrees.size(), 7U);
    EXPECT_EQ(o.counts.size(), 7U);
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.minMs, 20);
    EXPECT_EQ(o.format, ReportFormat::text);
    EXPECT_EQ(o.outputPath, "");
    EXPECT_EQ(o.plotsDirectory, "");
}

TEST(CommandLineTest, WrongCallsEndWithTwoAGermanMessageAndTheUsage) {
    const struct {
        // One literal in the table is split after "\x9b" because a hex escape takes in every hex
        // digit that follows, here the 3 and the 1 of "31m".
        std::vector<std::string> words;
        // Compared as the start of errors. An entry ending in a line break fixes the whole first
        // line, one without it only the beginning.
        std::string message;
    } cases[] = {
        {{"--foo"}, "tavi: unbekannte Option „--foo“\n"},
        {{"-x"}, "tavi: unbekannte Option „-x“\n"},
        {{"foo"}, "tavi: unerwartetes Argument „foo“\n"},
        {{"--report", "bar"}, "tavi: unerwartetes Argument „bar“\n"},
        {{"--report", "--seed"}, "tavi: --seed braucht einen Wert\n"},
        {{"--report", "--output"}, "tavi: --output braucht einen Wert\n"},
        {{"--report=1"}, "tavi: --report nimmt keinen Wert an\n"},
        {{"--report", "--seed", "abc"},
         "tavi: ungültiger Wert für --seed: „abc“ ist keine ganze Zahl von 0 bis 4294967295\n"},
        {{"--report", "--seed", "-1"}, "tavi: ungültiger Wert für --seed: „-1“"},
        {{"--report", "--min-ms", "-5"}, "tavi: ungültiger Wert für --min-ms: „-5“"},
        {{"--report", "--algorithms", "1,99"},
         "tavi: ungültiger Wert für --algorithms: unbekannter Algorithmus „99“"},
        {{"--report", "--degrees", "halb sortiert"},
         "tavi: ungültiger Wert für --degrees: unbekannter Sortiergrad „halb sortiert“"},
        {{"--report", "--counts", "1000"},
         "tavi: ungültiger Wert für --counts: „1000“ ist keine der Elementanzahlen"},
        {{"--report", "--format", "xml"}, "tavi: ungültiger Wert für --format: „xml“"},
        {{"--report", "--plots="}, "tavi: --plots braucht einen Wert\n"},
        {{"--report", "--output", ""}, "tavi: ungültiger Wert für --output: der Pfad ist leer"},
        {{"--format", "csv"}, "tavi: --format gilt nur zusammen mit --report\n"},
        {{"--seed", "1", "--plots", "p"}, "tavi: --seed gilt nur zusammen mit --report\n"},
        // an option given twice: no silent winner
        {{"--report", "--seed", "1", "--seed", "2"}, "tavi: --seed ist mehrfach angegeben\n"},
        {{"--report", "--min-ms=5", "--min-ms", "5"}, "tavi: --min-ms ist mehrfach angegeben\n"},
        {{"--report", "--report"}, "tavi: --report ist mehrfach angegeben\n"},
        {{"--sound", "--sound"}, "tavi: --sound ist mehrfach angegeben\n"},
        {{"--race-pace", "film"}, "tavi: --race-pace gilt nur zusammen mit --race\n"},
        {{"--race", "--race-pace", "schnell"},
         "tavi: ungültiger Wert für --race-pace: „schnell“ ist keiner der Takte zaehler, film\n"},
        // help and version are no way around a word that is no option of tavi
        {{"--version", "--foo"}, "tavi: unbekannte Option „--foo“\n"},
        {{"--foo", "--version"}, "tavi: unbekannte Option „--foo“\n"},
        {{"--help", "bar"}, "tavi: unerwartetes Argument „bar“\n"},
        // "--" ends the options; tavi takes no arguments after it
        {{"--", "--report"}, "tavi: unerwartetes Argument „--report“\n"},
        {{"--report", "--", "x"}, "tavi: unerwartetes Argument „x“\n"},
        {{"--", "--"}, "tavi: unerwartetes Argument „--“\n"},
        // what comes from outside is shown, never acted on by the terminal
        {{"--report", "--format", "\x1b]0;pwned\a\x1b[2J"},
         "tavi: ungültiger Wert für --format: „\\e]0;pwned\\x07\\e[2J“ ist keines der Formate"},
        {{"--\x1b[2J"}, "tavi: unbekannte Option „--\\e[2J“\n"},
        {{"--report", "--algorithms",
          "1,\x9b"
          "31m"},
         "tavi: ungültiger Wert für --algorithms: unbekannter Algorithmus „\\x9b31m“"},
    };
    // The line break in front makes sure the usage begins on a line of its own.
    std::string usageAfterMessage = "\n";
    usageAfterMessage += usageText();
    for (const auto& c : cases) {
        const CommandLine line = parsed(c.words);
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(line.action, CommandLine::Action::finish);
        EXPECT_EQ(line.exitCode, 2);
        // A wrong call writes nothing to the normal output, so a redirected report never contains
        // an error message.
        EXPECT_EQ(line.output, "");
        EXPECT_EQ(line.errors.rfind(c.message, 0), 0U) << line.errors;
        EXPECT_TRUE(holds(line.errors, usageAfterMessage));
        EXPECT_TRUE(holds(line.errors, "„tavi --help“"));
    }
}

TEST(CommandLineTest, ADoubleDashEndsTheOptions) {
    // The first "--" is swallowed and changes nothing by itself; a second one would be an argument
    // and is refused above.
    EXPECT_EQ(parsed({"--"}).action, CommandLine::Action::startDialog);
    EXPECT_EQ(parsed({"--report", "--"}).action, CommandLine::Action::runReport);
    EXPECT_EQ(parsed({"--sound", "--"}).errors, "");
}

TEST(CommandLineTest, HelpAndVersionGoFirstBeforeWrongValuesAndRepeats) {
    // Repeats and wrong values give way to help and version, while unknown words don't, as the
    // table above shows.
    EXPECT_EQ(parsed({"--report", "--seed", "1", "--seed", "2", "--help"}).exitCode, 0);
    EXPECT_EQ(parsed({"--report", "--counts", "7", "--version"}).output, versionText() + "\n");
}

TEST(CommandLineTest, TheUsageShowsEveryCall) {
    const std::string usage = usageText();
    EXPECT_EQ(usage.rfind("Aufruf: tavi [--sound] [--teaching] [--race] [--race-pace TAKT]\n"
                          "        tavi --report [--algorithms LISTE]",
                          0),
              0U)
        << usage;
    // Eight blanks, the width of "Aufruf: ", put each further call under the first.
    EXPECT_TRUE(holds(usage, "        tavi -h | --help | --version\n"));
}

} // namespace
