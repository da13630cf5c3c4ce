#include "app/film_stage.h"
#include "app/sort_app.h"
#include "model/film_settings.h"
#include "platform/clock/clock.h"
#include "platform/web/canvas_device.h"
#include "platform/web/page_backend.h"
#include "platform/web/page_bridge.h"
#include "platform/web/page_clock.h"

#include <cstring>
#include <memory>

namespace {
// Every film of the page plays on its canvas.
std::unique_ptr<gfx::Device> openCanvas(const gfx::FrameBuffer& buffer) {
    auto canvas = std::make_unique<CanvasDevice>();
    canvas->open(buffer);
    return canvas;
}
} // namespace

// tavi in a web page: the same dialogs and films, the screen in the page's
// terminal, the films on its canvas. The page passes "--sound" when its
// address asks for sound (as tavi --sound); reloading the page starts the
// program again.
int main(int argc, char** argv) {
    PageClock clock;
    installClock(&clock);
    resetFilmSettings();
    filmSettings.sound = argc > 1 && std::strcmp(argv[1], "--sound") == 0;
    {
        PageBackend backend;
        FilmStage stage{openCanvas, gfx::defaultMarkCostMicros, -1,
                        [&backend] { return backend.pollEvents(); }};
        SortApp app(backend, std::move(stage));
        app.mainLoop();
    }
    page::programEnded();
    installClock(nullptr);
    return 0;
}
