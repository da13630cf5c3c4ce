/*
 * Builds the strings that enter and leave full-screen use of a terminal from its description.
 * cursesCapabilities reads them through tigetstr, so curses must have loaded the description
 * before. composeTerminalSequences then only joins the values it is given, stripping the padding
 * marks from each.
 */
#include "platform/terminal/terminal_sequences.h"

#include "platform/terminal/curses_include.h"

namespace {

std::string stringCapability(const char* name) {
    const char* value = tigetstr(name);
    // tigetstr returns null for a string the terminal lacks and -1 for a name that is no string
    // capability; both become empty here.
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return {};
    }
    return value;
}

// The string curses sends to switch mouse reports on (1) or off (0): the
// description's XM, or for a terminal that reports the mouse without one the
// plain xterm protocol curses falls back on.
std::string mouseReports(int on) {
    std::string format = stringCapability("XM");
    if (format.empty()) {
        if (stringCapability("kmous").empty()) {
            return {};
        }
        // The condition picks the final letter: 1 ends the sequence in h, 0 in l.
        format = "\033[?1000%?%p1%{1}%=%th%el%;";
    }
    const char* expanded = tiparm(format.c_str(), on);
    return expanded != nullptr ? expanded : "";
}

} // namespace

std::string withoutPadding(const std::string& capability) {
    std::string out;
    for (std::size_t i = 0; i < capability.size(); ++i) {
        if (capability.compare(i, 2, "$<") == 0) {
            const std::size_t end = capability.find('>', i + 2);
            if (end != std::string::npos) {
                // The loop's increment then skips the '>' itself, so "a$<5>b" becomes "ab". An
                // opening mark without a '>' is copied as it stands.
                i = end;
                continue;
            }
        }
        out += capability[i];
    }
    return out;
}

TerminalSequences composeTerminalSequences(const TerminalCapabilities& c) {
    TerminalSequences sequences;
    // Both strings are required, so the other screen is entered only when there is a way back.
    sequences.alternateScreen = !c.enterAlternate.empty() && !c.exitAlternate.empty();
    // The switch or clearing comes last, after attributes, mouse, keypad and cursor are reset.
    sequences.leave = withoutPadding(c.exitAttributes) + withoutPadding(c.mouseOff) +
                      withoutPadding(c.keypadLocal) + withoutPadding(c.cursorNormal) +
                      withoutPadding(sequences.alternateScreen ? c.exitAlternate : c.clearScreen);
    sequences.enter = (sequences.alternateScreen ? withoutPadding(c.enterAlternate) : "") +
                      withoutPadding(c.keypadTransmit) + withoutPadding(c.mouseOn);
    if (!sequences.alternateScreen) {
        sequences.clearAfterEndwin = withoutPadding(c.clearScreen);
    }
    return sequences;
}

TerminalCapabilities cursesCapabilities() {
    TerminalCapabilities c;
    c.exitAttributes = stringCapability("sgr0");
    c.mouseOn = mouseReports(1);
    c.mouseOff = mouseReports(0);
    c.keypadTransmit = stringCapability("smkx");
    c.keypadLocal = stringCapability("rmkx");
    c.cursorNormal = stringCapability("cnorm");
    c.enterAlternate = stringCapability("smcup");
    c.exitAlternate = stringCapability("rmcup");
    c.clearScreen = stringCapability("clear");
    return c;
}
