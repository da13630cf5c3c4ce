#include "app/film_keys.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FilmKeys, EveryFilmWindowKeyBecomesTheTextKeyTheDialogsKnow) {
    using K = gfx::KeyPress::Key;
    const struct {
        std::string name;
        gfx::KeyPress typed;
        Key key;
        char32_t character;
        bool alt;
    } cases[] = {
        {"letter", {K::character, U'm', false}, Key::printable, U'm', false},
        {"capital letter", {K::character, U'M', false}, Key::printable, U'M', false},
        {"umlaut", {K::character, U'ü', false}, Key::printable, U'ü', false},
        {"digit", {K::character, U'5', false}, Key::printable, U'5', false},
        {"Alt+letter", {K::character, U'm', true}, Key::printable, U'm', true},
        {"Space", {K::space, 0, false}, Key::printable, U' ', false},
        {"Alt+Space", {K::space, 0, true}, Key::printable, U' ', true},
        {"Enter", {K::enter, 0, false}, Key::enter, 0, false},
        {"Esc", {K::escape, 0, false}, Key::escape, 0, false},
        {"Tab", {K::tab, 0, false}, Key::tab, 0, false},
        {"Shift+Tab", {K::shiftTab, 0, false}, Key::shiftTab, 0, false},
        {"Up", {K::up, 0, false}, Key::up, 0, false},
        {"Down", {K::down, 0, false}, Key::down, 0, false},
        {"Left", {K::left, 0, false}, Key::left, 0, false},
        {"Right", {K::right, 0, false}, Key::right, 0, false},
        {"Backspace", {K::backspace, 0, false}, Key::backspace, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Event event = toKeyEvent(c.typed);
        EXPECT_EQ(event.kind, EventKind::keyDown);
        EXPECT_EQ(event.key, c.key);
        EXPECT_EQ(event.character, c.character);
        EXPECT_EQ(event.alt, c.alt);
    }
}

} // namespace
