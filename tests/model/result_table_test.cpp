/*
 * Tests writing to and clearing the result table, which is shared by the whole program and
 * addressed by count choice, degree choice and row. The fixture saves and restores the program's
 * records around each test, so the tests may overwrite them freely.
 */
#include "model/result_table.h"
#include "support/program_records.h"

#include <gtest/gtest.h>

namespace {

bool blockIsEmpty(const ResultBlock& block) {
    for (const ResultRow& row : block.rows) {
        if (!row.comparisonsText.empty() || !row.operationsText.empty() || !row.timeText.empty()) {
            return false;
        }
    }
    return true;
}

// The table as the program keeps it, put back when the test ends.
class ResultTableTest : public testing::Test {
    ScopedProgramRecords records_;
};

TEST_F(ResultTableTest, WritingChangesOneRowOfOneBlockAndCutsToTenCharacters) {
    // The records may hold earlier results, and the checks below need the other blocks and rows to
    // be empty.
    clearResultTable();
    writeResultRow(6, 5, 14, "12345678901234", "0", "--:--,--");
    // Rows count from 1, as the loop further down does too. The 14 characters written as
    // comparisons keep their first 10.
    const ResultRow& row = resultBlock(6, 5).row(14);
    EXPECT_EQ(row.comparisonsText, "1234567890");
    EXPECT_EQ(row.operationsText, "0");
    EXPECT_EQ(row.timeText, "--:--,--");
    for (int c = 0; c < countChoices; ++c) {
        for (int d = 0; d < degreeChoices; ++d) {
            if (c != 6 || d != 5) {
                EXPECT_TRUE(blockIsEmpty(resultBlock(c, d))) << c << " " << d;
            }
        }
    }
    for (int r = 1; r <= resultRowCount; ++r) {
        if (r != 14) {
            EXPECT_TRUE(resultBlock(6, 5).row(r).comparisonsText.empty()) << r;
        }
    }
}

TEST_F(ResultTableTest, ClearingEmptiesEveryText) {
    // Two blocks far apart are filled first, so clearing has something to remove in more than one
    // place.
    writeResultRow(0, 0, 1, "1", "2", "00:00,01");
    writeResultRow(3, 6, 16, "1", "2", "3");
    clearResultTable();
    for (int c = 0; c < countChoices; ++c) {
        for (int d = 0; d < degreeChoices; ++d) {
            EXPECT_TRUE(blockIsEmpty(resultBlock(c, d)));
        }
    }
}

} // namespace
