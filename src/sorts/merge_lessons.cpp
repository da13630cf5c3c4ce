#include "sorts/merge_sort.h"

// The steps of the iterative merge sort as its teaching view shows them, in
// the words of its information page. They speak of the bars: a larger a[i]
// is a taller bar (a larger "Betrag"), and the sort puts the bars in
// ascending order from left to right. A run is a stretch of neighbours that
// do not fall; only the copying back from B is a step of the film.

// Variables: l, m, r, i, j, k; the two runs being merged are regions.
const LessonText mergeSortIterativeLesson{
    .lines = {"wiederhole: r := 0", "  solange r < N:", "    l := r+1; m := l",
              "    m := m+1, solange m < N und a[m+1] >= a[m]", "    wenn m < N: r := m+1",
              "      r := r+1, solange r < N und a[r+1] >= a[r]", "      merge(l, m, r)",
              "    sonst: r := m (der letzte Lauf wartet)", "bis l = 1 (ein einziger Lauf)",
              "merge(l, m, r): i := l; j := m+1; k := l", "  solange i <= m und j <= r:",
              "    wenn a[i] <= a[j]: B[k] := a[i]; i := i+1; k := k+1",
              "    sonst: B[k] := a[j]; j := j+1; k := k+1",
              "  den Rest von a[i..m] oder a[j..r] nach B[k..r]",
              "  für k := l bis r: a[k] := B[k]"},
    .variables = {"l", "m", "r", "i", "j", "k"},
    .regions = {{{LessonRole::merging, "erster Lauf a[l..m]"},
                 {LessonRole::partner, "zweiter Lauf a[m+1..r]"}}},
};
