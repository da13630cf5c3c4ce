/*
 * Lays out a table as aligned columns or as a pipe table, and quotes single values for CSV and
 * JSON. The aligned form needs two passes, because no line can be padded before the widest cell of
 * each column is known.
 */
#include "report/table_text.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <cstdio>

namespace {

// Measures with textWidth, not the byte count, as UTF-8 letters can take several bytes. A text
// wider than the column gets no fill.
std::string padded(const std::string& text, int width, bool right) {
    const std::string fill(static_cast<std::size_t>(std::max(0, width - textWidth(text))), ' ');
    return right ? fill + text : text + fill;
}

void writeAlignedLine(const std::vector<std::string>& cells, const std::vector<int>& widths,
                      const std::vector<bool>& right, std::ostream& out) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        line += (c == 0 ? "" : "  ") + padded(cells[c], widths[c], right[c]);
    }
    // In a line of blanks only, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

void writeMarkdownRow(const std::vector<std::string>& cells, std::ostream& out) {
    out << '|';
    for (const std::string& cell : cells) {
        out << ' ' << cell << " |";
    }
    out << '\n';
}

} // namespace

void writeAlignedTable(const ReportTable& table, std::ostream& out) {
    std::vector<int> widths;
    for (const std::string& heading : table.headings) {
        widths.push_back(textWidth(heading));
    }
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // widths has one entry per heading, so a row must not have more cells than there are
            // headings.
            widths[c] = std::max(widths[c], textWidth(row[c]));
        }
    }
    writeAlignedLine(table.headings, widths, table.rightAligned, out);
    for (const auto& row : table.rows) {
        writeAlignedLine(row, widths, table.rightAligned, out);
    }
}

void writeMarkdownTable(const ReportTable& table, std::ostream& out) {
    writeMarkdownRow(table.headings, out);
    out << '|';
    // rightAligned needs one entry per heading, so that the delimiter row matches the header row.
    for (const bool right : table.rightAligned) {
        out << (right ? "---:|" : "---|");
    }
    out << '\n';
    for (const auto& row : table.rows) {
        writeMarkdownRow(row, out);
    }
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        // Quotes inside a quoted field are doubled: a"b becomes "a""b".
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + '"';
}

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            // Tested before the control characters; bytes from 0x80 on pass unchanged, so UTF-8
            // stays UTF-8.
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}
