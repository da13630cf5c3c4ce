#include "platform/gfx/graphics_state.h"

namespace gfx {

// Never destroyed: a device still open when the process exits must not call
// into a display or a terminal from a static destructor, when either may be
// gone or already given back.
GraphicsState& graphicsState() {
    static GraphicsState* const state = new GraphicsState;
    return *state;
}

} // namespace gfx
