/*
 * Decides from the model's current state and the lesson's text what colour, height and wording the
 * view shows, without drawing anything. For a bar the states are checked in a fixed order and the
 * first match wins. Element indices start at 1 here, and 0 in the state means that a landmark,
 * pair entry or region is not set, so the checks rule it out before comparing.
 */
#include "screen/lesson_look.h"

#include <algorithm>

namespace {
constexpr int none = -1;

// Where a landmark stands now: at the index its variable holds, or where the
// procedure put it; 0: nowhere.
int markIndex(const LessonState& state, const LessonLandmark& mark, std::size_t slot) {
    if (mark.variable >= 0) {
        const auto variable = static_cast<std::size_t>(mark.variable);
        // A variable not yet told puts its landmark nowhere, whatever number its slot holds.
        return state.variableSet[variable] ? state.variables[variable] : 0;
    }
    return state.marks[slot];
}

int markColour(const LessonModel& model, const LessonText& text, int index) {
    // Where two landmarks stand on the same element, the lower slot gives the colour.
    for (std::size_t slot = 0; slot < lessonMarkSlots; ++slot) {
        const LessonLandmark& mark = text.marks[slot];
        if (mark.role != LessonRole::none && index != 0 &&
            markIndex(model.state(), mark, slot) == index) {
            return colourOfRole(mark.role);
        }
    }
    return none;
}

bool isOneOf(const std::array<std::int16_t, 2>& pair, int index) {
    return index != 0 && (pair[0] == index || pair[1] == index);
}
} // namespace

// Several roles share a colour, so the legend's labels must tell them apart. There is no default
// case, so that compilers can warn of a role added without a colour.
int colourOfRole(LessonRole role) {
    switch (role) {
    case LessonRole::pivot:
    case LessonRole::inserted:
    case LessonRole::minimum:
        return 13; // light magenta
    case LessonRole::scan:
        return 11; // light cyan
    case LessonRole::boundary:
        return 1; // blue
    case LessonRole::sifted:
        return 9; // light blue
    case LessonRole::merging:
        return 6; // brown
    case LessonRole::partner:
        return 3; // cyan
    case LessonRole::range:
        return 8; // dark grey
    case LessonRole::none:
        break;
    }
    return lessonColour::bar;
}

int barColour(const LessonModel& model, const LessonText& text, int index) {
    const LessonState& state = model.state();
    if (isOneOf(state.compared, index)) {
        return lessonColour::compared;
    }
    if (isOneOf(state.written, index)) {
        return lessonColour::written;
    }
    if (const int mark = markColour(model, text, index); mark != none) {
        return mark;
    }
    return model.isFinal(index) ? lessonColour::finalPlace : lessonColour::bar;
}

// Works from the colour alone, and whatever is not named here counts as a landmark with rank 2. A
// new role must therefore not take the colour of compared, written, final or plain bars, or it
// would get their rank.
int barColourRank(int colour) {
    if (colour == lessonColour::compared) {
        return 4;
    }
    if (colour == lessonColour::written) {
        return 3;
    }
    if (colour == lessonColour::finalPlace) {
        return 1;
    }
    return colour == lessonColour::bar ? 0 : 2;
}

// Where regions overlap, the lower slot wins. Both ends belong to the region.
int bandColour(const LessonModel& model, const LessonText& text, int index) {
    for (std::size_t slot = 0; slot < lessonRegionSlots; ++slot) {
        const LessonSpan& span = model.state().regions[slot];
        if (text.regions[slot].role != LessonRole::none && span.from != 0 && index >= span.from &&
            index <= span.to) {
            return colourOfRole(text.regions[slot].role);
        }
    }
    return lessonColour::background;
}

// Value 20 gives 460 / 460 = 1, value 250 gives 0.5, and 480 or more gives 0; values under 20 are
// held at 1.
double barHeight(std::int16_t value) {
    // The film's rows 20..459 are the data's values; the row 480 lies below the screen.
    return std::clamp((480.0 - value) / 460.0, 0.0, 1.0);
}

std::vector<LegendEntry> legendOf(const LessonText& text) {
    std::vector<LegendEntry> legend{{lessonColour::compared, "verglichen"},
                                    {lessonColour::written, "geschrieben"},
                                    {lessonColour::finalPlace, "an seinem Platz"}};
    const auto add = [&legend](const LessonLandmark& landmark) {
        // An empty label keeps a landmark out of the legend while its colour still shows on the
        // bars. The label is read as a C string, so it must not be null once a role is set.
        if (landmark.role != LessonRole::none && *landmark.label != '\0') {
            legend.push_back({colourOfRole(landmark.role), landmark.label});
        }
    };
    std::for_each(text.marks.begin(), text.marks.end(), add);
    std::for_each(text.regions.begin(), text.regions.end(), add);
    return legend;
}

std::string variablesLine(const LessonModel& model, const LessonText& text) {
    std::string line;
    for (std::size_t slot = 0; slot < lessonVariableSlots; ++slot) {
        // Skips slots the lesson does not name and those the sort has not told yet, so the line
        // grows as the sort proceeds.
        if (text.variables[slot] == nullptr || !model.state().variableSet[slot]) {
            continue;
        }
        line += line.empty() ? "" : "   ";
        line += std::string(text.variables[slot]) + " = " +
                std::to_string(model.state().variables[slot]);
    }
    return line;
}
