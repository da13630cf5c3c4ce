/*
 * Collects benchmark times as they are printed and turns them into a comparison table once the run
 * is over. Rows and baselines are entered beforehand by benchmark name; ReportRuns files the
 * usable times under the names they ran as, and Finalize looks those names up again. The names are
 * thus the link between registration, measurement and table. A row that was not measured, for
 * instance because a filter left it out, is missing from the table, and a missing baseline shows
 * as a dash.
 */
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The console output of Google Benchmark, followed by a table that sets every
// sort's time beside the two standard sorts on the same data. Every timed
// iteration includes the restore of the data; the time of the restore alone is
// taken off each time before the ratios are formed. With repetitions the
// fastest repetition counts.
class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    struct Row {
        std::string group; // the data the row sorts
        std::string label; // what sorts it
        // Must equal the name the run reports, character for character, or the row is left out.
        std::string benchmark;
    };
    struct Baselines {
        std::string stdSort;
        std::string stdStableSort;
    };

    RatioReporter(std::string restoreBenchmark, OutputOptions options)
        : ConsoleReporter(options), restoreBenchmark_(std::move(restoreBenchmark)) {}

    void addRow(Row row) { rows_.push_back(std::move(row)); }
    void setBaselines(const std::string& group, Baselines baselines) {
        baselines_[group] = std::move(baselines);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as the mean and the standard deviation arrive here too, and a small
            // deviation would pass for the fastest time. A run ended by SkipWithError has no valid
            // time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            // The adjusted time is in the run's own unit, and the multiplier is that unit's count
            // per second: 2.5 ms gives 2.5 * 1e6 / 1e3 = 2500 us.
            const double micros =
                run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto [entry, added] = fastestMicros_.try_emplace(run.benchmark_name(), micros);
            if (!added) {
                entry->second = std::min(entry->second, micros);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const bool anyRow = std::any_of(rows_.begin(), rows_.end(), [this](const Row& row) {
            return measured(row.benchmark).has_value();
        });
        if (!anyRow) {
            return;
        }
        std::ostream& out = GetOutputStream();
        // If the restore was not measured, nothing is taken off and the heading says 0.000.
        const double restore = measured(restoreBenchmark_).value_or(0.0);
        out << "\nTimes without the restore of the data (" << format(restore, "%.3f")
            << " us taken off each), and their ratios to std::sort / std::stable_sort\n"
            << "(std::greater, same data):\n";
        std::string group;
        for (const Row& row : rows_) {
            const auto time = measured(row.benchmark);
            if (!time) {
                continue;
            }
            // The heading comes when the group differs from the row before, so the rows of a group
            // must be added one after another or its heading is repeated.
            if (row.group != group) {
                group = row.group;
                out << "\n"
                    << left(group, labelWidth) << right("us", numberWidth)
                    << right("x std::sort", ratioWidth) << right("x stable_sort", ratioWidth)
                    << "\n";
            }
            const Baselines& base = baselines_[group];
            out << left(row.label, labelWidth)
                << right(format(*time - restore, "%.1f"), numberWidth)
                << right(ratioText(*time, base.stdSort, restore), ratioWidth)
                << right(ratioText(*time, base.stdStableSort, restore), ratioWidth) << "\n";
        }
        out.flush();
    }

  private:
    static constexpr int labelWidth = 26;
    static constexpr int numberWidth = 12;
    static constexpr int ratioWidth = 15;

    std::optional<double> measured(const std::string& benchmark) const {
        const auto found = fastestMicros_.find(benchmark);
        if (found == fastestMicros_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    std::string ratioText(double micros, const std::string& baseline, double restore) const {
        const auto base = measured(baseline);
        // A baseline no slower than the restore would make the divisor zero or negative. With 120
        // us, a baseline of 70 and a restore of 20, the ratio is 100 / 50 = 2.00.
        if (!base || *base - restore <= 0.0) {
            return "-";
        }
        return format((micros - restore) / (*base - restore), "%.2f");
    }

    static std::string format(double value, const char* pattern) {
        char text[32];
        std::snprintf(text, sizeof text, pattern, value);
        return text;
    }

    static std::string left(const std::string& text, int width) {
        return text + std::string(gapFor(text, width), ' ');
    }
    static std::string right(const std::string& text, int width) {
        return std::string(gapFor(text, width), ' ') + text;
    }
    static std::size_t gapFor(const std::string& text, int width) {
        // The length becomes an int before the subtraction, so a text that is too long gives a
        // negative gap, raised to 0, and not a huge unsigned one. Such a text stays whole and
        // pushes the later columns right. "std::sort" in 26 columns gets 17 spaces.
        return static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size())));
    }

    std::string restoreBenchmark_;
    std::vector<Row> rows_;
    std::map<std::string, Baselines> baselines_;
    std::map<std::string, double> fastestMicros_;
};
