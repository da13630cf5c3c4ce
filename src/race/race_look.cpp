/*
 * Builds the texts of a race's view from the recorded steps and the timeline's places, for the
 * cells and the picture alike. Nothing is kept between calls.
 */
#include "race/race_look.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <numeric>

std::string paneTitle(const PaneRecording& pane, int place) {
    const std::string name = pane.entry().label;
    return place > 0 ? std::to_string(place) + ". " + name : name;
}

std::string paneCounts(const RaceStep& step, int columns) {
    const std::string comparisons = std::to_string(step.comparisons);
    const std::string operations = std::to_string(step.operations);
    const std::string full = "Vergleiche " + comparisons + " · Operationen " + operations;
    // Measured in characters, since the dot takes two bytes in UTF-8. The short form is returned
    // whatever its length; the drawing code limits it to the pane.
    if (static_cast<int>(decodeUtf8(full).size()) <= columns) {
        return full;
    }
    return "V " + comparisons + " · O " + operations;
}

std::vector<std::string> rankingLines(const Race& race) {
    const RaceTimeline& timeline = race.timeline();
    // Places are read at the newest tick, so the race should have finished: a pane still running
    // has place 0 and would sort to the front.
    const std::size_t last = timeline.tickCount() - 1;
    std::vector<std::size_t> order(race.paneCount());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so panes that share a place stay in the order in which they were entered.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return timeline.placeAt(a, last) < timeline.placeAt(b, last);
    });
    std::vector<std::string> lines;
    for (const std::size_t pane : order) {
        const RaceStep& final = race.pane(pane).steps().back();
        lines.push_back(paneTitle(race.pane(pane), timeline.placeAt(pane, last)) + ": Vergleiche " +
                        std::to_string(final.comparisons) + ", Operationen " +
                        std::to_string(final.operations));
    }
    return lines;
}
