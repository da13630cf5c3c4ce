#pragma once

#include "app/film_stage.h"
#include "platform/tui/application.h"

// The application object: title line, desktop and status line on the text
// platform; the program's work happens in mainLoop.
class SortApp : public Application {
  public:
    // The films of its runs play on the stage (by default headless).
    explicit SortApp(Backend& backend, FilmStage stage = {});

    // Shows the main dialog again and again and acts on how it ended, until
    // "~E~nde", Esc or the close icon.
    void mainLoop();

  protected:
    MenuBar* initMenuBar(const Rect& bounds) override;
    StatusLine* initStatusLine(const Rect& bounds) override;

  private:
    FilmStage stage_;
};
