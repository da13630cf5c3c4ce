#include "platform/gfx/graphics_state.h"

namespace gfx {

GraphicsState& graphicsState() {
    static GraphicsState state;
    return state;
}

} // namespace gfx
