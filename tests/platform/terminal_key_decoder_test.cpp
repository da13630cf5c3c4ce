/*
 * Replays scripts of curses input through the key decoder and compares the resulting events as
 * text. A script mixes characters, key codes and pauses; the pause matters because an Esc byte may
 * be the Esc key, an Alt prefix or the start of a control sequence, and only silence settles the
 * first case. A second test watches the decoder's waiting state, which tells a caller whether such
 * a question is still open.
 */
#include "platform/curses_backend/terminal_key_decoder.h"
#include "platform/terminal/curses_include.h"
#include "platform/tui/screen_buffer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One step of a script: a character, a key code, or a pause (nothing more
// arrived at once).
struct Step {
    enum Kind { character, keyCode, pause } kind;
    // Stays 0 and unread for a pause.
    int code = 0;
};
Step ch(int c) {
    return {Step::character, c};
}
Step key(int k) {
    return {Step::keyCode, k};
}
const Step pause{Step::pause, 0};

std::string describe(const Event& e) {
    // Indexed by the numeric value of Key, so the order must match that enumeration. A new key in
    // its middle needs a name at the same place here, or the texts after it shift.
    static const char* const names[] = {
        "none",  "printable", "enter", "escape", "tab", "shiftTab", "backspace", "left",
        "right", "up",        "down",  "home",   "end", "pageUp",   "pageDown",  "insert",
        "del",   "f1",        "f2",    "f3",     "f4",  "f5",       "f6",        "f7",
        "f8",    "f9",        "f10",   "f11",    "f12"};
    std::string text = e.key == Key::printable ? "char " + encodeUtf8(e.character)
                                               : names[static_cast<int>(e.key)];
    // Replaces the text for an event of another kind, so such an event cannot pass as the expected
    // key.
    if (e.kind != EventKind::keyDown) {
        text = "not a key";
    }
    return e.alt ? "alt " + text : text;
}

// Starts with a fresh decoder, so no script inherits an open escape from the one before. Nothing
// is flushed at the end: a script that ends in an open escape shows no event for it unless it
// closes with a pause.
std::vector<std::string> run(const std::vector<Step>& steps) {
    TerminalKeyDecoder decoder;
    std::vector<std::string> out;
    for (const Step& step : steps) {
        const std::vector<Event> events =
            step.kind == Step::pause
                ? decoder.idle()
                : decoder.feed(step.kind == Step::keyCode ? KeyInput::keyCode(step.code)
                                                          : KeyInput::character(step.code));
        for (const Event& e : events) {
            out.push_back(describe(e));
        }
    }
    return out;
}

struct DecoderCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

// What ends an escape decides its result. Esc [ and a pause give Alt with the bracket, but once a
// parameter such as 1 has arrived, the pause discards everything. Esc [ C is the right key, while
// Esc [ 1 ; 5 C is swallowed up to its final letter, so that only the x after it comes through.
// 0xFC cannot be part of a sequence, so it ends the open one and is still delivered as ü.
const DecoderCase decoderCases[] = {
    {"letters and umlauts",
     {ch('a'), ch('S'), ch(0xE4), ch(0x20AC)},
     {"char a", "char S", "char ä", "char €"}},
    {"enter as CR, LF or keypad key",
     {ch('\r'), ch('\n'), key(KEY_ENTER)},
     {"enter", "enter", "enter"}},
    {"tab and shift tab", {ch('\t'), key(KEY_BTAB)}, {"tab", "shiftTab"}},
    {"backspace in its three forms",
     {ch(127), ch(8), key(KEY_BACKSPACE)},
     {"backspace", "backspace", "backspace"}},
    {"Esc alone once nothing follows", {ch(27), pause}, {"escape"}},
    {"Esc then a letter is Alt with the letter",
     {ch(27), ch('s'), ch(27), ch('I')},
     {"alt char s", "alt char I"}},
    {"Alt with an umlaut", {ch(27), ch(0xF6)}, {"alt char ö"}},
    {"Esc Esc is two Escs", {ch(27), ch(27), pause}, {"escape", "escape"}},
    {"Esc before a recognised key is Alt with that key", {ch(27), key(KEY_UP)}, {"alt up"}},
    {"cursor and editing keys",
     {key(KEY_LEFT), key(KEY_RIGHT), key(KEY_UP), key(KEY_DOWN), key(KEY_HOME), key(KEY_END),
      key(KEY_PPAGE), key(KEY_NPAGE), key(KEY_IC), key(KEY_DC)},
     {"left", "right", "up", "down", "home", "end", "pageUp", "pageDown", "insert", "del"}},
    {"keypad corners",
     {key(KEY_A1), key(KEY_A3), key(KEY_C1), key(KEY_C3), key(KEY_B2)},
     {"home", "pageUp", "end", "pageDown"}},
    {"function keys 1 to 12 only",
     {key(KEY_F(1)), key(KEY_F(10)), key(KEY_F(12)), key(KEY_F(13))},
     {"f1", "f10", "f12"}},
    {"control characters and unknown key codes give nothing",
     {ch(1), ch(0), ch(31), ch(0x9B), ch(0xD800), ch(0x110000), key(KEY_MAX + 5), key(KEY_SLEFT)},
     {}},
    {"an unrecognised control sequence is dropped whole",
     {ch(27), ch('['), ch('1'), ch(';'), ch('5'), ch('C'), ch('x')},
     {"char x"}},
    {"an unrecognised SS3 sequence is dropped", {ch(27), ch('O'), ch('P'), ch('y')}, {"char y"}},
    {"cursor keys in normal mode, as curses passes them on after a stop",
     {ch(27), ch('['), ch('A'), ch(27), ch('['), ch('B'), ch(27), ch('['), ch('C'), ch(27), ch('['),
      ch('D'), ch(27), ch('['), ch('H'), ch(27), ch('['), ch('F')},
     {"up", "down", "right", "left", "home", "end"}},
    {"cursor keys in application mode",
     {ch(27), ch('O'), ch('A'), ch(27), ch('O'), ch('B'), ch(27), ch('O'), ch('C'), ch(27), ch('O'),
      ch('D'), ch(27), ch('O'), ch('H'), ch(27), ch('O'), ch('F')},
     {"up", "down", "right", "left", "home", "end"}},
    {"Alt before a plain cursor sequence gives Esc and the key",
     {ch(27), ch(27), ch('['), ch('A')},
     {"escape", "up"}},
    {"a cursor letter after parameters stays dropped",
     {ch(27), ch('['), ch('2'), ch('A'), ch('q')},
     {"char q"}},
    {"Alt with [ or O when nothing follows",
     {ch(27), ch('['), pause, ch(27), ch('O'), pause},
     {"alt char [", "alt char O"}},
    {"a cut-off control sequence is dropped",
     {ch(27), ch('['), ch('1'), pause, ch('z')},
     {"char z"}},
    {"a character that cannot belong to a sequence counts on its own",
     {ch(27), ch('['), ch('2'), ch(0xFC)},
     {"char ü"}},
    {"a new Esc inside a sequence starts over", {ch(27), ch('['), ch(27), ch('s')}, {"alt char s"}},
    {"a key code ends an unfinished sequence", {ch(27), ch('['), ch('1'), key(KEY_DOWN)}, {"down"}},
    {"a pause without anything waiting gives nothing", {pause, ch('a'), pause}, {"char a"}},
};

TEST(TerminalKeyDecoderTest, DecodesSequencesOfCursesInputs) {
    for (const DecoderCase& c : decoderCases) {
        EXPECT_EQ(run(c.steps), c.expected) << c.name;
    }
}

TEST(TerminalKeyDecoderTest, WaitsOnlyWhileAnEscapeIsOpen) {
    TerminalKeyDecoder decoder;
    EXPECT_FALSE(decoder.waiting());
    decoder.feed(KeyInput::character(27));
    EXPECT_TRUE(decoder.waiting());
    decoder.feed(KeyInput::character('['));
    EXPECT_TRUE(decoder.waiting());
    // The final letter completes the cursor sequence, so no pause is needed to close it.
    decoder.feed(KeyInput::character('A'));
    EXPECT_FALSE(decoder.waiting());
    decoder.feed(KeyInput::character(27));
    // With only an Esc pending, idle() settles it as the Esc key and must leave nothing open.
    decoder.idle();
    EXPECT_FALSE(decoder.waiting());
}

} // namespace
