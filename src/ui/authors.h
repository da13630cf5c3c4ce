#pragma once

#include <array>
#include <string>
#include <string_view>

// The program was written by the TAVI team; each author line names one part
// of the team by its work, as initials, " - " and the name of that work.
inline constexpr int authorLineCount = 7;

// The seven lines of the author dialog, in the dialog's order.
const std::array<std::string_view, authorLineCount>& authorLines();

// The status line's two items: the short author notice and the initials of
// the seven author lines, in the same order, separated by blanks.
std::string_view statusNotice();
const std::string& statusInitials();
