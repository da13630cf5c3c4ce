/*
 * Has the host draw its view on a surface kept between calls and passes it to the device. shown_
 * is set only when that succeeds, so comparing surface() with the device's present surface tells
 * whether a redraw is due.
 */
#include "platform/film/film_own_view.h"

namespace gfx {

void FilmOwnView::show(const FilmView& view, const std::optional<ViewSurface>& surface,
                       FilmHost& host, Device& device) {
    if (surface && draw(view, *surface, host, device)) {
        shown_ = surface;
        return;
    }
    // The device is told to show the film again only on the change away from an own view, not at
    // every call without one.
    if (shown_) {
        shown_.reset();
        device.showFilm();
    }
}

bool FilmOwnView::draw(const FilmView& view, const ViewSurface& surface, FilmHost& host,
                       Device& device) {
    if (surface.kind == ViewSurface::Kind::cells) {
        if (cells_.size() != TerminalSize{surface.width, surface.height}) {
            cells_ = CellGrid({surface.width, surface.height});
        }
        if (!host.drawView(view, cells_)) {
            return false;
        }
        device.showView(cells_);
        return true;
    }
    if (!pixels_ || pixels_->width() != surface.width || pixels_->height() != surface.height) {
        pixels_ = std::make_unique<FrameBuffer>(surface.width, surface.height);
    }
    if (!host.drawView(view, *pixels_)) {
        return false;
    }
    device.showView(*pixels_);
    return true;
}

} // namespace gfx
