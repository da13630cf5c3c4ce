#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>

// A program started on a new pseudo terminal that is the controlling
// terminal of the program's own session, as a terminal window starts a shell;
// no display, TERM as given. Whoever holds it reads the terminal's output,
// types into it, resizes it and looks at its modes.
class PtyProgram {
  public:
    // The terminal starts in the modes of a new pseudo terminal (a shell's),
    // with echo or without; with cores, the program may leave one in the
    // working directory.
    PtyProgram(const std::string& path, const std::string& terminalType, int columns, int lines,
               bool echo, bool cores);
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The terminal's modes when it was opened, and now.
    const termios& modesAtStart() const { return modesAtStart_; }
    termios modes() const;

    // What the program wrote, waiting up to timeoutMs for the first of it.
    std::string read(int timeoutMs);
    // Everything the program wrote that has not been read, once it has ended:
    // up to a mark written behind it.
    std::string readToEnd();
    void type(std::string_view bytes);
    void resize(int columns, int lines);
    // Whether the program has ended, without waiting; its wait status then.
    bool ended(int& status);

  private:
    int master_ = -1;
    int slave_ = -1; // kept open, so the modes outlive the program
    pid_t pid_ = -1;
    termios modesAtStart_{};
};

// Whether two sets of terminal modes are the same.
bool sameModes(const termios& a, const termios& b);
