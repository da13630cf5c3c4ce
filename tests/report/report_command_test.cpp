/*
 * Runs the whole report command through runReport, with a fake timer and clock but real files in a
 * temporary directory, and checks the exit code, both streams and the files left. The command
 * first makes and reserves its paths, then measures, and puts finished files in place of earlier
 * ones at the end. The failure tests break this path at different points and expect code 1, a
 * German message and the earlier files unchanged.
 */
#include "data/random_source.h"
#include "fake_run_timer.h"
#include "plot/cairo/encoded_pictures.h"
#include "report/report_command.h"
#include "support/fake_clock.h"
#include "support/program_records.h"
#include "support/temporary_directory.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The test framework builds a new fixture for each test, so streams, timer readings and files do
// not carry over between tests. Within one test they do, which matters where run is called more
// than once.
struct ReportCommandTest : ::testing::Test {
    ScopedProgramRecords records;
    ScopedFakeClock clock;
    FakeRunTimer timer;
    std::ostringstream out;
    std::ostringstream err;
    TemporaryDirectory dir;

    // One algorithm, one degree and two small counts, with no minimum measuring time, keep a run
    // short. The fixed seed makes the data repeatable, and a single degree means a single picture.
    static ReportOptions small() {
        ReportOptions options;
        options.algorithms = {0};
        options.degrees = {0};
        options.counts = {50, 100};
        options.minMs = 0;
        options.seed = 77;
        return options;
    }
    // A null progress means that no bar is drawn. The picture encoder is passed in as a function,
    // which lets the test for lack of memory put a failing one in its place.
    int run(const ReportOptions& options, ProgressBar* progress = nullptr) {
        ReportContext context{out, err, timer, progress, encodePictures};
        return runReport(options, context);
    }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    // A file that cannot be opened reads as an empty text, so callers compare with a text that is
    // not empty.
    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every file below the test's directory, by its path from there.
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            names.push_back(fs::relative(entry.path(), dir.path()).string());
        }
        // A directory iterator gives its entries in no set order; sorting makes the lists
        // comparable. Folders are listed as well as files.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ReportCommandTest, WritesTheTableToStandardOutputAndShowsProgressOnRequest) {
    std::ostringstream bar;
    // 160 columns leave room for the names at the end of the line, which a narrow terminal would
    // cut off.
    ProgressBar progress(
        bar, [] { return 160; }, timer);
    EXPECT_EQ(run(small(), &progress), 0);
    EXPECT_NE(out.str().find("Seed 77"), std::string::npos);
    EXPECT_NE(out.str().find("Bubble Sort"), std::string::npos);
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(bar.str().find("Bubble Sort, unsortiert, 50 Elemente"), std::string::npos);
    EXPECT_EQ(bar.str().back(), '\r') << "blanked at the end";
}

TEST_F(ReportCommandTest, WithoutASeedTheTimeOfDayGivesOneAndTheOutputNamesIt) {
    // The fake clock's time is the one handed to seedOfTime below, so the expected seed follows
    // from the same four numbers.
    clock.clock.time = {13, 14, 15, 16};
    ReportOptions options = small();
    // Without this, the seed 77 from small() would be used and the clock not asked.
    options.seed.reset();
    options.format = ReportFormat::json;
    EXPECT_EQ(run(options), 0);
    const std::string seed = std::to_string(seedOfTime({13, 14, 15, 16}));
    EXPECT_NE(out.str().find("\"seed\": " + seed + ","), std::string::npos) << out.str();
}

TEST_F(ReportCommandTest, WritesTheOutputFileAndThePlotsAndLeavesNothingElse) {
    ReportOptions options = small();
    options.format = ReportFormat::csv;
    options.outputPath = path("bilder/messung.csv"); // the plots folder is made first
    options.plotsDirectory = path("bilder");
    EXPECT_EQ(run(options), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    // rfind from position 0 can match nowhere but at the start, so a result of 0 means that the
    // file begins with the CSV header.
    EXPECT_EQ(contentOf(dir.path() / "bilder" / "messung.csv").rfind("algorithmus_nr,", 0), 0U);
    // One degree gives one picture in two formats. The exact list also shows that no temporary
    // file stays behind.
    EXPECT_EQ(filesLeft(),
              (std::vector<std::string>{"bilder", "bilder/messung.csv", "bilder/unsortiert.png",
                                        "bilder/unsortiert.svg"}));
    // The plots folder is still set, so this run also writes over the pictures of the first one.
    options.outputPath = "-";
    EXPECT_EQ(run(options), 0);
    EXPECT_EQ(out.str().rfind("algorithmus_nr,", 0), 0U) << "\"-\" is standard output";
}

TEST_F(ReportCommandTest, AFileReplacedKeepsItsModeAndALinkLeadsToItsFile) {
    // The unnamed stream is closed at the end of the statement, so the content is in the file
    // before the next line touches it.
    std::ofstream(path("alt.txt")) << "alt";
    // Set by hand so that the mode does not depend on the umask of whoever runs the test.
    chmod(path("alt.txt").c_str(), 0640);
    // The target is relative and is looked up from the link's own folder, not from the working
    // directory.
    fs::create_symlink("alt.txt", dir.path() / "verweis.txt");
    ReportOptions options = small();
    options.outputPath = path("verweis.txt");
    EXPECT_EQ(run(options), 0) << err.str();
    // Renaming a new file onto the link's path would replace the link itself; the command has to
    // follow it to alt.txt first.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "verweis.txt"));
    EXPECT_EQ(contentOf(dir.path() / "alt.txt").rfind("Messreihe:", 0), 0U);
    struct stat status {};
    ASSERT_EQ(stat(path("alt.txt").c_str(), &status), 0);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0640U);
}

// Everything is made and reserved before the series starts: a path that
// cannot be written ends the report at once, in German with the cause, and
// leaves the earlier output file as it was and nothing else behind.
TEST_F(ReportCommandTest, PathsThatCannotBeWrittenEndWithOneBeforeMeasuring) {
    // These entries stand in the way: a plain file where a folder is needed, and a folder that has
    // the name of a picture.
    std::ofstream(path("datei")) << "x";
    fs::create_directories(dir.path() / "belegt" / "unsortiert.png");
    fs::create_directory(dir.path() / "frei");
    struct Case {
        std::string output;
        std::string plots;
        std::string message;
    };
    // An empty output means standard output and empty plots mean no pictures. The cases cover a
    // missing parent folder, a folder as the output, a file inside and at the end of the plots
    // path, a folder in a picture's place, and one path for both table and picture. Under
    // /proc/self not even the superuser can create files, so that case holds for every user.
    std::vector<Case> cases{
        {path("fehlt/x.csv"), "",
         "tavi: kann „" + path("fehlt/x.csv") +
             "“ nicht schreiben: Datei oder Verzeichnis nicht vorhanden\n"},
        {dir.path().string(), "", "tavi: „" + dir.path().string() + "“ ist ein Verzeichnis\n"},
        {"", path("datei/plots"),
         "tavi: kann das Verzeichnis „" + path("datei/plots") +
             "“ nicht anlegen: ein Teil des Pfads ist kein Verzeichnis\n"},
        {"", path("datei"), "tavi: „" + path("datei") + "“ ist kein Verzeichnis\n"},
        {path("alt.txt"), path("belegt"),
         "tavi: „" + path("belegt/unsortiert.png") + "“ ist ein Verzeichnis\n"},
        {path("frei/unsortiert.svg"), path("frei"),
         "tavi: „" + path("frei/unsortiert.svg") +
             "“ wird zweimal geschrieben (als Tabelle und als Bild)\n"},
        {path("alt.txt"), "/proc/self",
         "tavi: kann „/proc/self/unsortiert.png“ nicht schreiben: Datei oder Verzeichnis nicht "
         "vorhanden\n"},
    };
    if (geteuid() != 0) { // the superuser writes into any folder
        fs::create_directory(dir.path() / "lesbar");
        // Reading and entering stay allowed but nothing can be created, so the folder is found and
        // the first picture fails.
        chmod(path("lesbar").c_str(), 0555);
        cases.push_back({"", path("lesbar"),
                         "tavi: kann „" + path("lesbar/unsortiert.png") +
                             "“ nicht schreiben: keine Berechtigung\n"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output + " " + c.plots);
        // Written anew before the listing is taken, so alt.txt is part of before and each case
        // starts with the same earlier output file.
        std::ofstream(path("alt.txt")) << "alt";
        const std::vector<std::string> before = filesLeft();
        // The fixture is shared by all cases, so the message of the last one has to go. out needs
        // no clearing because it stays empty.
        err.str("");
        ReportOptions options = small();
        options.outputPath = c.output;
        options.plotsDirectory = c.plots;
        EXPECT_EQ(run(options), 1);
        EXPECT_EQ(err.str(), c.message);
        // The readings add up over the cases, so zero here means that no case so far has reached
        // the measuring.
        EXPECT_EQ(timer.readings, 0) << "nothing measured";
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(contentOf(dir.path() / "alt.txt"), "alt");
        EXPECT_EQ(filesLeft(), before) << "no file made or left";
    }
    // Write permission comes back before the fixture removes the directory, since entries in the
    // folder could not be deleted without it. For the superuser the folder was not made and the
    // call has no effect.
    chmod(path("lesbar").c_str(), 0755);
}

// The file size limit stands for a full disk: the pictures cannot be
// written, so neither the table nor any picture replaces its earlier file,
// and no partial file is left.
TEST_F(ReportCommandTest, AFileThatCannotBeCompletedLeavesEveryEarlierFileAsItWas) {
    std::ofstream(path("messung.txt")) << "alt";
    fs::create_directory(dir.path() / "bilder");
    std::ofstream(dir.path() / "bilder" / "unsortiert.svg") << "altes Bild";
    ReportOptions options = small();
    options.outputPath = path("messung.txt");
    options.plotsDirectory = path("bilder");
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write fails
    // with EFBIG instead, which is the cause the message gives.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, to 16384 bytes. The hard limit stays, because an ordinary process
    // could not raise it again afterwards.
    rlimit small{16 * 1024, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const int code = run(options);
    // Limit and signal are restored before the first expectation, so that the test program's own
    // output is not cut by them.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, ignored);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err.str(), "tavi: kann „" + path("bilder/unsortiert.png") +
                             "“ nicht schreiben: Datei zu groß\n");
    EXPECT_EQ(contentOf(dir.path() / "messung.txt"), "alt");
    EXPECT_EQ(contentOf(dir.path() / "bilder" / "unsortiert.svg"), "altes Bild");
    // unsortiert.png is missing from the list: it did not exist before, and its failed write
    // leaves no part of it.
    EXPECT_EQ(filesLeft(),
              (std::vector<std::string>{"bilder", "bilder/unsortiert.svg", "messung.txt"}));
}

TEST_F(ReportCommandTest, NoMemoryLeftIsAGermanMessageAndLeavesNoFile) {
    std::ofstream(path("messung.txt")) << "alt";
    ReportOptions options = small();
    options.outputPath = path("messung.txt");
    options.plotsDirectory = path("bilder");
    // The encoder throws instead of returning. Its return type is spelled out because a body that
    // only throws would be deduced as void.
    ReportContext context{out, err, timer, nullptr,
                          [](const std::vector<PlotPicture>&,
                             std::vector<EncodedFile>&) -> std::string { throw std::bad_alloc(); }};
    EXPECT_EQ(runReport(options, context), 1);
    EXPECT_EQ(err.str(), "tavi: kein Speicher mehr für die Messreihe\n");
    EXPECT_EQ(contentOf(dir.path() / "messung.txt"), "alt");
    // The plots folder was made before the failure and stays, but it is empty.
    EXPECT_EQ(filesLeft(), (std::vector<std::string>{"bilder", "messung.txt"}));
}

// A device cannot be replaced by a finished file, so the output goes straight into it. /dev/full
// refuses each write with ENOSPC, which makes the late failure testable. The exact text in err
// also shows that the run to /dev/null reported nothing.
TEST_F(ReportCommandTest, ADeviceIsWrittenDirectly) {
    ReportOptions options = small();
    options.outputPath = "/dev/null";
    EXPECT_EQ(run(options), 0) << err.str();
    options.outputPath = "/dev/full";
    EXPECT_EQ(run(options), 1);
    EXPECT_EQ(err.str(), "tavi: kann „/dev/full“ nicht schreiben: kein Platz mehr auf dem Gerät\n");
}

} // namespace
