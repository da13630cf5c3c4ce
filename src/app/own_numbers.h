#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The numbers of a film on the user's own data (--data): whole numbers
// separated by commas, blanks or line breaks, in the value itself, in a file
// (@DATEI) or on standard input (-).

inline constexpr std::size_t fewestOwnNumbers = 2;
inline constexpr std::size_t mostOwnNumbers = 600;
// More than this cannot be the text of 600 numbers and is not read.
inline constexpr std::size_t mostOwnDataBytes = 1 << 20;

// Reads the numbers the value names. Throws SelectionError with a German
// reason that names the problem: a file that cannot be read, a value that is
// no whole number (with its place), an empty entry, too few or too many
// values, or more distinct values than the picture has rows.
std::vector<std::int64_t> readOwnNumbers(const std::string& value);

// The numbers of a text; lines counted in the messages when it is a file's.
std::vector<std::int64_t> parseOwnNumbers(const std::string& text, bool countLines);
