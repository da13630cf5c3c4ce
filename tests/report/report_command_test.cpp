#include "data/random_source.h"
#include "fake_run_timer.h"
#include "plot/cairo/picture_files.h"
#include "report/report_command.h"
#include "support/fake_clock.h"
#include "support/program_records.h"
#include "support/temporary_directory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct ReportCommandTest : ::testing::Test {
    ScopedProgramRecords records;
    ScopedFakeClock clock;
    FakeRunTimer timer;
    std::ostringstream out;
    std::ostringstream err;
    TemporaryDirectory dir;

    static ReportOptions small() {
        ReportOptions options;
        options.algorithms = {0};
        options.degrees = {0};
        options.counts = {50, 100};
        options.minMs = 0;
        options.seed = 77;
        return options;
    }
    int run(const ReportOptions& options, ProgressBar* progress = nullptr) {
        ReportContext context{out, err, timer, progress, writePictures};
        return runReport(options, context);
    }
    static std::string contentOf(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ReportCommandTest, WritesTheTableToStandardOutputAndShowsProgressOnRequest) {
    std::ostringstream bar;
    ProgressBar progress(bar, [] { return 160; }, timer);
    EXPECT_EQ(run(small(), &progress), 0);
    EXPECT_NE(out.str().find("Seed 77"), std::string::npos);
    EXPECT_NE(out.str().find("Bubble Sort"), std::string::npos);
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(bar.str().find("Bubble Sort, unsortiert, 50 Elemente"), std::string::npos);
    EXPECT_EQ(bar.str().back(), '\r') << "blanked at the end";
}

TEST_F(ReportCommandTest, WithoutASeedTheTimeOfDayGivesOneAndTheOutputNamesIt) {
    clock.clock.time = {13, 14, 15, 16};
    ReportOptions options = small();
    options.seed.reset();
    options.format = ReportFormat::json;
    EXPECT_EQ(run(options), 0);
    const std::string seed = std::to_string(seedOfTime({13, 14, 15, 16}));
    EXPECT_NE(out.str().find("\"seed\": " + seed + ","), std::string::npos) << out.str();
}

TEST_F(ReportCommandTest, WritesTheOutputFileAndThePlots) {
    ReportOptions options = small();
    options.format = ReportFormat::csv;
    options.outputPath = (dir.path() / "messung.csv").string();
    options.plotsDirectory = (dir.path() / "bilder").string();
    EXPECT_EQ(run(options), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(contentOf(dir.path() / "messung.csv").rfind("algorithmus_nr,", 0), 0U);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "bilder" / "unsortiert.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "bilder" / "unsortiert.svg"));
    options.outputPath = "-";
    EXPECT_EQ(run(options), 0);
    EXPECT_EQ(out.str().rfind("algorithmus_nr,", 0), 0U) << "\"-\" is standard output";
}

TEST_F(ReportCommandTest, PathsThatCannotBeWrittenEndWithOneBeforeMeasuring) {
    std::ofstream(dir.path() / "datei") << "x";
    const struct {
        std::string output;
        std::string plots;
        std::string message;
    } cases[] = {
        {(dir.path() / "fehlt" / "x.csv").string(), "", "nicht schreiben"},
        {dir.path().string(), "", "nicht schreiben"},
        {"", (dir.path() / "datei" / "plots").string(), "nicht anlegen"},
    };
    for (const auto& c : cases) {
        err.str("");
        ReportOptions options = small();
        options.outputPath = c.output;
        options.plotsDirectory = c.plots;
        EXPECT_EQ(run(options), 1);
        EXPECT_EQ(err.str().rfind("tavi: ", 0), 0U) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(timer.readings, 0) << "nothing measured";
        EXPECT_EQ(out.str(), "");
    }
}

} // namespace
