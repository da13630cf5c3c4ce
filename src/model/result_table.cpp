/*
 * Stores the result texts of the runs in one global table. Readers get a reference into it, so
 * they see later writes and clearings.
 */
#include "model/result_table.h"

ResultTable resultTable;

namespace {
// A shorter text is taken whole; the length counts bytes.
std::string cut(std::string_view text) {
    return std::string(text.substr(0, maxResultTextLength));
}
} // namespace

void clearResultTable() {
    for (auto& blocks : resultTable) {
        for (ResultBlock& block : blocks) {
            block.rows.fill(ResultRow{});
        }
    }
}

// The indices are used unchecked: countIndex and degreeIndex must lie in 0..6.
void writeResultRow(int countIndex, int degreeIndex, int row, std::string_view comparisonsText,
                    std::string_view operationsText, std::string_view timeText) {
    ResultRow& target = resultTable[countIndex][degreeIndex].rows[row];
    target = {cut(comparisonsText), cut(operationsText), cut(timeText)};
}

const ResultBlock& resultBlock(int countIndex, int degreeIndex) {
    return resultTable[countIndex][degreeIndex];
}
