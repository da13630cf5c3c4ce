#pragma once

#include "report/report_format.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// What a measurement series covers, read from the texts of the command line.
// Each reader throws SelectionError with a German reason when the text is no
// valid value; lists are comma-separated and come back sorted, without repeats.

class SelectionError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

std::vector<int> allAlgorithms();       // bits 0..13
std::vector<std::int16_t> allDegrees(); // degree indices 0..6
std::vector<std::int16_t> allCounts();  // the seven element counts

// Algorithms by number 1..14 or by name ("Heap Sort (top down)",
// "heap-sort-top-down": case, blanks and punctuation do not count).
std::vector<int> parseAlgorithmList(const std::string& text);
// Degrees by number 1..7 or by name ("umgekehrt sortiert").
std::vector<std::int16_t> parseDegreeList(const std::string& text);
// One degree, by number or by name.
std::int16_t parseDegree(const std::string& text);
// Element counts: any of 50, 100, 300, 600, 1250, 2500, 5000.
std::vector<std::int16_t> parseCountList(const std::string& text);

std::uint32_t parseSeed(const std::string& text);
int parseMinMs(const std::string& text); // 0..600000
ReportFormat parseFormat(const std::string& text);

// The comparable form of a name: lower-case letters and digits only.
std::string nameKey(const std::string& name);
