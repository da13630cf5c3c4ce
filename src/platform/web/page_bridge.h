#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the program asks of the page's script (web/page.js), which connects
// the terminal emulator, the canvas, the keys and the audio; nothing more.
namespace page {

// Writes output into the page's terminal emulator.
void writeTerminal(std::string_view output);
// The next input the terminal reported (one key, paste or mouse report), if any.
std::optional<std::string> takeTerminalInput();
// Whether the terminal reported input that was not taken yet.
bool hasTerminalInput();
// Shows a 640x480 picture of RGBA pixels on the canvas.
void showPicture(const std::uint8_t* rgba, int width, int height);
// Hides the canvas and shows the terminal alone.
void hidePicture();
// Shows the film's status in one line below the canvas (empty: none).
void showFilmStatus(std::string_view line);
// Plays a tone through the browser's audio; false when the audio is blocked.
bool playTone(int hz, int durationMicros);
// The program has ended: the page says so.
void programEnded();

// Returns once the browser has drawn the page (its next animation frame, or
// a tenth of a second in a tab the browser does not draw).
void awaitDrawn();

} // namespace page
