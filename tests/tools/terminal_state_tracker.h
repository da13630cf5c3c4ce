#pragma once

#include <map>
#include <string>
#include <string_view>

// Follows what a stream of output bytes leaves switched on in an xterm-like
// terminal, as a terminal would parse it: the DEC private modes (alternate
// screen, mouse reports, cursor keys, cursor visibility), keypad mode, and
// whether anything was printed since the screen was last cleared.
class TerminalStateTracker {
  public:
    void feed(std::string_view bytes);

    // Whether the mode was set ("CSI ? n h") more recently than reset.
    bool isSet(int privateMode) const;
    bool keypadApplication() const { return keypadApplication_; }
    bool printedSinceClear() const { return printedSinceClear_; }
    // Whether the alternate screen was ever switched on.
    bool everOnAlternateScreen() const { return everOnAlternate_; }

    // What is still on that a program must switch off before it ends; empty
    // when the terminal is as it was.
    std::string leftOn() const;

  private:
    enum class State { ground, escape, csi, osc, charset };

    void feedByte(unsigned char c);
    void endControlSequence(unsigned char finalByte);

    State state_ = State::ground;
    std::string parameters_;
    bool homed_ = false; // the last sequence moved the cursor home
    std::map<int, bool> modes_;
    bool keypadApplication_ = false;
    bool printedSinceClear_ = false;
    bool everOnAlternate_ = false;
};
