/*
 * Connects a race to the film that plays it: key presses become film commands, and the film's view
 * becomes a picture in pixels or cells. Keys are offered to the race first, and what it does not
 * take goes through routeFilmInput, so both kinds of command end up in one list. The status call
 * stores whether the film is paused, and input reads that later to release a held race when its
 * end key comes.
 */
#include "app/race_host.h"

#include "app/film_input.h"
#include "app/film_keys.h"
#include "app/race_status_text.h"
#include "race/race_cells.h"
#include "race/race_picture.h"

#include <algorithm>

namespace {

bool isKey(const Event& event, char32_t lower) {
    // The capital is computed by the distance between U'a' and U'A', so lower must be a letter
    // from a to z.
    return event.kind == EventKind::keyDown && event.key == Key::printable && !event.alt &&
           (event.character == lower || event.character == lower - U'a' + U'A');
}

bool endsTheRace(const Event& event) {
    return event.kind == EventKind::keyDown && !event.alt &&
           (event.key == Key::enter || event.key == Key::escape ||
            (event.key == Key::printable && event.character == U' '));
}

bool isEscape(const Event& event) {
    return event.kind == EventKind::keyDown && !event.alt && event.key == Key::escape;
}

} // namespace

std::uint64_t RaceHost::viewState() const {
    // Packs pane and pace into one number that changes when either does, as long as the pace fits
    // into eight bits. The + 1 turns "no pane" (-1) into 0: pane 2 with pace value 1 gives 3 << 8
    // | 1 = 769.
    const auto pace = static_cast<std::uint64_t>(race_.timeline().pace());
    return static_cast<std::uint64_t>(chosenPane_ + 1) << 8 | pace;
}

gfx::FilmStatus RaceHost::status(const gfx::FilmView& view) {
    paused_ = view.paused;
    return raceStatusText(race_, view);
}

std::vector<gfx::FilmCommand> RaceHost::input(std::span<const gfx::KeyPress> deviceKeys) {
    const std::vector<Event> events = filmKeyEvents(deviceKeys, stage_.pollTerminal);
    std::vector<Event> others;
    std::vector<gfx::FilmCommand> commands;
    for (const Event& event : events) {
        // On a stage with escapeEnds, Esc ends the film at once, even while panes are still
        // sorting. The other end keys wait for the finish in takeRaceKey.
        if (stage_.escapeEnds && !ended_ && isEscape(event)) {
            ended_ = true;
            commands.push_back(gfx::FilmCommand::end);
        } else if (!takeRaceKey(event)) {
            others.push_back(event);
        } else if (ended_ && paused_) {
            commands.push_back(gfx::FilmCommand::pauseResume); // a held race ends too
            // Cleared without waiting for the next status call; otherwise another race key in the
            // same batch would send pauseResume again and could pause the film anew.
            paused_ = false;
        }
    }
    for (const gfx::FilmCommand command : routeFilmInput(app_, others)) {
        if (command != gfx::FilmCommand::toggleSound && command != gfx::FilmCommand::toggleView) {
            commands.push_back(command);
        }
    }
    return commands;
}

bool RaceHost::takeRaceKey(const Event& event) {
    // Once ended_ is set, a further Enter, Space or Esc is no longer used up here and goes on to
    // routeFilmInput.
    if (race_.timeline().finished() && !ended_ && endsTheRace(event)) {
        ended_ = true;
        return true;
    }
    if (isKey(event, U'l')) {
        const int panes = static_cast<int>(race_.paneCount());
        // With three panes the choice runs -1, 0, 1, 2 and back to -1.
        chosenPane_ = chosenPane_ + 1 < panes ? chosenPane_ + 1 : -1;
        return true;
    }
    if (isKey(event, U'z')) {
        race_.timeline().setPace(race_.timeline().pace() == RacePace::counts ? RacePace::film
                                                                             : RacePace::counts);
        return true;
    }
    return false;
}

bool RaceHost::drawView(const gfx::FilmView& view, gfx::FrameBuffer& pixels) {
    drawRacePicture(race_, static_cast<std::size_t>(view.mark),
                    {raceStatusText(race_, view), chosenPane_}, pixels);
    return true;
}

bool RaceHost::drawView(const gfx::FilmView& view, gfx::CellGrid& cells) {
    drawRaceCells(race_, static_cast<std::size_t>(view.mark),
                  {raceStatusText(race_, view), chosenPane_}, cells);
    return true;
}
