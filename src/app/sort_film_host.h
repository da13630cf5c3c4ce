#pragma once

#include "app/film_stage.h"
#include "platform/film/film_host.h"
#include "platform/tui/application.h"

#include <cstdint>

// The host of the film of one algorithm: its counts are the two counters the
// run hands to the procedure, its status the program's status text under the
// algorithm's name, and its input the film window's keys and the terminal's,
// the film keys for the film and the rest for the dialogs that follow.
class SortFilmHost final : public gfx::FilmHost {
  public:
    SortFilmHost(const char* name, const std::int32_t& comparisons, const std::int32_t& operations,
                 Application& app, const FilmStage& stage)
        : name_(name), comparisons_(comparisons), operations_(operations), app_(app),
          stage_(stage) {}

    gfx::FilmCounts counts() override { return {comparisons_, operations_}; }
    gfx::FilmStatus status(const gfx::FilmView& view) override;
    int inputFd() const override { return stage_.terminalFd; }
    std::vector<gfx::FilmCommand> input(std::span<const gfx::KeyPress> deviceKeys) override;

  private:
    const char* name_;
    const std::int32_t& comparisons_;
    const std::int32_t& operations_;
    Application& app_;
    const FilmStage& stage_;
};
