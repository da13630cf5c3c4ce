// Plays the opening of a film of 50 elements in a real window for the
// end-to-end screenshot test: the empty layout, the title, all marks and a few
// swaps, then holds the picture for the given milliseconds, or with "-" until
// its standard input ends, and closes.
//
// Prints "device <name>" once the picture is drawn, so the test knows when to
// take its screenshot.

#include "data/elements.h"
#include "platform/film/film.h"
#include "platform/window_client/window_device.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "support/test_film_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace {
// Element i holds 459 - 8i: a falling line from (22, 451) to (610, 59).
void loadFallingLine() {
    setElementCount(50);
    elements[0] = sentinelValue;
    for (int i = 1; i <= 50; ++i) {
        elements[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(459 - 8 * i);
    }
}

void exchangeAndShow(std::int16_t i, std::int16_t j) {
    std::swap(elements[static_cast<std::size_t>(i)], elements[static_cast<std::size_t>(j)]);
    showSwap(i, j);
}

// Whether standard input has ended (or failed); what it brings is dropped.
bool inputEnded() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) {
        return false;
    }
    char bytes[64];
    return read(STDIN_FILENO, bytes, sizeof bytes) <= 0;
}

// Holds the picture until standard input ends, the window kept alive meanwhile.
void holdUntilInputEnds() {
    while (!inputEnded()) {
        filmDelay(50);
    }
}
} // namespace

int main(int argc, char** argv) {
    const bool holdForInput = argc > 1 && std::strcmp(argv[1], "-") == 0;
    const unsigned holdMs = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 5000;
    gfx::RunWindow run(gfx::windowProcessStarter(TAVI_WINDOW_HELPER));
    TestFilmHost host;
    gfx::Film film(host, [&run](const gfx::FrameBuffer& buffer) -> std::unique_ptr<gfx::Device> {
        auto window = std::make_unique<gfx::WindowDevice>(run, nullptr);
        return window->open(buffer) ? std::move(window) : nullptr;
    });
    const SortFilmBinding bound(film);
    loadFallingLine();
    setGraphicsOn(true);
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    beginSortFrame(comparisons, operations, "Sortiere mit Bubble Sort...");
    exchangeAndShow(1, 2);
    exchangeAndShow(10, 20);
    exchangeAndShow(30, 30);
    filmDelay(100); // the picture is presented before any wait
    std::printf("device %s\n", film.deviceName());
    std::fflush(stdout);
    if (holdForInput) {
        holdUntilInputEnds();
    } else {
        filmDelay(holdMs);
    }
    endSortFrame();
    return 0;
}
