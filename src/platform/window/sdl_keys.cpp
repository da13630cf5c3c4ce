/*
 * Turns SDL events into key messages by two paths that must not overlap, or one stroke would be
 * reported twice. A key press gives the special keys and Alt with a letter or digit; text input
 * gives the other characters, and drops what the first path has already reported. Nothing is
 * stored between events, but the text path asks SDL for the modifiers held at that moment.
 */
#include "platform/window/sdl_keys.h"

#include <SDL.h>

namespace windowhelper {

namespace {
using windowlink::KeyCode;
using windowlink::KeyMessage;

std::optional<KeyCode> specialKey(SDL_Keycode code, bool shift) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::enter;
    case SDLK_ESCAPE:
        return KeyCode::escape;
    case SDLK_TAB:
        return shift ? KeyCode::shiftTab : KeyCode::tab;
    case SDLK_UP:
        return KeyCode::up;
    case SDLK_DOWN:
        return KeyCode::down;
    case SDLK_LEFT:
        return KeyCode::left;
    case SDLK_RIGHT:
        return KeyCode::right;
    case SDLK_SPACE:
        return KeyCode::space;
    case SDLK_BACKSPACE:
        return KeyCode::backspace;
    case SDLK_F11:
        return KeyCode::f11;
    default:
        return std::nullopt;
    }
}

// Special keys are looked up first and carry the Alt flag along; Shift is kept only as shiftTab.
std::optional<KeyMessage> fromKeyDown(const SDL_KeyboardEvent& key) {
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (auto special = specialKey(key.keysym.sym, shift)) {
        return KeyMessage{{*special, 0, alt}};
    }
    const SDL_Keycode code = key.keysym.sym;
    // SDL's codes for these keys are their ASCII values, so the code itself serves as the
    // character: Alt+Shift+A gives 'a'.
    if (alt && ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9))) {
        return KeyMessage{{KeyCode::character, static_cast<char32_t>(code), true}};
    }
    return std::nullopt; // printable keys arrive as text input
}

// The one code point a UTF-8 text holds; none for more, fewer or broken ones.
std::optional<char32_t> onlyCodePoint(const char* text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = bytes[0];
    int length = 0;
    char32_t value = 0;
    if (lead >= 0x20 && lead < 0x80) {
        length = 1;
        value = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    // A text cut short ends here, since its closing zero is no continuation byte, so nothing past
    // it is read. For C3 A9, value goes from 3 to (3 << 6) | 0x29 = 0xE9.
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0u) != 0x80u) {
            return std::nullopt;
        }
        value = (value << 6) | (bytes[i] & 0x3Fu);
    }
    // Indexed by length, this refuses overlong forms: E0 80 80 decodes to 0, below 0x800. A
    // nonzero byte after the sequence means a second character.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (bytes[length] != 0 || value < smallest[length] || value > 0x10FFFF ||
        (value >= 0xD800 && value < 0xE000)) {
        return std::nullopt;
    }
    return value;
}

std::optional<KeyMessage> fromTextInput(const SDL_TextInputEvent& input) {
    const std::optional<char32_t> character = onlyCodePoint(input.text);
    if (!character || *character == U' ' || (SDL_GetModState() & KMOD_ALT) != 0) {
        return std::nullopt; // Space and Alt combinations came as key events
    }
    return KeyMessage{{KeyCode::character, *character, false}};
}
} // namespace

std::optional<KeyMessage> keyOf(const SDL_Event& event) {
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
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

} // namespace windowhelper
