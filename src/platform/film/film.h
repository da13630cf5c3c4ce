#pragma once

#include "platform/display/device.h"
#include "platform/film/film_controls.h"
#include "platform/film/film_history.h"
#include "platform/film/film_host.h"
#include "platform/film/film_parts.h"
#include "platform/film/film_player.h"
#include "platform/film/film_view.h"
#include "platform/picture/canvas.h"

#include <functional>
#include <memory>
#include <string_view>

namespace gfx {

// Opens the device that shows a film's picture (which outlives the device);
// nullptr when none opens.
using DeviceOpener = std::function<std::unique_ptr<Device>(const FrameBuffer&)>;

// One film: a graphics mode of 640x480 pixels in the standard 16-colour
// palette over a picture of its own, with its drawing state, the time line
// of its waits and drawing cost, its controls with the history of its
// steps, the device that shows it and its sound. It asks its host, handed
// over when it is made, for the counts, the status and the meaning of keys.
// Films are independent: several can exist and play at once.
//
// Drawing speed: every putPixel and every bar counts as one mark and costs the
// mark time (setMarkCostMicros); lines, text and clearing cost nothing.
class Film {
  public:
    Film(FilmHost& host, DeviceOpener openDevice);
    ~Film();
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    // Enters graphics mode: clears the picture to black, resets colour, fill
    // and text style, opens the device and starts the film's time line.
    void enterGraphicsMode();
    // Leaves graphics mode; the device closes (a window disappears) and the
    // keys it read last go to the host.
    void leaveGraphicsMode();
    bool inGraphicsMode() const { return parts_->device != nullptr; }

    // Drawing, as on a BGI screen (see Canvas).
    void clearScreen();
    void setColour(int colour) { parts_->canvas.setColour(colour); }
    int colour() const { return parts_->canvas.colour(); }
    void line(int x1, int y1, int x2, int y2);
    void putPixel(int x, int y, int colour);
    void setFillStyle(FillPattern pattern, int colour) {
        parts_->canvas.setFillStyle(pattern, colour);
    }
    void bar(int left, int top, int right, int bottom);
    void setTextStyle(Font font, TextDirection direction, int charSize) {
        parts_->canvas.setTextStyle(font, direction, charSize);
    }
    void outTextAt(int x, int y, std::string_view text);
    int textWidth(std::string_view text) { return parts_->canvas.textWidth(text); }
    int textHeight() { return parts_->canvas.textHeight(); }

    // Waits ms milliseconds (0 included) after the drawing cost owed, against
    // the running deadline, and ends a step; outside graphics mode a plain wait.
    void delay(unsigned ms);
    // Ends a step without any wait, at no cost: a held film stops here as at
    // a wait. For the parts of a film that request no waits between steps.
    void markStep();
    // Asks for a tone (see FilmSound); nothing unless sound is on in
    // graphics mode.
    void tone(int hz, int durationMicros);

    // Acts on a command at once or at the film's next step end; outside
    // graphics mode it does nothing.
    void command(FilmCommand command) { player_.command(command); }

    // What the film shows now and how it plays.
    FilmView view() const { return player_.view(); }
    // Whether it stands still in a pause now (rather than playing a step).
    bool holding() const { return player_.holding(); }
    const FrameBuffer& frameBuffer() const { return parts_->picture; }
    int pixel(int x, int y) const { return parts_->picture.at(x, y); }
    // The name of the device showing it; empty outside graphics mode.
    const char* deviceName() const;
    HistoryFootprint historyFootprint() const { return player_.history().footprint(); }

    // What carries over from one film to the next: the speed exponent
    // (slowestSpeed..fastestSpeed), the sound, whether a film key was used,
    // and whether the host's own view is on. Set before entering graphics mode; the keys change
    // them.
    void setSpeed(int exponent);
    void setSoundOn(bool on) { parts_->sound.setOn(on); }
    bool soundOn() const { return parts_->sound.on(); }
    // Whether the host's own view (the teaching view) is shown in place of
    // the picture; the key of FilmCommand::toggleView changes it.
    void setOwnView(bool on) { player_.setOwnView(on); }
    // The time one mark costs to draw, in microseconds; 0 switches it off.
    void setMarkCostMicros(int micros) { parts_->markCostMicros = micros; }
    int markCostMicros() const { return parts_->markCostMicros; }

  private:
    void afterDrawing(bool mark);

    DeviceOpener openDevice_;
    std::unique_ptr<FilmParts> parts_; // a picture is too large for the stack
    FilmPlayer player_;
};

} // namespace gfx
