#pragma once

#include "platform/clock/clock.h"
#include "platform/terminal_film/terminal_film_writer.h"

#include <cstdint>
#include <vector>

// What a fake terminal saw of a film: its cells as written and every call.
struct FakeTerminal {
    explicit FakeTerminal(gfx::TerminalSize size) : size(size), screen(size) {}

    gfx::TerminalSize size;
    gfx::CellGrid screen;
    int clears = 0;
    int puts = 0;
    std::vector<std::int64_t> flushes; // the clock's time at every flush
    bool writerOpen = false;

    int calls() const { return clears + puts + static_cast<int>(flushes.size()); }
};

// A film writer into a fake terminal, which outlives it.
class FakeFilmWriter final : public gfx::TerminalFilmWriter {
  public:
    explicit FakeFilmWriter(FakeTerminal& terminal) : terminal_(terminal) {
        terminal_.writerOpen = true;
    }
    ~FakeFilmWriter() override { terminal_.writerOpen = false; }
    FakeFilmWriter(const FakeFilmWriter&) = delete;
    FakeFilmWriter& operator=(const FakeFilmWriter&) = delete;

    gfx::TerminalSize size() override { return terminal_.size; }
    void clear() override {
        ++terminal_.clears;
        terminal_.screen = gfx::CellGrid(terminal_.size);
    }
    void put(int column, int line, const gfx::FilmCell& cell) override {
        ++terminal_.puts;
        terminal_.screen.at(column, line) = cell;
    }
    void flush() override { terminal_.flushes.push_back(currentClock().nowMicros()); }

  private:
    FakeTerminal& terminal_;
};
