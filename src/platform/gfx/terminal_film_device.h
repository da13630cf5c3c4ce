#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/present_policy.h"
#include "platform/gfx/sound_link.h"
#include "platform/gfx/terminal_film_presenter.h"
#include "platform/gfx/terminal_film_status_line.h"
#include "platform/gfx/terminal_film_writer.h"

#include <functional>
#include <memory>
#include <optional>

namespace gfx {

// Makes the writer of a film; nullptr when there is no terminal to write to.
using TerminalFilmWriterFactory = std::function<std::unique_ptr<TerminalFilmWriter>()>;

// Graphics mode as a film in the terminal, for when no window can be opened:
// the whole terminal shows the picture in braille cells, presented by the
// present policy like a window; once the status is wanted, the last line
// shows it. Closing blanks the terminal again, for the text screen to be
// redrawn.
class TerminalFilmDevice final : public Device {
  public:
    explicit TerminalFilmDevice(TerminalFilmWriterFactory newWriter)
        : newWriter_(std::move(newWriter)) {}

    const char* name() const override { return "terminal"; }
    bool open(const FrameBuffer& buffer) override;
    void close() override;
    void drawn() override;
    void sleepUntil(std::int64_t deadlineMicros, bool presentFirst) override;
    void showStatus(const FilmStatus& status) override;
    // Through the window process in its mode for sound alone, started at
    // the first tone and ended when the device closes.
    void tone(const ToneRequest& tone) override;

  private:
    TerminalFilmWriterFactory newWriter_;
    std::unique_ptr<TerminalFilmWriter> writer_;
    std::optional<TerminalFilmStatusLine> statusLine_;
    std::optional<TerminalFilmPresenter> presenter_;
    std::optional<PresentPolicy> policy_;
    std::optional<SoundLink> sound_;
};

} // namespace gfx
