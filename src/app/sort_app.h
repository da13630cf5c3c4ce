#pragma once

#include "app/film_stage.h"
#include "platform/tui/application.h"

#include <cstdint>
#include <optional>

// The application object: title line, desktop and status line on the text
// platform; the program's work happens in mainLoop.
class SortApp : public Application {
  public:
    // The films of its runs play on the stage (by default headless); their
    // random data come from the seed if one is given (else the time of day).
    explicit SortApp(Backend& backend, FilmStage stage = {},
                     std::optional<std::uint32_t> seed = std::nullopt);

    // Shows the main dialog again and again and acts on how it ended, until
    // "~E~nde", Esc or the close icon.
    void mainLoop();

  protected:
    MenuBar* initMenuBar(const Rect& bounds) override;
    StatusLine* initStatusLine(const Rect& bounds) override;

  private:
    FilmStage stage_;
    std::optional<std::uint32_t> seed_;
};
