/*
 * Turns argument texts into the numbers a measurement series works with. A list is cut into items,
 * each item is resolved to an index or an element count, and the first that fails ends the reading
 * with an exception, so a caller gets the whole list or nothing. Algorithms and degrees count from
 * 1 in the text and from 0 in the result. The messages quote the rejected text through quotedText,
 * which shows control characters as escapes.
 */
#include "report/selection.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/shown_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

namespace {

// Removes blanks only; a tab stays part of the item. The early return matters because a text of
// blanks has no first character to cut from.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The items of a comma-separated list, blanks around them removed.
std::vector<std::string> listItems(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // At the last item comma is npos, and substr cuts the oversized length at the end of the
        // text. After a trailing comma start equals the size, which substr still allows: "1,"
        // yields an empty second item and is refused.
        const std::string item = trimmed(text.substr(start, comma - start));
        if (item.empty()) {
            throw SelectionError("die Liste " + quotedText(text) + " hat einen leeren Eintrag");
        }
        items.push_back(item);
        if (comma == std::string::npos) {
            return items;
        }
        start = comma + 1;
    }
}

// A whole decimal number without sign, or nothing.
std::optional<unsigned long long> decimal(const std::string& text) {
    unsigned long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts neither a plus sign nor leading blanks, and no minus sign for an unsigned
    // type. It stops at the first other character, so "12a" leaves stop before end; a number too
    // large for the type sets error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The index of the item among count names: by number 1..count or by name.
template <typename Names> std::optional<int> indexOf(const std::string& item, const Names& names) {
    // A number is decided here and never tried as a name: with 7 names, "7" gives index 6, while
    // "0" and "8" give nothing.
    if (const auto number = decimal(item)) {
        if (*number >= 1 && *number <= names.size()) {
            return static_cast<int>(*number - 1);
        }
        return std::nullopt;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Both sides go through nameKey, so spelling differences that it drops cannot prevent a
        // match. The first matching name wins.
        if (nameKey(names[i]) == nameKey(item)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// std::unique drops only neighbouring repeats, so the sort has to come first.
template <typename T> std::vector<T> sortedUnique(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Keeps the order of the catalogue, because the position in this list becomes the algorithm's bit.
std::vector<const char*> algorithmNames() {
    std::vector<const char*> names;
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        names.push_back(entry.label);
    }
    return names;
}

} // namespace

// "Heap Sort (top down)" and "heap-sort-top-down" both become "heapsorttopdown".
std::string nameKey(const std::string& name) {
    std::string key;
    for (const char c : name) {
        // The character functions are undefined for negative values other than EOF, which a signed
        // char could hold.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0) {
            key += static_cast<char>(std::tolower(byte));
        }
    }
    return key;
}

// Uses the same numbering as the result of parseAlgorithmList.
std::vector<int> allAlgorithms() {
    std::vector<int> bits;
    for (int bit = 0; bit < algorithmCount; ++bit) {
        bits.push_back(bit);
    }
    return bits;
}

std::vector<std::int16_t> allDegrees() {
    std::vector<std::int16_t> degrees;
    for (std::size_t d = 0; d < degreeNames.size(); ++d) {
        degrees.push_back(static_cast<std::int16_t>(d));
    }
    return degrees;
}

std::vector<std::int16_t> allCounts() {
    return {elementCounts.begin(), elementCounts.end()};
}

// "3,1,3" is read as the bits 2, 0, 2 and returned as 0, 2.
std::vector<int> parseAlgorithmList(const std::string& text) {
    const std::vector<const char*> names = algorithmNames();
    std::vector<int> bits;
    for (const std::string& item : listItems(text)) {
        const std::optional<int> bit = indexOf(item, names);
        if (!bit) {
            throw SelectionError("unbekannter Algorithmus " + quotedText(item) +
                                 " (Nummern 1 bis " + std::to_string(algorithmCount) +
                                 " oder Namen wie in „tavi --help“)");
        }
        bits.push_back(*bit);
    }
    return sortedUnique(bits);
}

// The result holds indices into degreeNames, like that of allDegrees.
std::vector<std::int16_t> parseDegreeList(const std::string& text) {
    std::vector<std::int16_t> degrees;
    for (const std::string& item : listItems(text)) {
        const std::optional<int> degree = indexOf(item, degreeNames);
        if (!degree) {
            throw SelectionError("unbekannter Sortiergrad " + quotedText(item) +
                                 " (Nummern 1 bis 7 oder Namen wie in „tavi --help“)");
        }
        degrees.push_back(static_cast<std::int16_t>(*degree));
    }
    return sortedUnique(degrees);
}

// Items are the counts themselves, not positions in the list: "3" is refused, "300" is accepted.
std::vector<std::int16_t> parseCountList(const std::string& text) {
    std::vector<std::int16_t> counts;
    for (const std::string& item : listItems(text)) {
        const auto number = decimal(item);
        const auto known =
            std::find_if(elementCounts.begin(), elementCounts.end(), [&](std::int16_t n) {
                // An item that is no number matches no count, and the test of number must come
                // before its value is read.
                return number && *number == static_cast<unsigned>(n);
            });
        if (known == elementCounts.end()) {
            throw SelectionError(quotedText(item) + " ist keine der Elementanzahlen 50, 100, 300, "
                                                    "600, 1250, 2500, 5000");
        }
        counts.push_back(*known);
    }
    return sortedUnique(counts);
}

std::uint32_t parseSeed(const std::string& text) {
    const auto number = decimal(text);
    // The limit is checked on the wide value, so the cast below loses nothing. Blanks are not
    // trimmed here: " 5" is refused.
    if (!number || *number > std::numeric_limits<std::uint32_t>::max()) {
        throw SelectionError(quotedText(text) + " ist keine ganze Zahl von 0 bis 4294967295");
    }
    return static_cast<std::uint32_t>(*number);
}

int parseMinMs(const std::string& text) {
    const auto number = decimal(text);
    // 0 is accepted; the upper limit also keeps the value within int.
    if (!number || *number > 600000) {
        throw SelectionError(quotedText(text) + " ist keine ganze Zahl von 0 bis 600000");
    }
    return static_cast<int>(*number);
}

// Compares exactly, unlike the names in lists: "CSV" is refused.
ReportFormat parseFormat(const std::string& text) {
    const std::pair<const char*, ReportFormat> formats[] = {{"text", ReportFormat::text},
                                                            {"markdown", ReportFormat::markdown},
                                                            {"csv", ReportFormat::csv},
                                                            {"json", ReportFormat::json}};
    for (const auto& [name, format] : formats) {
        if (text == name) {
            return format;
        }
    }
    throw SelectionError(quotedText(text) + " ist keines der Formate text, markdown, csv, json");
}
