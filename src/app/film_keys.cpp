/*
 * Gathers key presses from the film's device and events from the terminal into one list of events,
 * and looks up which of them are film commands. Both sources end up as the same Event type, so one
 * table serves the two.
 */
#include "app/film_keys.h"

namespace {

// An event must match both key and character; keys without a character have 0 here.
struct FilmKey {
    Key key;
    char32_t character;
    gfx::FilmCommand command;
};

// The comparison is exact, so each letter stands here in both cases.
constexpr FilmKey filmKeys[] = {
    {Key::printable, U'p', gfx::FilmCommand::pauseResume},
    {Key::printable, U'P', gfx::FilmCommand::pauseResume},
    {Key::right, 0, gfx::FilmCommand::stepForward},
    {Key::left, 0, gfx::FilmCommand::stepBack},
    {Key::printable, U'+', gfx::FilmCommand::faster},
    {Key::printable, U'-', gfx::FilmCommand::slower},
    {Key::printable, U't', gfx::FilmCommand::toggleSound},
    {Key::printable, U'T', gfx::FilmCommand::toggleSound},
    {Key::printable, U'f', gfx::FilmCommand::toggleFullScreen},
    {Key::printable, U'F', gfx::FilmCommand::toggleFullScreen},
    {Key::f11, 0, gfx::FilmCommand::toggleFullScreen},
    {Key::printable, U'l', gfx::FilmCommand::toggleView},
    {Key::printable, U'L', gfx::FilmCommand::toggleView},
};

} // namespace

Event toKeyEvent(const gfx::KeyPress& key) {
    using K = gfx::KeyCode;
    switch (key.key) {
    case K::character:
        return Event::printableKey(key.character, key.alt);
    case K::space:
        // Space has a key code of its own in the device but becomes an ordinary printable
        // character here, with its Alt state kept.
        return Event::printableKey(U' ', key.alt);
    case K::enter:
        return Event::keyDown(Key::enter);
    case K::escape:
        return Event::keyDown(Key::escape);
    case K::tab:
        return Event::keyDown(Key::tab);
    case K::shiftTab:
        return Event::keyDown(Key::shiftTab);
    case K::up:
        return Event::keyDown(Key::up);
    case K::down:
        return Event::keyDown(Key::down);
    case K::left:
        return Event::keyDown(Key::left);
    case K::right:
        return Event::keyDown(Key::right);
    case K::backspace:
        return Event::keyDown(Key::backspace);
    case K::f11:
        return Event::keyDown(Key::f11);
    }
    // Reached only by a value outside the listed key codes, which gives a default Event.
    return {};
}

std::optional<gfx::FilmCommand> filmCommandOf(const Event& event) {
    // A key with Alt is never a film command: "p" pauses, but Alt+P gives nullopt.
    if (event.kind != EventKind::keyDown || event.alt) {
        return std::nullopt;
    }
    for (const FilmKey& filmKey : filmKeys) {
        if (filmKey.key == event.key && filmKey.character == event.character) {
            return filmKey.command;
        }
    }
    return std::nullopt;
}

std::vector<Event> filmKeyEvents(std::span<const gfx::KeyPress> deviceKeys,
                                 const TerminalPoll& pollTerminal) {
    std::vector<Event> events;
    for (const gfx::KeyPress& key : deviceKeys) {
        events.push_back(toKeyEvent(key));
    }
    // The poll may be empty, and then only the device's keys count. Terminal events follow the
    // device's keys, whatever the order in which they were typed.
    if (pollTerminal) {
        for (const Event& event : pollTerminal()) {
            events.push_back(event);
        }
    }
    return events;
}
