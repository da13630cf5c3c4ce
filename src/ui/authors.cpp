/*
 * Holds the fixed author texts and derives the status line's initials from the same table, so both
 * follow a changed line.
 */
#include "ui/authors.h"

namespace {

// The author dialog's bounds are made for lines of 22, 16, 20, 17, 16, 19 and
// 19 characters.
// clang-format off
constexpr std::array<std::string_view, authorLineCount> lines{
    "SP - Sortierprozeduren",
    "ZM - Zeitmessung",
    "ET - Ergebnistabelle",
    "DA - Dialogaufbau",
    "HS - Hilfeseiten",
    "GR - Grafikroutinen",
    "DE - Datenerzeugung",
};
// clang-format on

constexpr std::string_view initialsSeparator = " - ";

std::string joinInitials() {
    std::string initials;
    for (std::string_view line : lines) {
        if (!initials.empty()) {
            initials += ' ';
        }
        // Keeps the text before the first separator, "SP" from "SP - Sortierprozeduren"; a line
        // without one would be added whole.
        initials += line.substr(0, line.find(initialsSeparator));
    }
    return initials;
}

} // namespace

const std::array<std::string_view, authorLineCount>& authorLines() {
    return lines;
}

std::string_view statusNotice() {
    return "TAVI (TM) vom TAVI-Team";
}

const std::string& statusInitials() {
    // Joined once, on the first call; later calls return the same string.
    static const std::string initials = joinInitials();
    return initials;
}
