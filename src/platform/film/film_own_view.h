#pragma once

#include "platform/display/cell_grid.h"
#include "platform/display/device.h"
#include "platform/film/film_host.h"
#include "platform/film/film_view.h"
#include "platform/picture/frame_buffer.h"

#include <memory>
#include <optional>

namespace gfx {

// The host's own view of a film (see FilmHost::drawView) as its device
// shows it: drawn afresh on a picture or the cells of the device's surface
// whenever the film's view or the surface changed, and shown in place of the
// film's picture; the film's picture again once the view is off or the host
// has none.
class FilmOwnView {
  public:
    // Draws and shows the view for the surface (none: the film's picture).
    void show(const FilmView& view, const std::optional<ViewSurface>& surface, FilmHost& host,
              Device& device);
    // The surface it drew on last; none while the film's picture is shown.
    std::optional<ViewSurface> surface() const { return shown_; }
    // The device has gone: nothing of the view is shown.
    void forget() { shown_.reset(); }

  private:
    bool draw(const FilmView& view, const ViewSurface& surface, FilmHost& host, Device& device);

    std::optional<ViewSurface> shown_;
    std::unique_ptr<FrameBuffer> pixels_;
    CellGrid cells_;
};

} // namespace gfx
