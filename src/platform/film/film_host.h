#pragma once

#include "platform/display/cell_grid.h"
#include "platform/display/film_status.h"
#include "platform/display/key_press.h"
#include "platform/film/film_controls.h"
#include "platform/film/film_view.h"
#include "platform/picture/frame_buffer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gfx {

// Whoever plays a film, as the film asks it at a few points: at the end of
// every step for the counts to show, whenever the view changes for the
// status text, and whenever input arrived for what it means. The film never
// reaches its host any other way.
class FilmHost {
  public:
    virtual ~FilmHost() = default;

    // The counts of the work the film shows, at the end of a step.
    virtual FilmCounts counts() = 0;
    // Where the host's own record of the film stands at the end of a step
    // (a position of its journal, say); the view of that step carries it.
    virtual std::uint64_t mark() { return 0; }
    // Whether a new mark alone ends a step, nothing drawn (a host whose steps
    // are its own); otherwise a step needs something drawn in the picture.
    virtual bool marksEndSteps() const { return false; }
    // Changes whenever the host's own view changes by a choice of its own
    // that the film does not know (a key it kept); the view is drawn anew.
    virtual std::uint64_t viewState() const { return 0; }
    // The status text of a view (its name, counts, speed, key help).
    virtual FilmStatus status(const FilmView& view) = 0;
    // The descriptor of the host's own input (a terminal), which the film's
    // sleeps watch; -1: none.
    virtual int inputFd() const { return -1; }
    // The keys the device read, and the host's own input read now: the film
    // commands among them come back in order; the host keeps every other key
    // for whatever follows the film.
    virtual std::vector<FilmCommand> input(std::span<const KeyPress> deviceKeys) = 0;
    // Draws the host's own view of the film as it stands in the view (the
    // step shown, its mark), on a picture or the cells of a terminal of the
    // device's surface, shown in place of the film's picture while the view
    // asks for it (FilmView::ownView); false when it has none to draw.
    virtual bool drawView(const FilmView& /*view*/, FrameBuffer& /*pixels*/) { return false; }
    virtual bool drawView(const FilmView& /*view*/, CellGrid& /*cells*/) { return false; }
};

} // namespace gfx
