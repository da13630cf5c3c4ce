#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The counts and times of every run, kept per pair of element count and
// presortedness for as long as the program runs.
inline constexpr int maxResultTextLength = 10;
inline constexpr int resultRowCount = 16; // rows 1..16; 15 and 16 belong to no algorithm
inline constexpr int countChoices = 7;
inline constexpr int degreeChoices = 7;

struct ResultRow {
    std::string comparisonsText;
    std::string operationsText;
    std::string timeText;
};

struct ResultBlock {
    std::array<ResultRow, resultRowCount + 1> rows; // index 0 unused

    const ResultRow& row(int r) const { return rows[r]; }
};

using ResultTable = std::array<std::array<ResultBlock, degreeChoices>, countChoices>;

extern ResultTable resultTable;

// Empties every text of every row of every block.
void clearResultTable();
// Replaces the three texts of one row (1..16), each cut to its first 10 characters.
void writeResultRow(int countIndex, int degreeIndex, int row, std::string_view comparisonsText,
                    std::string_view operationsText, std::string_view timeText);
const ResultBlock& resultBlock(int countIndex, int degreeIndex);
