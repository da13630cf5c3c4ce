/*
 * Holds the German texts on merging and on the two radix methods and hands them out as a static
 * table searched by page key. The radix pages explain opposite directions through the key bits:
 * Radix-Exchange-Sort splits from the leading bit downwards and recurses into the parts,
 * Straight-Radix-Sort passes over the whole file from the last bit upwards. The exchange variant
 * is described for descending order, so keys with a leading 1 go to the left part.
 */
#include "ui/text_pages.h"

namespace {

// Mergesort, Radix-Exchange-Sort and Straight-Radix-Sort.
// One page line a source line, as it stands on the screen.
// clang-format off
constexpr PageText pages[] = {
    {InfoPage::mergeSort,
     "Mergesort",
     {
         "Ein Feld A von Schlüsseln wird sortiert, indem sortierte Teilfelder",
         "zu immer längeren sortierten Teilfeldern verschmolzen werden.",
         "Dazu wird das Feld zunächst in möglichst lange sortierte Teilfelder aus",
         "benachbarten Schlüsseln zerlegt. Dann werden immer wieder benachbarte",
         "Teilfelder verschmolzen, bis ein einziges sortiertes Feld entsteht.",
         "Zwei Teilfelder, die in A nebeneinander stehen, werden durch die Proze-",
         "dur \"merge\" verschmolzen.",
         "Sie benutzt ein zusätzliches Feld B, das zunächst das Ergebnis aufnimmt;",
         "danach wird das Ergebnis von B nach A zurückkopiert.",
         // lines 10 to 20 are blank
     }},
    {InfoPage::radixExchangeSort,
     "Radix-Exchange-Sort",
     {
         "Das gegebene, nach absteigenden Binärschlüsseln zu sortierende Feld wird",
         "anhand des führenden Bits der Schlüssel in zwei Teile zerlegt: Alle",
         "Elemente, deren Schlüssel eine führende 1 hat, kommen in den linken",
         "Teil, alle Elemente, deren Schlüssel eine führende 0 hat, in den rech-",
         "ten Teil. Die Teile werden rekursiv auf die gleiche Weise sortiert,",
         "wobei nun das zweite Bit von links die Rolle des führenden Bits über-",
         "nimmt. Das Zerlegen eines Bereichs nach einer Bitposition geschieht",
         "ähnlich wie beim Quicksort: Zwei Zeiger laufen vom linken und vom",
         "rechten Ende des Bereichs aufeinander zu. Immer wenn der linke Zeiger",
         "auf ein Element trifft, das an der entscheidenden Bitposition eine 0",
         "hat, und der rechte Zeiger auf ein Element, das an dieser Stelle eine 1",
         "hat, werden die beiden Elemente miteinander vertauscht. Dann laufen",
         "beide Zeiger weiter. Die Zerlegung ist beendet, sobald sich die Zeiger",
         "gekreuzt haben.",
         // lines 15 to 20 are blank
     }},
    {InfoPage::straightRadixSort,
     "Straight-Radix-Sort",
     {
         "Bei diesem digitalen Sortierverfahren werden die Bits der binären Sortier-",
         "schlüssel von rechts nach links betrachtet.",
         "Jede Zerlegung gleicht dem Sortieren einer Datei mit nur zwei verschie-",
         "denen Werten. Dafür ist das Sortieren mit einem \"Verteilungszähler\"",
         "ideal geeignet. Straight-Radix-Sort ist deshalb kaum mehr als eine",
         "Verallgemeinerung des Sortierens mit einem Verteilungszähler auf alle",
         "Bitpositionen der Schlüssel.",
         "Die Idee besteht darin, für jeden Wert die Anzahl der Schlüssel mit",
         "diesem Wert zu zählen und die Zählerstände dann zu benutzen, um die",
         "Datensätze bei einem zweiten Durchlauf durch die Datei an ihre rich-",
         "tigen Positionen zu bringen.",
         // lines 12 to 20 are blank
     }},
};
// clang-format on

} // namespace

// Shares the signature of the other family functions, which lets findPageText keep all four spans
// in one array. The anonymous namespace makes this table local, so the other text tables can also
// be named pages without a clash.
std::span<const PageText> mergeRadixPageTexts() {
    return pages;
}
