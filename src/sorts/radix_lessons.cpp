#include "sorts/radix_sorts.h"

// The steps of the two radix sorts as their teaching view shows them, in the
// words of their information pages. They look at the bits of w, the value an
// element is stored as: the bar's height turned over (a taller bar has a
// smaller w), so that putting a 1 before a 0 in every bit puts the bars in
// ascending order from left to right.

// Variables: l, r, b, i, j; the scans follow i and j, the range is a region.
const LessonText radixExchangeSortLesson{
    .lines = {"w: der gespeicherte Wert, je höher der Balken, desto kleiner",
              "zerlege(l, r, b): wenn r > l:", "  i := l-1; j := r+1", "  wiederhole",
              "    i := i+1, solange i < j und Bit b von w(a[i]) = 1",
              "    j := j-1, solange i < j und Bit b von w(a[j]) = 0",
              "    wenn i <= N: vertausche a[i] und a[j]", "  bis j <= i",
              "  wenn i <= N: letzten Tausch zurück",
              "  wenn b > 0: zerlege(l, i-1, b-1); zerlege(i, r, b-1)", "zerlege(1, N, 9)"},
    .variables = {"l", "r", "b", "i", "j"},
    .marks = {{{LessonRole::scan, "Zeiger i, j", 3}, {LessonRole::scan, "", 4}}},
    .regions = {{{LessonRole::range, "Bereich l..r"}}},
};

// Variables: b, i; where the elements with and without the bit go are regions.
const LessonText straightRadixSortLesson{
    .lines = {"w: der gespeicherte Wert, je höher der Balken, desto kleiner",
              "für b := 0 bis 8 (Bit 0 zuerst):",
              "  e := Anzahl der a[i] mit Bit b von w(a[i]) = 1; z := N",
              "  für i := N abwärts bis 1:",
              "    wenn Bit b von w(a[i]) = 1: B[e] := a[i]; e := e-1",
              "    sonst: B[z] := a[i]; z := z-1", "  für i := 1 bis N: a[i] := B[i]"},
    .variables = {"b", "i"},
    .regions = {{{LessonRole::range, "Bit b von w = 1"}, {LessonRole::partner, "Bit b von w = 0"}}},
};
