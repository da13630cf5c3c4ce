#pragma once

#include "platform/display/film_status.h"
#include "platform/terminal_film/terminal_film_writer.h"

#include <optional>
#include <string>

namespace gfx {

// The colours of the status line: black on light grey, as the text screen's.
inline constexpr std::uint8_t statusForeground = 0;
inline constexpr std::uint8_t statusBackground = 7;

// The status of a film in a terminal line of that many columns: its name and
// the items that fit, joined by " – " (whole items: those that matter least
// are left out), and the keys that fit below it, joined by " · ".
std::u32string terminalStatusText(const FilmStatus& status, int columns);
std::u32string terminalKeysText(const FilmStatus& status, int columns);

// A film writer that gives the terminal's last two lines to the film's status
// from the first status shown that says anything, its name and items above the key help: from
// then on the picture has two lines fewer. A changed status is written at the next flush, with
// the picture's cells (one write to the terminal a frame), and again after every clearing.
class TerminalFilmStatusLine final : public TerminalFilmWriter {
  public:
    explicit TerminalFilmStatusLine(TerminalFilmWriter& terminal) : terminal_(terminal) {}

    // True if the status changed, so that it is due at the next flush.
    bool show(const FilmStatus& status);

    TerminalSize size() override;
    void clear() override;
    void put(int column, int line, const FilmCell& cell) override;
    void flush() override;
    bool flushDue() const override { return statusDue_; }

  private:
    int statusLines(TerminalSize terminal) const;
    void writeStatus();
    void writeLine(int line, const std::u32string& text, int columns);

    TerminalFilmWriter& terminal_;
    std::optional<FilmStatus> status_;
    bool statusDue_ = false;
};

} // namespace gfx
