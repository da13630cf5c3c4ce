/*
 * Feeds word lists to the command line parser and checks what a film call yields: the options when
 * it is accepted, exit code 2 and a German message when it is refused. Small helpers build the
 * argument array, write input files and form the @ values that name them. The parser reads those
 * files itself, so the temporary directory has to live until parsing is done.
 */
#include "app/command_line.h"
#include "support/temporary_directory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Takes the words by value because the program's name has to be put in front as argv[0]; callers
// list just the arguments.
CommandLine parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "tavi");
    // The pointers lead into the strings of words, so they are collected after the insert, which
    // may move the strings. They stay valid through the call below.
    std::vector<const char*> argv;
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Returns the path because the tests need it twice, in the --data value and in the expected
// message.
std::string written(const TemporaryDirectory& folder, const char* name, const std::string& text) {
    const std::string path = (folder.path() / name).string();
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before the parser opens it.
    std::ofstream(path) << text;
    return path;
}

// "@PATH", the value that names a file.
std::string fileValue(const std::string& path) {
    std::string value = "@";
    value += path;
    return value;
}

// Number i is i % distinct, so length and variety can be set apart: (601, 10) repeats 0 to 9,
// while (441, 441) has no value twice. distinct must not be 0 when count is above 0.
std::string manyNumbers(int count, int distinct) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += std::to_string(i % distinct) + "\n";
    }
    return text;
}

TEST(FilmOptionsTest, AFilmCallTakesItsAlgorithmsDataAndSettings) {
    // Algorithms may be named by number or label, in any order: 5 becomes index 4 and "bubble
    // sort" index 0, and the result is sorted. Blanks, commas and line breaks all separate the
    // data, which keep their order.
    const CommandLine line = parsed({"--film", "5,bubble sort", "--data", "5 3,8\n-1", "--speed",
                                     "1/256", "--teaching", "--format", "csv"});
    // The checks of the options say little about a refused call, so the test stops here and prints
    // the parser's errors.
    ASSERT_EQ(line.action, CommandLine::Action::playFilm) << line.errors;
    const FilmOptions& film = line.options.filmOptions;
    EXPECT_EQ(film.algorithms, (std::vector<int>{0, 4}));
    EXPECT_EQ(film.numbers, (std::vector<std::int64_t>{5, 3, 8, -1}));
    // The speed is kept as a power of two: 1/256 is 2 to the power of -8.
    EXPECT_EQ(film.speedExponent, -8);
    EXPECT_TRUE(line.options.teaching);
    EXPECT_EQ(line.options.format, ReportFormat::csv);

    const CommandLine generated =
        parsed({"--film", "1", "--count", "50", "--degree", "umgekehrt sortiert", "--seed", "42"});
    ASSERT_EQ(generated.action, CommandLine::Action::playFilm) << generated.errors;
    EXPECT_EQ(generated.options.filmOptions.count, 50);
    EXPECT_EQ(generated.options.filmOptions.degree, 1);
    EXPECT_EQ(generated.options.seed, 42U);
    EXPECT_EQ(parsed({"--seed", "7"}).options.seed, 7U) << "the dialog takes a seed too";
    // --count may stand beside --data when it agrees with the number of values; the table of the
    // next test has 50 against two values, which is refused.
    EXPECT_EQ(parsed({"--film", "1", "--data", "1,2", "--count", "2"}).action,
              CommandLine::Action::playFilm);
}

TEST(FilmOptionsTest, BadFilmValuesEndWithTwoAndSayWhatIsWrong) {
    TemporaryDirectory folder;
    const std::string notANumber = written(folder, "zahlen.txt", "4 5,\n6 sieben\n");
    const std::string empty = written(folder, "leer.txt", "");
    const std::string tooMany = written(folder, "viele.txt", manyNumbers(601, 10));
    // One different value more than the 440 rows of the picture, yet fewer than 600 values in all,
    // so that the message about the rows is the one that appears.
    const std::string tooVaried = written(folder, "bunt.txt", manyNumbers(441, 441));
    // This file is not created; its path is needed for the value and the message.
    const std::string missing = (folder.path() / "fehlt.txt").string();
    // Each message is the expected beginning of the errors; those that end in a line break pin
    // down the whole first line. For --count two refusals are told apart: 70 lies between 2 and
    // 600 but is no size for generated data, 601 lies outside.
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"--film", "99"}, "tavi: ungültiger Wert für --film: unbekannter Algorithmus „99“"},
        {{"--film", "1", "--degree", "halb"},
         "tavi: ungültiger Wert für --degree: unbekannter Sortiergrad „halb“"},
        {{"--film", "1", "--count", "70"},
         "tavi: ungültiger Wert für --count: erzeugte Daten haben 50, 100, 300 oder 600 Elemente, "
         "nicht 70 (jede Anzahl von 2 bis 600 mit --data)\n"},
        {{"--film", "1", "--count", "601"},
         "tavi: ungültiger Wert für --count: „601“ ist keine Elementanzahl von 2 bis 600\n"},
        {{"--film", "1", "--speed", "3"},
         "tavi: ungültiger Wert für --speed: „3“ ist keine der Geschwindigkeiten 1/256,"},
        {{"--film", "1", "--speed", "1/512"},
         "tavi: ungültiger Wert für --speed: „1/512“ ist keine der Geschwindigkeiten"},
        {{"--film", "1", "--data", "1"},
         "tavi: ungültiger Wert für --data: nur 1 Wert: ein Film braucht 2 bis 600 Werte\n"},
        {{"--film", "1", "--data", " "},
         "tavi: ungültiger Wert für --data: keine Werte: ein Film braucht 2 bis 600 Werte\n"},
        {{"--film", "1", "--data", "1,2.5"},
         "tavi: ungültiger Wert für --data: Wert 2 „2.5“ ist keine ganze Zahl\n"},
        {{"--film", "1", "--data", "1,,2"},
         "tavi: ungültiger Wert für --data: Wert 2 fehlt: vor dem Komma steht kein Wert\n"},
        {{"--film", "1", "--data", "1,2,"},
         "tavi: ungültiger Wert für --data: Wert 3 fehlt: nach dem letzten Komma steht kein "
         "Wert\n"},
        {{"--film", "1", "--data", "99999999999999999999,1"},
         "tavi: ungültiger Wert für --data: Wert 1 „99999999999999999999“ liegt außerhalb von"},
        {{"--film", "1", "--data", fileValue(notANumber)},
         "tavi: ungültiger Wert für --data: „" + notANumber +
             "“: Zeile 2, Wert 4 „sieben“ ist keine ganze Zahl\n"},
        {{"--film", "1", "--data", fileValue(empty)},
         "tavi: ungültiger Wert für --data: „" + empty + "“: keine Werte"},
        {{"--film", "1", "--data", fileValue(tooMany)},
         "tavi: ungültiger Wert für --data: „" + tooMany + "“: mehr als 600 Werte"},
        {{"--film", "1", "--data", fileValue(tooVaried)},
         "tavi: ungültiger Wert für --data: „" + tooVaried +
             "“: 441 verschiedene Werte: das Bild hat nur 440 Zeilen"},
        {{"--film", "1", "--data", fileValue(missing)},
         "tavi: ungültiger Wert für --data: kann „" + missing +
             "“ nicht lesen: Datei oder Verzeichnis nicht vorhanden\n"},
        {{"--film", "1", "--data", fileValue(folder.path().string())},
         "tavi: ungültiger Wert für --data: kann „" + folder.path().string() +
             "“ nicht lesen: ist ein Verzeichnis\n"},
        {{"--film", "1", "--data", "@"},
         "tavi: ungültiger Wert für --data: nach @ fehlt der Name der Datei\n"},
        {{"--film", "1", "--data", "1,2", "--count", "50"},
         "tavi: --count 50 passt nicht zu den 2 Werten von --data\n"},
        {{"--film", "1", "--data", "1,2", "--seed", "3"},
         "tavi: --seed gilt nur für erzeugte Daten, nicht zusammen mit --data\n"},
        {{"--film", "1", "--data", "1,2", "--degree", "3"},
         "tavi: --degree gilt nur für erzeugte Daten, nicht zusammen mit --data\n"},
        {{"--film", "1", "--report"}, "tavi: --film und --report gehen nicht zusammen\n"},
        {{"--film", "1", "--output", "x"}, "tavi: --output gilt nur zusammen mit --report\n"},
        {{"--count", "50"}, "tavi: --count gilt nur zusammen mit --film\n"},
        {{"--report", "--speed", "1"}, "tavi: --speed gilt nur zusammen mit --film\n"},
        {{"--film", "1", "--film", "2"}, "tavi: --film ist mehrfach angegeben\n"},
        {{"--film"}, "tavi: --film braucht einen Wert\n"},
        // what comes from outside is shown, never acted on by the terminal
        {{"--film", "1", "--data", "1,\x1b[2J"},
         "tavi: ungültiger Wert für --data: Wert 2 „\\e[2J“ ist keine ganze Zahl\n"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parsed(c.words);
        // The cases have no names, so the words themselves tell which one failed.
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(line.action, CommandLine::Action::finish);
        EXPECT_EQ(line.exitCode, 2);
        EXPECT_EQ(line.output, "");
        // rfind with start position 0 can match at the very beginning alone, so a result of 0
        // means that the errors start with the message.
        EXPECT_EQ(line.errors.rfind(c.message, 0), 0U) << line.errors;
    }
}

} // namespace
