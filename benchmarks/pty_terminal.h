#pragma once

#include "platform/terminal/curses_colours.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

// A curses screen of 80x25 on a pseudo-terminal, set up as the text backend
// sets up its own, for films in the terminal (fd() is the terminal they ask
// for its size). A thread reads and drops what curses writes, as a fast
// terminal would; it is not the film's thread.
class PtyTerminal {
  public:
    PtyTerminal() {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            return;
        }
        output_ = fdopen(dup(slave_), "r+");
        screen_ = newterm("xterm-256color", output_, output_);
        if (screen_ == nullptr) {
            return;
        }
        set_term(screen_);
        startCursesColours();
        reader_ = std::thread([this] { drain(); });
    }
    ~PtyTerminal() {
        if (screen_ != nullptr) {
            endwin();
            delscreen(screen_);
        }
        stop_ = true;
        if (reader_.joinable()) {
            reader_.join();
        }
        if (output_ != nullptr) {
            std::fclose(output_);
        }
        close(slave_);
        close(master_);
    }
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    bool ready() const { return screen_ != nullptr; }
    int fd() const { return slave_; }

  private:
    void drain() {
        char bytes[65536];
        while (!stop_) {
            pollfd wait{master_, POLLIN, 0};
            if (poll(&wait, 1, 50) > 0 && read(master_, bytes, sizeof bytes) <= 0) {
                return;
            }
        }
    }

    int master_ = -1;
    int slave_ = -1;
    FILE* output_ = nullptr;
    SCREEN* screen_ = nullptr;
    std::thread reader_;
    std::atomic<bool> stop_{false};
};
