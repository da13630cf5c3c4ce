#pragma once

#include "app/film_stage.h"
#include "platform/film/film_host.h"
#include "platform/tui/application.h"
#include "screen/lesson_model.h"
#include "screen/lesson_text.h"

#include <cstdint>

// The host of the film of one algorithm: its counts are the two counters the
// run hands to the procedure, its status the program's status text under the
// algorithm's name, its input the film window's keys and the terminal's, the
// film keys for the film and the rest for the dialogs that follow; its own
// view is the teaching view of the algorithm's steps (none without them),
// kept in its lesson record.
class SortFilmHost final : public gfx::FilmHost {
  public:
    SortFilmHost(const char* name, const LessonText* lesson, const std::int32_t& comparisons,
                 const std::int32_t& operations, Application& app, const FilmStage& stage)
        : name_(name), lessonText_(lesson), comparisons_(comparisons), operations_(operations),
          app_(app), stage_(stage) {}

    // The record the sort screen keeps of the teaching view.
    LessonModel& lesson() { return lesson_; }

    gfx::FilmCounts counts() override { return {comparisons_, operations_}; }
    std::uint64_t mark() override { return lesson_.mark(); }
    gfx::FilmStatus status(const gfx::FilmView& view) override;
    int inputFd() const override { return stage_.terminalFd; }
    std::vector<gfx::FilmCommand> input(std::span<const gfx::KeyPress> deviceKeys) override;
    bool drawView(const gfx::FilmView& view, gfx::FrameBuffer& pixels) override;
    bool drawView(const gfx::FilmView& view, gfx::CellGrid& cells) override;

  private:
    const char* name_;
    const LessonText* lessonText_;
    const std::int32_t& comparisons_;
    const std::int32_t& operations_;
    Application& app_;
    const FilmStage& stage_;
    LessonModel lesson_;
};
