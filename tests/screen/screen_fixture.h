#pragma once

#include "data/elements.h"
#include "support/headless_film.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

// A film event with the fields a kind does not use left at zero.
inline FilmEvent filmEvent(FilmEvent::Kind kind, int first = 0, int second = 0,
                           std::string text = {}) {
    return FilmEvent{kind, first, second, std::move(text)};
}

// A headless film over count elements with distinct, spread-out values.
class ScreenTest : public testing::Test {
  protected:
    static std::int16_t spreadValue(int i) {
        return static_cast<std::int16_t>(20 + (i * 37) % 440);
    }

    static void loadSpread(int count) {
        setElementCount(static_cast<std::int16_t>(count));
        elements[0] = sentinelValue;
        for (int i = 1; i <= count; ++i) {
            elements[static_cast<std::size_t>(i)] = spreadValue(i);
        }
    }

    HeadlessFilm film;
};
