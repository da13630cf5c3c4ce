/*
 * Feeds hand-made SDL events to the translation into key messages and to the check for a wish to
 * close. SDL can report one key press twice, as a key-down and as text, so the tests pin down
 * which of the two counts. Named keys and Alt combinations come from key-downs, other characters
 * from text input. No SDL initialisation is needed, as the events are plain structs filled in
 * here.
 */
#include "platform/window/sdl_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using windowlink::KeyCode;
using windowlink::KeyMessage;

SDL_Event keyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    return event;
}

// The text goes into a fixed array inside the event; SDL_strlcpy cuts what does not fit and keeps
// the terminating zero.
SDL_Event textInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    return event;
}

TEST(SdlKeysTest, WindowKeysBecomeKeyMessages) {
    // The text cases are UTF-8 of one, two and three bytes: C3 A4 decodes to U+00E4, E2 82 AC to
    // U+20AC.
    const struct {
        SDL_Event event;
        KeyMessage expected;
    } cases[] = {
        {keyDown(SDLK_RETURN), {{KeyCode::enter, 0, false}}},
        {keyDown(SDLK_KP_ENTER), {{KeyCode::enter, 0, false}}},
        {keyDown(SDLK_ESCAPE), {{KeyCode::escape, 0, false}}},
        {keyDown(SDLK_TAB), {{KeyCode::tab, 0, false}}},
        {keyDown(SDLK_TAB, KMOD_LSHIFT), {{KeyCode::shiftTab, 0, false}}},
        {keyDown(SDLK_UP), {{KeyCode::up, 0, false}}},
        {keyDown(SDLK_DOWN), {{KeyCode::down, 0, false}}},
        {keyDown(SDLK_LEFT), {{KeyCode::left, 0, false}}},
        {keyDown(SDLK_RIGHT), {{KeyCode::right, 0, false}}},
        {keyDown(SDLK_SPACE), {{KeyCode::space, 0, false}}},
        {keyDown(SDLK_BACKSPACE), {{KeyCode::backspace, 0, false}}},
        {keyDown(SDLK_F11), {{KeyCode::f11, 0, false}}},
        {keyDown(SDLK_s, KMOD_LALT), {{KeyCode::character, U's', true}}},
        {textInput("S"), {{KeyCode::character, U'S', false}}},
        {textInput("\xC3\xA4"), {{KeyCode::character, U'ä', false}}},
        {textInput("\xE2\x82\xAC"), {{KeyCode::character, U'€', false}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowhelper::keyOf(c.event), c.expected) << c.event.type;
    }
}

TEST(SdlKeysTest, PrintableKeyDownsSpaceTextBrokenTextAndOtherEventsAreNoKeys) {
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    EXPECT_FALSE(windowhelper::keyOf(keyDown(SDLK_a))); // comes again as text input
    EXPECT_FALSE(windowhelper::keyOf(textInput(" ")));  // came as the Space key
    EXPECT_FALSE(windowhelper::keyOf(keyDown(SDLK_F1)));
    EXPECT_FALSE(windowhelper::keyOf(mouse));
    // In turn: two characters at once, a sequence cut short, an overlong form, a surrogate
    // (U+D800), a control character, and U+110000, one past the last code point.
    for (const char* text :
         {"ab", "\xC3", "\xC0\xA4", "\xED\xA0\x80", "\x1B", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(windowhelper::keyOf(textInput(text))) << text;
    }
}

TEST(SdlKeysTest, TheCloseButtonAndTheSessionsEndAskToClose) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // A copy of the close event that differs in its window event code alone, so the type
    // SDL_WINDOWEVENT is not enough to ask for closing.
    SDL_Event exposed = close;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_TRUE(windowhelper::asksToClose(quit));
    EXPECT_TRUE(windowhelper::asksToClose(close));
    EXPECT_FALSE(windowhelper::asksToClose(exposed));
    EXPECT_FALSE(windowhelper::asksToClose(keyDown(SDLK_ESCAPE)));
}

} // namespace
