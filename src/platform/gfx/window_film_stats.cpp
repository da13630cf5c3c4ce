/*
 * Holds the one film statistics record that all callers share, made on the first call.
 */
#include "platform/gfx/window_film_stats.h"

namespace gfx {

WindowFilmStats& windowFilmStats() {
    static WindowFilmStats stats;
    return stats;
}

} // namespace gfx
