#pragma once

#include "platform/gfx/presenter.h"
#include "platform/gfx/terminal_film_cell.h"
#include "platform/gfx/terminal_film_writer.h"

#include <cstdint>
#include <string>

namespace gfx {

// Presents the frame buffer as braille cells in the whole terminal (see
// cell_sampler.h), sampling only the cells whose pixels changed since the
// last present and writing only the cells that differ from what the terminal
// shows, and nothing at all when no cell changed. A change of the terminal's
// size blanks it and draws the picture afresh at the new size. A film note
// (film_note.h) takes the last line, and the picture the lines above it.
class TerminalFilmPresenter final : public Presenter {
  public:
    explicit TerminalFilmPresenter(TerminalFilmWriter& writer) : writer_(writer) {}

    // Blanks the whole terminal at once.
    void blank();
    void present(const FrameBuffer& buffer) override;
    // true when the terminal's size changed since the last present.
    bool pumpEvents() override;

  private:
    void startOver(TerminalSize size);
    bool presentCells(const FrameBuffer& buffer, bool all);
    bool writeChanged(int column, int line);
    bool writeNote(const std::string& note);

    TerminalFilmWriter& writer_;
    CellGrid shown_;                  // what the terminal shows
    CellGrid next_;                   // what it is to show
    bool shownKnown_ = false;         // false before the first present
    std::uint64_t sampledChange_ = 0; // the buffer's change count at the last present
    std::string shownNote_;
};

} // namespace gfx
