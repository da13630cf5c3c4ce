#pragma once

#include <cstdint>
#include <string>

// A record of a film, call by call, so that tests can check a sort's display
// operations and waits in order.
struct FilmEvent {
    enum Kind { open, plotAll, title, erase, draw, swap, delay, close };
    Kind kind = open;
    int first = 0;    // erase/draw: index; swap: i; delay: ms
    int second = 0;   // draw: colour; swap: j
    std::string text; // title
    friend bool operator==(const FilmEvent&, const FilmEvent&) = default;
};

class FilmObserver {
  public:
    virtual ~FilmObserver() = default;
    virtual void onFilmEvent(const FilmEvent& event) = 0;
};

// Installs the observer the display operations report to (nullptr: none)
// and returns the one installed before.
FilmObserver* setFilmObserver(FilmObserver* observer);
