/*
 * Turns the value of --data into a checked list of 64-bit integers. "-" reads standard input, a
 * leading @ reads a file, and anything else is itself the text; all three ways end in the same
 * parser. It checks the syntax while it scans, and the number of values and of distinct values at
 * the end. Problems leave as a SelectionError, and those found in a file's text get the source's
 * name in front on the way out.
 */
#include "app/own_numbers.h"

#include "data/own_data.h"
#include "output/shown_text.h"
#include "output/system_error_text.h"
#include "report/selection.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Compares with a fixed list, so the result depends neither on the locale nor on the sign of char:
// the bytes of a UTF-8 character are simply not blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Where a value stands, for a message: "Wert 4" or "Zeile 2, Wert 4".
std::string place(std::size_t value, int line, bool countLines) {
    const std::string number = "Wert " + std::to_string(value);
    return countLines ? "Zeile " + std::to_string(line) + ", " + number : number;
}

std::int64_t wholeNumber(const std::string& item, const std::string& where) {
    const char* first = item.data();
    const char* end = item.data() + item.size();
    // from_chars takes a minus but no plus, so a leading plus is skipped here: "+5" gives 5. "+-5"
    // keeps its plus and is refused as no whole number, and so is a lone "+".
    if (item.size() > 1 && item.front() == '+' && item[1] != '-') {
        ++first;
    }
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(first, end, number);
    // Even on overflow from_chars moves stop past all the digits. stop == end therefore means a
    // proper number that is too large, while twenty nines followed by an "x" fall through to the
    // message for no whole number.
    if (error == std::errc::result_out_of_range && stop == end) {
        throw SelectionError(where + " " + quotedText(item) +
                             " liegt außerhalb von -9223372036854775808 bis 9223372036854775807");
    }
    if (error != std::errc() || stop != end) {
        throw SelectionError(where + " " + quotedText(item) + " ist keine ganze Zahl");
    }
    return number;
}

// The file's bytes, or the reason it cannot be read.
std::string fileText(int fd, const std::string& name) {
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        // A signal that interrupts the read is no error, so the same read is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw SelectionError("kann " + name + " nicht lesen: " + systemErrorText(errno));
        }
        if (got == 0) {
            return text;
        }
        text.append(chunk, static_cast<std::size_t>(got));
        // Checked after each chunk, so endless input stops at most 4096 bytes past the limit. A
        // text of exactly 1 MiB still passes.
        if (text.size() > mostOwnDataBytes) {
            throw SelectionError(name + " ist länger als 1 MiB: so viele Zahlen zeigt kein Film");
        }
    }
}

std::string namedFileText(const std::string& path) {
    if (path.empty()) {
        throw SelectionError("nach @ fehlt der Name der Datei");
    }
    const std::string name = quotedText(path);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw SelectionError("kann " + name + " nicht lesen: " + systemErrorText(errno));
    }
    // fileText throws on a read error or on too long a text, so the descriptor is closed on both
    // ways out.
    try {
        std::string text = fileText(fd, name);
        close(fd);
        return text;
    } catch (...) {
        close(fd);
        throw;
    }
}

void checkCount(const std::vector<std::int64_t>& numbers) {
    const std::size_t count = numbers.size();
    const std::string range = "ein Film braucht 2 bis 600 Werte";
    if (count == 0) {
        throw SelectionError("keine Werte: " + range);
    }
    if (count < fewestOwnNumbers) {
        throw SelectionError("nur 1 Wert: " + range);
    }
    if (count > mostOwnNumbers) {
        throw SelectionError("mehr als 600 Werte: " + range);
    }
    // Repeated values count once here, so 600 values can pass when enough of them are equal, while
    // fewer values that all differ can be too many.
    const std::size_t distinct = distinctNumbers(numbers);
    if (distinct > mostDistinctNumbers) {
        throw SelectionError(std::to_string(distinct) +
                             " verschiedene Werte: das Bild hat nur 440 Zeilen, höchstens so "
                             "viele verschiedene Werte zeigt ein Film");
    }
}

} // namespace

// Blanks alone separate values as well as commas do: in "3, 4 5" the comma clears valueSinceComma,
// 4 sets it again, and 5 follows without a comma, which gives 3, 4 and 5. Line breaks are counted
// even when the messages do not show lines.
std::vector<std::int64_t> parseOwnNumbers(const std::string& text, bool countLines) {
    std::vector<std::int64_t> numbers;
    int line = 1;
    bool valueSinceComma = false; // a value stands since the last comma (or the start)
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
        }
        if (isBlank(c)) {
            ++at;
            continue;
        }
        if (c == ',') {
            // The missing value is named by the place it would have had: ",5" fails at value 1 and
            // "1,,2" at value 2.
            if (!valueSinceComma) {
                throw SelectionError(place(numbers.size() + 1, line, countLines) +
                                     " fehlt: vor dem Komma steht kein Wert");
            }
            valueSinceComma = false;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isBlank(text[end]) && text[end] != ',') {
            ++end;
        }
        // Checked before the value is converted, so the 601st entry ends the scan whatever it
        // contains, and the list never grows past the limit.
        if (numbers.size() >= mostOwnNumbers) {
            throw SelectionError("mehr als 600 Werte: ein Film braucht 2 bis 600 Werte");
        }
        numbers.push_back(
            wholeNumber(text.substr(at, end - at), place(numbers.size() + 1, line, countLines)));
        valueSinceComma = true;
        at = end;
    }
    // "1,2," ends with the flag cleared and reports value 3 as missing. A text without any value
    // also leaves the flag cleared, but is left to checkCount, whose message fits it better.
    if (!numbers.empty() && !valueSinceComma) {
        throw SelectionError(place(numbers.size() + 1, line, countLines) +
                             " fehlt: nach dem letzten Komma steht kein Wert");
    }
    checkCount(numbers);
    return numbers;
}

namespace {
// The numbers of a file's text; the messages begin with where they stand.
std::vector<std::int64_t> numbersOfFile(const std::string& text, const std::string& where) {
    try {
        return parseOwnNumbers(text, true);
    } catch (const SelectionError& e) {
        throw SelectionError(where + ": " + e.what());
    }
}
} // namespace

std::vector<std::int64_t> readOwnNumbers(const std::string& value) {
    if (value == "-") {
        // The text is read before numbersOfFile is entered, outside its try block. A read error
        // already names its source and so gets no second prefix.
        return numbersOfFile(fileText(STDIN_FILENO, "die Standardeingabe"), "Standardeingabe");
    }
    if (!value.empty() && value.front() == '@') {
        const std::string path = value.substr(1);
        return numbersOfFile(namedFileText(path), quotedText(path));
    }
    return parseOwnNumbers(value, false);
}
