#pragma once

#include "platform/gfx/presenter.h"
#include "platform/gfx/terminal_film_cell.h"
#include "platform/gfx/terminal_film_writer.h"

namespace gfx {

// Presents the frame buffer as braille cells in the whole terminal (see
// cell_sampler.h), writing only the cells that differ from what the terminal
// shows, and nothing at all when no cell changed. A change of the terminal's
// size blanks it and draws the picture afresh at the new size.
class TerminalFilmPresenter final : public Presenter {
  public:
    explicit TerminalFilmPresenter(TerminalFilmWriter& writer) : writer_(writer) {}

    void present(const FrameBuffer& buffer) override;
    // true when the terminal's size changed since the last present.
    bool pumpEvents() override;

  private:
    TerminalFilmWriter& writer_;
    CellGrid shown_;          // what the terminal shows
    bool shownKnown_ = false; // false before the first present
};

} // namespace gfx
