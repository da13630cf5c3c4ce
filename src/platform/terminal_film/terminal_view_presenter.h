#pragma once

#include "platform/display/cell_grid.h"
#include "platform/display/presenter.h"
#include "platform/terminal_film/terminal_film_writer.h"

namespace gfx {

// Presents a view drawn as the terminal's cells (in place of a film's
// picture) on the whole terminal, writing only the cells that differ from
// what the terminal shows. A change of the terminal's size blanks it; the
// view, drawn afresh for the new size, follows.
class TerminalViewPresenter final : public Presenter {
  public:
    explicit TerminalViewPresenter(TerminalFilmWriter& writer) : writer_(writer) {}

    // The cells to show from the next present on; they outlive the presenter.
    void setView(const CellGrid& view) { view_ = &view; }
    // Forgets what the terminal shows: the next present blanks it and writes
    // the whole view.
    void forget() { shownKnown_ = false; }
    // Ignores the picture: it shows the view.
    void present(const FrameBuffer& picture) override;
    // true when the terminal's size changed since the last present.
    bool pumpEvents() override;

  private:
    TerminalFilmWriter& writer_;
    const CellGrid* view_ = nullptr;
    CellGrid shown_;
    bool shownKnown_ = false;
};

} // namespace gfx
