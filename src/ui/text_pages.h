#pragma once

#include "model/info_page.h"

#include <array>
#include <span>
#include <string_view>

// The fixed texts of one information page as they stand in the program:
// lines not given are blank.
struct PageText {
    InfoPage page;
    std::string_view title;
    std::array<std::string_view, 20> lines;
};

// The pages, grouped as the algorithm families of the information dialog.
std::span<const PageText> generalPageTexts();
std::span<const PageText> exchangePageTexts();
std::span<const PageText> selectionInsertionPageTexts();
std::span<const PageText> mergeRadixPageTexts();
