#pragma once

#include "platform/display/cell_grid.h"
#include "platform/display/presenter.h"
#include "platform/terminal_film/terminal_film_writer.h"

#include <cstdint>
#include <string>
#include <utility>

namespace gfx {

// Presents the frame buffer as braille cells in the whole terminal (see
// cell_sampler.h), sampling only the cells whose pixels changed since the
// last present and writing only the cells that differ from what the terminal
// shows, and nothing at all when no cell changed. A change of the terminal's
// size blanks it and draws the picture afresh at the new size. A film note
// (setNote) takes the last line, and the picture the lines above it.
class TerminalFilmPresenter final : public Presenter {
  public:
    explicit TerminalFilmPresenter(TerminalFilmWriter& writer) : writer_(writer) {}

    // Blanks the whole terminal at once.
    void blank();
    // Forgets what the terminal shows: the next present blanks it and draws
    // the whole picture.
    void forget() { shownKnown_ = false; }
    // The note in the last line from the next present on (empty: none).
    void setNote(std::string note) { note_ = std::move(note); }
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
    std::string note_;
    std::string shownNote_;
};

} // namespace gfx
