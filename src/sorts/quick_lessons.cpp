#include "sorts/quick_sorts.h"

// The steps of the quick sorts as their teaching view shows them, in the
// words of their information page. They speak of the bars: a larger a[i] is
// a taller bar (a larger "Betrag"), and the sorts put the bars in ascending
// order from left to right. Both share the partition, lines 3 to 9.

// Variables: l, r, i, j; the scans follow i and j.
const LessonText quickSortRecursiveLesson{
    .lines = {"quicksort(l, r):", "  wenn r > l:", "    v := a[r] (Pivot); i := l-1; j := r",
              "    wiederhole", "      j := j-1, solange a[j] > v",
              "      i := i+1, solange a[i] < v", "      vertausche a[i] und a[j]",
              "    bis j <= i", "    letzten Tausch zurück; Pivot nach a[i]",
              "    quicksort(l, i-1)", "    quicksort(i+1, r)"},
    .variables = {"l", "r", "i", "j"},
    .marks = {{{LessonRole::pivot, "Pivot"},
               {LessonRole::scan, "Suchzeiger i, j", 2},
               {LessonRole::scan, "", 3}}},
    .regions = {{{LessonRole::range, "Bereich l..r"}}},
};

// Variables: l, r, i, j; the scans follow i and j.
const LessonText quickSortIterativeLesson{
    .lines = {"(1, N) auf den Stapel; l := 1; r := N", "solange der Stapel nicht leer ist:",
              "  wenn r > l: v := a[r] (Pivot); i := l-1; j := r", "    wiederhole",
              "      j := j-1, solange a[j] > v", "      i := i+1, solange a[i] < v",
              "      vertausche a[i] und a[j]", "    bis j <= i",
              "    letzten Tausch zurück; Pivot nach a[i]",
              "    größeren Teil auf den Stapel, im kleineren weiter",
              "  sonst: (l, r) vom Stapel nehmen"},
    .variables = {"l", "r", "i", "j"},
    .marks = {{{LessonRole::pivot, "Pivot"},
               {LessonRole::scan, "Suchzeiger i, j", 2},
               {LessonRole::scan, "", 3}}},
    .regions = {{{LessonRole::range, "Bereich l..r"}}},
};
