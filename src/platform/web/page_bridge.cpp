/*
 * Carries calls from the program to the page's script: each function in namespace page wraps one
 * JavaScript function defined here. Text and pixels go over as an address in the program's memory
 * with a size; input comes back as a C string on the heap. Only awaitDrawn suspends the program
 * until the browser has had its turn.
 */
#include "platform/web/page_bridge.h"

#include <cstdlib>
#include <emscripten.h>

// The page's script keeps its side in the global object taviPage.

// clang-format off
EM_JS(void, taviWriteTerminal, (const char* text, int length), {
    taviPage.writeTerminal(UTF8ToString(text, length));
});

// Gives a block that the caller must free, or null when no input waits. The size counts UTF-8
// bytes and the closing zero: "é" needs 3.
EM_JS(char*, taviTakeInput, (), {
    const input = taviPage.takeInput();
    if (input === null) {
        return 0;
    }
    const size = lengthBytesUTF8(input) + 1;
    const pointer = _malloc(size);
    stringToUTF8(input, pointer, size);
    return pointer;
});

EM_JS(int, taviHasInput, (), {
    return taviPage.hasInput() ? 1 : 0;
});

// The script gets a view of the program's memory, not a copy.
EM_JS(void, taviShowPicture, (const std::uint8_t* rgba, int width, int height), {
    taviPage.showPicture(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, taviHidePicture, (), {
    taviPage.hidePicture();
});

EM_JS(void, taviShowFilmStatus, (const char* text, int length), {
    taviPage.showFilmStatus(UTF8ToString(text, length));
});

EM_JS(int, taviPlayTone, (int hz, int durationMicros), {
    return taviPage.playTone(hz, durationMicros) ? 1 : 0;
});

EM_JS(void, taviProgramEnded, (), {
    taviPage.programEnded();
});
// An animation frame's callback runs before the browser paints, so the wait ends in a timer task
// after it. When no frame comes, the 100 ms timer ends it.
EM_ASYNC_JS(void, taviAwaitDrawn, (), {
    await new Promise((resolve) => {
        const timer = setTimeout(resolve, 100);
        requestAnimationFrame(() => setTimeout(() => { clearTimeout(timer); resolve(); }, 0));
    });
});
// clang-format on

namespace page {

void writeTerminal(std::string_view output) {
    taviWriteTerminal(output.data(), static_cast<int>(output.size()));
}

std::optional<std::string> takeTerminalInput() {
    char* input = taviTakeInput();
    if (input == nullptr) {
        return std::nullopt;
    }
    std::string text(input);
    std::free(input);
    return text;
}

bool hasTerminalInput() {
    return taviHasInput() != 0;
}

void showPicture(const std::uint8_t* rgba, int width, int height) {
    taviShowPicture(rgba, width, height);
}

void hidePicture() {
    taviHidePicture();
}

void showFilmStatus(std::string_view line) {
    taviShowFilmStatus(line.data(), static_cast<int>(line.size()));
}

bool playTone(int hz, int durationMicros) {
    return taviPlayTone(hz, durationMicros) != 0;
}

void programEnded() {
    taviProgramEnded();
}

void awaitDrawn() {
    taviAwaitDrawn();
}

} // namespace page
