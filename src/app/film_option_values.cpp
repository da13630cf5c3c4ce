/*
 * Reads a film's element count or speed by generating each permitted spelling and comparing it
 * with the text, so that "050" or "2/4" matches nothing and ends in a SelectionError.
 */
#include "app/film_option_values.h"

#include "app/own_numbers.h"
#include "model/choices.h"
#include "output/shown_text.h"
#include "platform/film/pacer.h"
#include "report/selection.h"

namespace {

// "1/256", ..., "1/2", "1", "2", ..., "16".
std::string speedFactor(int exponent) {
    // The shift needs a non-negative amount, so -3 is negated to give 1 << 3 and "1/8", while 0
    // gives "1".
    return exponent >= 0 ? std::to_string(1 << exponent) : "1/" + std::to_string(1 << -exponent);
}

std::string speedFactors() {
    std::string list;
    for (int exponent = gfx::slowestSpeed; exponent <= gfx::fastestSpeed; ++exponent) {
        // The first factor gets no comma before it.
        list += (list.empty() ? "" : ", ") + speedFactor(exponent);
    }
    return list;
}

} // namespace

std::int16_t parseFilmCount(const std::string& text) {
    for (std::size_t count = fewestOwnNumbers; count <= mostOwnNumbers; ++count) {
        if (text == std::to_string(count)) {
            return static_cast<std::int16_t>(count);
        }
    }
    throw SelectionError(quotedText(text) + " ist keine Elementanzahl von 2 bis 600");
}

bool isGeneratedFilmCount(std::int16_t count) {
    for (const std::int16_t choice : elementCounts) {
        // A count of elementCounts that reaches graphicsLimit is refused like one that is not in
        // the table.
        if (choice < graphicsLimit && choice == count) {
            return true;
        }
    }
    return false;
}

std::string generatedFilmCountsText() {
    return "50, 100, 300 oder 600";
}

int parseFilmSpeed(const std::string& text) {
    for (int exponent = gfx::slowestSpeed; exponent <= gfx::fastestSpeed; ++exponent) {
        if (text == speedFactor(exponent)) {
            return exponent;
        }
    }
    throw SelectionError(quotedText(text) + " ist keine der Geschwindigkeiten " + speedFactors());
}
