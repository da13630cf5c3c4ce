#pragma once

#include "platform/film/film_host.h"

#include <deque>
#include <functional>
#include <vector>

// A film's host for tests: the counts, its mark, the status and its own view
// come from functions the test sets (none: counts and mark of 0, an empty
// status, no view),
// every key a device read is kept, and the commands the test queues go to
// the film at its next input.
class TestFilmHost final : public gfx::FilmHost {
  public:
    gfx::FilmCounts counts() override { return countsOf ? countsOf() : gfx::FilmCounts{}; }
    std::uint64_t mark() override { return markOf ? markOf() : 0; }
    gfx::FilmStatus status(const gfx::FilmView& view) override {
        return statusOf ? statusOf(view) : gfx::FilmStatus{};
    }
    int inputFd() const override { return fd; }
    std::vector<gfx::FilmCommand> input(std::span<const gfx::KeyPress> deviceKeys) override {
        ++inputs;
        keys.insert(keys.end(), deviceKeys.begin(), deviceKeys.end());
        std::vector<gfx::FilmCommand> commands(pending.begin(), pending.end());
        pending.clear();
        return commands;
    }

    bool drawView(const gfx::FilmView& view, gfx::FrameBuffer& pixels) override {
        return pixelView && pixelView(view, pixels);
    }
    bool drawView(const gfx::FilmView& view, gfx::CellGrid& cells) override {
        return cellView && cellView(view, cells);
    }

    std::function<gfx::FilmCounts()> countsOf;
    std::function<std::uint64_t()> markOf;
    std::function<gfx::FilmStatus(const gfx::FilmView&)> statusOf;
    std::function<bool(const gfx::FilmView&, gfx::FrameBuffer&)> pixelView;
    std::function<bool(const gfx::FilmView&, gfx::CellGrid&)> cellView;
    int fd = -1;
    std::vector<gfx::KeyPress> keys;
    std::deque<gfx::FilmCommand> pending;
    int inputs = 0; // how often the film asked for input
};
