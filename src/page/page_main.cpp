#include "app/film_input.h"
#include "app/sort_app.h"
#include "platform/clock/clock.h"
#include "platform/gfx/device_choice.h"
#include "platform/gfx/film_sound.h"
#include "platform/web/canvas_device.h"
#include "platform/web/page_backend.h"
#include "platform/web/page_bridge.h"
#include "platform/web/page_clock.h"

#include <cstring>
#include <memory>

// tavi in a web page: the same dialogs and films, the screen in the page's
// terminal, the films on its canvas. The page passes "--sound" when its
// address asks for sound (as tavi --sound); reloading the page starts the
// program again.
int main(int argc, char** argv) {
    PageClock clock;
    installClock(&clock);
    gfx::setSoundOn(argc > 1 && std::strcmp(argv[1], "--sound") == 0);
    gfx::setWindowlessDevice([] { return std::make_unique<CanvasDevice>(); });
    {
        PageBackend backend;
        SortApp app(backend);
        installFilmInput(app, [&backend] { return backend.pollEvents(); });
        app.mainLoop();
        removeFilmInput();
    }
    page::programEnded();
    installClock(nullptr);
    return 0;
}
