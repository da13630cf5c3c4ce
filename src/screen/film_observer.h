#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// Installs the observer the display operations report to (nullptr: none).
void setFilmObserver(FilmObserver* observer);

// Records every film event while it lives.
class FilmRecorder final : public FilmObserver {
  public:
    FilmRecorder() { setFilmObserver(this); }
    ~FilmRecorder() override { setFilmObserver(nullptr); }
    FilmRecorder(const FilmRecorder&) = delete;
    FilmRecorder& operator=(const FilmRecorder&) = delete;

    void onFilmEvent(const FilmEvent& event) override { events.push_back(event); }

    std::vector<FilmEvent> events;
};
