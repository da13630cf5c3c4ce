#pragma once

#include "app/film_status_text.h"
#include "platform/film/film_host.h"
#include "sorts/counters.h"

// The host of a benchmark's film as the program's host is, but for input:
// the program's counters and its status text under the algorithm's name.
class BenchFilmHost final : public gfx::FilmHost {
  public:
    explicit BenchFilmHost(const char* name) : name_(name) {}
    gfx::FilmCounts counts() override { return {comparisons, operations}; }
    gfx::FilmStatus status(const gfx::FilmView& view) override {
        return filmStatusText(name_, view, false);
    }
    std::vector<gfx::FilmCommand> input(std::span<const gfx::KeyPress>) override { return {}; }

  private:
    const char* name_;
};
