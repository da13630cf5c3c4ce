#include "ui/text_page.h"

#include "ui/text_pages.h"

#include <array>
#include <cstddef>

namespace {

const PageText* findPageText(int command) {
    const std::array families{generalPageTexts(), exchangePageTexts(),
                              selectionInsertionPageTexts(), mergeRadixPageTexts()};
    for (const auto& family : families) {
        for (const PageText& text : family) {
            if (text.command == command) {
                return &text;
            }
        }
    }
    return nullptr;
}

} // namespace

TextPage textPageFor(int command) {
    TextPage page;
    const PageText* text = findPageText(command);
    if (text == nullptr) {
        return page;
    }
    page.entries[0] = text->title;
    for (std::size_t line = 0; line < text->lines.size(); ++line) {
        page.entries[line + 1] = text->lines[line];
    }
    return page;
}
