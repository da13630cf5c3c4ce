#pragma once

#include "report/report_tables.h"

#include <ostream>
#include <string>

// How every table of the program is written in each format, whatever it
// holds: the report's tables and the counts of films from the command line.

// Aligned columns, two blanks apart, without blanks at the ends of lines.
void writeAlignedTable(const ReportTable& table, std::ostream& out);
// A GitHub-style pipe table.
void writeMarkdownTable(const ReportTable& table, std::ostream& out);
// A field as CSV needs it: quoted when it holds a comma, quote or line break.
std::string csvField(const std::string& text);
// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);
