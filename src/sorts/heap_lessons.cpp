#include "sorts/heap_sorts.h"

// The steps of the two heap sorts as their teaching view shows them, in the
// words of their information page. They speak of the bars: a larger a[i] is
// a taller bar (a larger "Betrag"), so that every father in the heap is at
// least as tall as his sons, the root the tallest, and the sorts put the bars
// in ascending order from left to right. The value that sinks or climbs is
// held apart in v.

namespace {
// Lines 1 to 7 of both: the sinking of a[k] into the heap a[1..n], and the
// building of the heap.
constexpr const char* sinkLine = "versickere(k, n): v := a[k]";
constexpr const char* sinkLoopLine = "  solange k <= n div 2:";
constexpr const char* tallerSonLine = "    j := 2k; wenn j < n und a[j+1] > a[j]: j := j+1";
constexpr const char* sinkEndLine = "    wenn v >= a[j]: Ende der Schleife";
constexpr const char* sonUpLine = "    a[k] := a[j]; k := j";
constexpr const char* placeLine = "  a[k] := v";
constexpr const char* buildLine = "für k := N div 2 abwärts bis 1: versickere(k, N)";

constexpr LessonLandmark nodeOfV{LessonRole::sifted, "Knoten von v"};
constexpr LessonLandmark heap{LessonRole::boundary, "Heap (Vater >= Söhne)"};
} // namespace

// Variables: n, k, j; the node v stands at is a landmark, the heap a region.
const LessonText heapSortTopDownLesson{
    .lines = {sinkLine, sinkLoopLine, tallerSonLine, sinkEndLine, sonUpLine, placeLine, buildLine,
              "n := N; wiederhole:", "  vertausche a[1] und a[n]; a[n] steht an seinem Platz",
              "  n := n-1; versickere(1, n)", "bis n = 1"},
    .variables = {"n", "k", "j"},
    .marks = {{nodeOfV}},
    .regions = {{heap}},
};

// Variables: n, k, j; the node v stands at is a landmark, the heap a region.
const LessonText heapSortBottomUpLesson{
    .lines = {sinkLine, sinkLoopLine, tallerSonLine, sinkEndLine, sonUpLine, placeLine, buildLine,
              "n := N; wiederhole:", "  v := a[n]; a[n] := a[1] (an seinem Platz); n := n-1",
              "  k := 1; solange k <= n div 2:",
              "    k := 2k; wenn k < n und a[k+1] > a[k]: k := k+1", "    a[k div 2] := a[k]",
              "  solange a[k div 2] < v: a[k] := a[k div 2]; k := k div 2", "  a[k] := v",
              "bis n = 1"},
    .variables = {"n", "k", "j"},
    .marks = {{nodeOfV}},
    .regions = {{heap}},
};
