#include "sorts/exchange_sorts.h"

// The steps of the exchange sorts as their teaching view shows them. They
// speak of the bars: a larger a[i] is a taller bar (a larger "Betrag"), and
// the sorts put the bars in ascending order from left to right.

// Variables: i, j.
const LessonText bubbleSortLesson{
    .lines = {"für i := N abwärts bis 1:", "  für j := 2 bis i:", "    wenn a[j-1] > a[j]:",
              "      vertausche a[j-1] und a[j]", "  a[i] steht an seinem Platz"},
    .variables = {"i", "j"},
};

// Variables: k, j.
const LessonText bubbleSortOptimizedLesson{
    .lines = {"k := 0", "wiederhole:", "  getauscht := nein; k := k+1",
              "  für j := N-1 abwärts bis k:", "    wenn a[j+1] < a[j]:",
              "      vertausche a[j] und a[j+1]; getauscht := ja", "  a[k] steht an seinem Platz",
              "bis nicht getauscht"},
    .variables = {"k", "j"},
};

// Variables: i, j.
const LessonText rippleSortLesson{
    .lines = {"für i := 1 bis N:", "  für j := i+1 bis N:", "    wenn a[i] > a[j]:",
              "      vertausche a[i] und a[j]", "  a[i] steht an seinem Platz"},
    .variables = {"i", "j"},
};

// Variables: k, j.
const LessonText shakerSortLesson{
    .lines = {"k := 0", "wiederhole:", "  getauscht := nein; k := k+1",
              "  für j := N-k abwärts bis k:",
              "    wenn a[j+1] < a[j]: vertausche sie; getauscht := ja",
              "  a[k] steht an seinem Platz",
              "  für j := k+1 bis N-k:", "    wenn a[j+1] < a[j]: vertausche sie; getauscht := ja",
              "  a[N-k+1] steht an seinem Platz", "bis nicht getauscht"},
    .variables = {"k", "j"},
};
