#include "sorts/insertion_selection_shell.h"

// The steps of straight insertion, straight selection and Shell sort as
// their teaching view shows them, in the words of their information pages.
// They speak of the bars: a larger a[i] is a taller bar (a larger "Betrag"),
// and the sorts put the bars in ascending order from left to right. The
// value being inserted is held apart in x; where it is compared, its
// partner is a[j-1] (a[j-h]).

// Variables: i, j; the part x goes into is a region.
const LessonText insertionSortLesson{
    .lines = {"für i := 2 bis N:", "  x := a[i]; j := i",
              "  solange a[j-1] > x (der Wächter a[0] hält an):", "    a[j] := a[j-1]; j := j-1",
              "  a[j] := x"},
    .variables = {"i", "j"},
    .regions = {{{LessonRole::range, "x kommt in a[1..i]"}}},
};

// Variables: i, j, m; the least bar found so far follows m.
const LessonText selectionSortLesson{
    .lines = {"für i := 1 bis N-1:", "  m := i",
              "  für j := i+1 bis N:", "    wenn a[j] < a[m]: m := j",
              "  vertausche a[i] und a[m]; a[i] steht an seinem Platz"},
    .variables = {"i", "j", "m"},
    .marks = {{{LessonRole::minimum, "kleinster bisher (m)", 2}}},
};

// Variables: the gap h, i, j.
const LessonText shellSortLesson{
    .lines = {"h := 1; wiederhole h := 3h+1, bis h > N", "wiederhole: h := h div 3",
              "  für i := h+1 bis N:", "    x := a[i]; j := i",
              "    solange a[j-h] > x:", "      a[j] := a[j-h]; j := j-h; a[j] := x",
              "      wenn j <= h: a[j] := x noch einmal; Ende", "bis h = 1"},
    .variables = {"h", "i", "j"},
};
