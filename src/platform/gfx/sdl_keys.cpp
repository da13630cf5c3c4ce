/*
 * Turns SDL events into key presses for the key sink. A typed key can arrive twice, as a key-down
 * and as text input, so the two paths share the work: special keys and Alt combinations come from
 * key-down, other printable characters from text input. A key accepted by both would be delivered
 * twice.
 */
#include "platform/gfx/sdl_keys.h"

#include "platform/terminal/utf8.h"

#include <SDL.h>

namespace gfx {

namespace {
std::optional<KeyPress::Key> specialKey(SDL_Keycode code, bool shift) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyPress::Key::enter;
    case SDLK_ESCAPE:
        return KeyPress::Key::escape;
    case SDLK_TAB:
        return shift ? KeyPress::Key::shiftTab : KeyPress::Key::tab;
    case SDLK_UP:
        return KeyPress::Key::up;
    case SDLK_DOWN:
        return KeyPress::Key::down;
    case SDLK_LEFT:
        return KeyPress::Key::left;
    case SDLK_RIGHT:
        return KeyPress::Key::right;
    case SDLK_SPACE:
        return KeyPress::Key::space;
    case SDLK_BACKSPACE:
        return KeyPress::Key::backspace;
    default:
        return std::nullopt;
    }
}

std::optional<KeyPress> fromKeyDown(const SDL_KeyboardEvent& key) {
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    // Special keys are tried first, so they keep their Alt flag.
    if (auto special = specialKey(key.keysym.sym, shift)) {
        return KeyPress{*special, 0, alt};
    }
    const SDL_Keycode code = key.keysym.sym;
    // SDL key codes for letters and digits equal their unshifted ASCII codes, so Alt+Shift+A still
    // gives a lowercase 'a'.
    if (alt && ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9))) {
        return KeyPress{KeyPress::Key::character, static_cast<char32_t>(code), true};
    }
    return std::nullopt; // printable keys arrive as text input
}

std::optional<KeyPress> fromTextInput(const SDL_TextInputEvent& input) {
    const std::u32string characters = decodeUtf8(input.text);
    // Text of several characters, as an input method may commit, is dropped whole, as are control
    // characters.
    if (characters.size() != 1 || characters[0] < 0x20 || characters[0] == U' ' ||
        (SDL_GetModState() & KMOD_ALT) != 0) {
        return std::nullopt; // Space and Alt combinations came as key events
    }
    return KeyPress{KeyPress::Key::character, characters[0], false};
}
} // namespace

std::optional<KeyPress> keyPressOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return fromKeyDown(event.key);
    case SDL_TEXTINPUT:
        return fromTextInput(event.text);
    default:
        return std::nullopt;
    }
}

bool asksToClose(const SDL_Event& event) {
    // Closing the last window can produce both events, so one click may be reported twice.
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

} // namespace gfx
