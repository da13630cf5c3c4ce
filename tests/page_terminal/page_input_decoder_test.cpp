/*
 * Feeds the page input decoder with byte strings as a terminal sends them and compares the events
 * as readable text. Each event becomes a phrase such as "alt char s" or "press 1 at 10,5", so a
 * failing case prints what was decoded. The table covers keys, mouse reports and sequences that
 * must vanish without leaving stray characters; a separate test cuts UTF-8 short.
 */
#include "platform/page_terminal/page_input_decoder.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string describe(const Event& e) {
    // Indexed by the value of Key, so the names must follow the order of that enumeration. The
    // entry "printable" just keeps its place, since such keys are described by their character.
    static const char* const names[] = {
        "none",  "printable", "enter", "escape", "tab", "shiftTab", "backspace", "left",
        "right", "up",        "down",  "home",   "end", "pageUp",   "pageDown",  "insert",
        "del",   "f1",        "f2",    "f3",     "f4",  "f5",       "f6",        "f7",
        "f8",    "f9",        "f10",   "f11",    "f12"};
    if (e.kind == EventKind::mouseDown || e.kind == EventKind::mouseUp) {
        return std::string(e.kind == EventKind::mouseDown ? "press " : "release ") +
               std::to_string(e.buttons) + " at " + std::to_string(e.where.x) + "," +
               std::to_string(e.where.y);
    }
    std::string text = e.key == Key::printable ? "char " + encodeUtf8(e.character)
                                               : names[static_cast<int>(e.key)];
    return e.alt ? "alt " + text : text;
}

std::vector<std::string> decoded(std::string_view input) {
    std::vector<std::string> out;
    for (const Event& e : decodePageInput(input)) {
        out.push_back(describe(e));
    }
    return out;
}

struct InputCase {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
};

// A \x escape takes in as many hex digits as follow, so a letter from a to f cannot stand directly
// behind \x1b in one literal. Mouse reports count from 1 and events from 0: 11;6 becomes 10,5.
// Report codes 0, 1 and 2 become button values 1, 4 and 2; shift adds 4 to the code and is
// ignored.
const InputCase inputCases[] = {
    {"letters and umlauts", "aÄß", {"char a", "char Ä", "char ß"}},
    {"enter, tab, backspace", "\r\t\x7f", {"enter", "tab", "backspace"}},
    {"esc alone", "\x1b", {"escape"}},
    {"two esc", "\x1b\x1b", {"escape", "escape"}},
    {"alt with a letter", "\x1bs", {"alt char s"}},
    {"alt with an umlaut", "\x1bö", {"alt char ö"}},
    {"shift tab", "\x1b[Z", {"shiftTab"}},
    {"cursor keys, both forms", "\x1b[A\x1b[B\x1bOC\x1bOD", {"up", "down", "right", "left"}},
    {"home and end, three forms",
     "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~",
     {"home", "end", "home", "end", "home", "end"}},
    {"editing keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {"insert", "del", "pageUp", "pageDown"}},
    {"function keys", "\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[24~", {"f1", "f4", "f5", "f10", "f12"}},
    {"unknown sequence dropped whole", "\x1b[99~x", {"char x"}},
    {"sequence with modifiers dropped", "\x1b[1;5A", {}},
    {"unfinished sequence dropped", "\x1b[12", {}},
    {"control characters dropped", std::string("\x01\x02", 2), {}},
    {"left press and release",
     "\x1b[<0;11;6M\x1b[<0;11;6m",
     {"press 1 at 10,5", "release 1 at 10,5"}},
    {"right and middle buttons",
     "\x1b[<2;1;1M\x1b[<1;80;25M",
     {"press 2 at 0,0", "press 4 at 79,24"}},
    {"press with shift held", "\x1b[<4;3;4M", {"press 1 at 2,3"}},
    {"motion and wheel give nothing", "\x1b[<32;5;5M\x1b[<64;5;5M\x1b[<65;5;5M", {}},
    {"malformed mouse report", "\x1b[<0;5M\x1b[<0;1;1;1M", {}},
    {"paste of several keys", "ab\rc", {"char a", "char b", "enter", "char c"}},
};

TEST(PageInputDecoder, DecodesWhatTheEmulatorReports) {
    for (const InputCase& c : inputCases) {
        EXPECT_EQ(decoded(c.input), c.expected) << c.name;
    }
}

// The byte F0 announces three more bytes that never come. It still yields one event, giving two
// with the letter a before it, while Esc and F0 together yield one.
TEST(PageInputDecoder, BrokenUtf8NeverReadsPastTheInput) {
    // A lead byte of four at the very end, and one after Esc.
    EXPECT_EQ(decoded("a\xF0").size(), 2u);
    EXPECT_EQ(decoded("\x1b\xF0").size(), 1u);
}

} // namespace
