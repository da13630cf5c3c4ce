/*
 * Turns a page key into a title and twenty lines by searching the four text families in turn and
 * copying the match into owned strings.
 */
#include "ui/text_page.h"

#include "ui/text_pages.h"

#include <array>
#include <cstddef>

namespace {

const PageText* findPageText(InfoPage page) {
    const std::array families{generalPageTexts(), exchangePageTexts(),
                              selectionInsertionPageTexts(), mergeRadixPageTexts()};
    for (const auto& family : families) {
        for (const PageText& text : family) {
            if (text.page == page) {
                // Points into a family's static table, not into the local array of spans, so it
                // outlives this call.
                return &text;
            }
        }
    }
    return nullptr;
}

} // namespace

TextPage textPageFor(InfoPage page) {
    TextPage shown;
    const PageText* text = findPageText(page);
    if (text == nullptr) {
        return shown;
    }
    shown.entries[0] = text->title;
    for (std::size_t line = 0; line < text->lines.size(); ++line) {
        shown.entries[line + 1] = text->lines[line];
    }
    return shown;
}
