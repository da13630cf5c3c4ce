#pragma once

#include "platform/display/device.h"
#include "platform/display/present_policy.h"
#include "platform/display/tone_output.h"
#include "platform/terminal_film/terminal_film_presenter.h"
#include "platform/terminal_film/terminal_film_status_line.h"
#include "platform/terminal_film/terminal_film_writer.h"
#include "platform/terminal_film/terminal_view_presenter.h"

#include <functional>
#include <memory>
#include <optional>

namespace gfx {

// Makes the writer of a film; nullptr when there is no terminal to write to.
using TerminalFilmWriterFactory = std::function<std::unique_ptr<TerminalFilmWriter>()>;

// Graphics mode as a film in the terminal, for when no window can be opened:
// the whole terminal shows the picture in braille cells, presented by the
// present policy like a window, above the film's status in the last two
// lines. In place of the picture it can show a view drawn as the
// terminal's cells, which takes the whole terminal. Closing blanks the
// terminal again, for the text screen to be redrawn.
class TerminalFilmDevice final : public Device {
  public:
    // sound: where its tones go (none: silent).
    explicit TerminalFilmDevice(TerminalFilmWriterFactory newWriter,
                                std::unique_ptr<ToneOutput> sound = nullptr)
        : newWriter_(std::move(newWriter)), sound_(std::move(sound)) {}

    const char* name() const override { return "terminal"; }
    bool open(const FrameBuffer& buffer) override;
    void close() override;
    void drawn() override;
    DeviceInput sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                           int hostInputFd) override;
    void showStatus(const FilmStatus& status) override;
    // Takes the last line of the terminal, and the picture the lines above.
    void showNote(const std::string& note) override;
    void tone(const ToneRequest& tone) override;
    SoundFault soundFault() const override;
    // The cells of the whole terminal.
    std::optional<ViewSurface> viewSurface() override;
    void showView(const CellGrid& view) override;
    void showFilm() override;

  private:
    TerminalFilmWriterFactory newWriter_;
    std::unique_ptr<TerminalFilmWriter> writer_;
    std::optional<TerminalFilmStatusLine> statusLine_;
    std::optional<TerminalFilmPresenter> presenter_;
    std::optional<TerminalViewPresenter> viewPresenter_;
    bool showingView_ = false;
    const FrameBuffer* picture_ = nullptr;
    std::optional<PresentPolicy> policy_;
    std::unique_ptr<ToneOutput> sound_;
};

} // namespace gfx
