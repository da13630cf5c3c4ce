/*
 * Holds the German texts on the sorts that work by exchanging elements and hands them out as a
 * read-only table, which findPageText searches by page key. An entry is a key, a title and up to
 * twenty lines; lines left off at the end become empty views and appear as blank rows. Line breaks
 * and hyphenation belong to the text, because a line fills one fixed row of 74 columns. Where the
 * Quicksort page commits to a direction it is descending: larger elements end up left of the
 * comparison element.
 */
#include "ui/text_pages.h"

namespace {

// Bubblesort and its optimized variant, Ripplesort, Shakersort and the two
// Quicksorts.
// One page line a source line, as it stands on the screen.
// clang-format off
constexpr PageText pages[] = {
    {InfoPage::bubbleSort,
     "Bubblesort",
     {
         "Bubblesort ist wohl einer der bekanntesten Sortieralgorithmen.",
         "Es werden jeweils zwei benachbarte Elemente miteinander verglichen und,",
         "je nach Sortierrichtung (aufsteigend oder absteigend), vertauscht, wenn",
         "das erste größer bzw. kleiner als das zweite ist.",
         "Das Feld kann dabei von vorne nach hinten oder von hinten nach vorne",
         "durchlaufen werden; das Ergebnis ist in beiden Fällen dasselbe.",
         "Bei jedem Durchlauf werden also das 1. und 2., das 2. und 3., das 3. und",
         "4. Element usw. miteinander verglichen.",
         "Auf diese Weise wandert das kleinste (bzw. größte) Element durch das",
         "ganze Feld bis an dessen Ende, so daß beim nächsten Durchlauf ein Element",
         "weniger untersucht werden muß.",
         "Dies wird so lange wiederholt, bis der zu untersuchende Bereich nur noch",
         "aus einem Element besteht.",
         "",
         "Bei der optimierten Variante gibt es zusätzlich eine Variable, die an-",
         "zeigt, ob beim letzten Durchlauf eine oder mehrere Vertauschungen nötig",
         "waren. Ist das nicht der Fall, dann ist das Feld bereits sortiert, und",
         "das Verfahren muß nicht bis zum Ende weiterlaufen, sondern kann an",
         "dieser Stelle abgebrochen werden",
         // line 20 is blank
     }},
    {InfoPage::rippleSort,
     "Ripplesort",
     {
         "Ripplesort arbeitet ähnlich wie Bubblesort, nur werden hier nicht benach-",
         "barte Elemente miteinander verglichen und gegebenenfalls vertauscht,",
         "sondern es wird ein Element festgehalten und mit allen folgenden Elemen-",
         "ten verglichen. Je nach Sortierrichtung werden die beiden verglichenen",
         "Elemente vertauscht, wenn das eine kleiner bzw. größer als das andere ist.",
         "Verglichen wird nach dem Schema \"1. und 2., 1. und 3., 1. und 4., ...\"",
         "und danach \"2. und 3., 2. und 4., ...\" und so weiter.",
         "Sobald zuletzt das (n-1)-te Element mit dem n-ten verglichen worden ist,",
         "ist das Feld sortiert.",
         // lines 10 to 20 are blank
     }},
    {InfoPage::shakerSort,
     "Shakersort",
     {
         "Bei der Beschreibung vom Bubblesort-Algorithmus haben wir erwähnt, daß",
         "es gleichgültig ist, ob das Feld von vorne nach hinten oder von hinten",
         "nach vorne durchlaufen wird.",
         "Shakersort vereinigt beide Varianten: Das Feld wird abwechselnd von",
         "vorne nach hinten und wieder zurück durchlaufen.",
         "Dabei gelten dieselben Regeln wie beim Bubblesort.",
         "Das Feld wird also wie in einem Cocktailshaker (\"Barmixer\") geschüttelt,",
         "was in der Grafik sehr schön zu sehen ist.",
         // lines 9 to 20 are blank
     }},
    {InfoPage::quickSort,
     "Quicksort",
     {
         "Der Quicksort-Algorithmus läuft nach folgenden Regeln ab:",
         "1) Wähle ein Vergleichselement.",
         "2) Die Datei wird von der rechten Grenze (großer Index) her durchlaufen,",
         "   bis ein Element gefunden ist, das größer oder gleich dem Vergleichs-",
         "   element ist.",
         "3) Dann wird sie von der linken Grenze her durchlaufen, bis ein Element",
         "   gefunden ist, das kleiner oder gleich dem Vergleichselement ist",
         "   (höchstens so lange, bis sich die Zeiger treffen).",
         "4) Die beiden Elemente, auf denen die Zeiger stehen, werden miteinander",
         "   vertauscht.",
         "5) Die Schritte 2) bis 4) werden wiederholt, bis sich die Zeiger treffen.",
         "6) Dann sind alle Elemente links vom linken Zeiger größer als das Ver-",
         "   gleichselement und alle Elemente rechts vom rechten Zeiger kleiner",
         "   als das Vergleichselement.",
         "7) Zuletzt wird das Vergleichselement an seine Stelle getauscht.",
         // lines 16 to 20 are blank
     }},
};
// clang-format on

} // namespace

// Gives a view, not a copy. The table is a constant at namespace scope, so the span and pointers
// to its entries stay valid for the whole program, which findPageText relies on when it returns
// such a pointer. The order of the entries does not matter to that search as long as no key occurs
// twice; with a duplicate, the first entry met would win.
std::span<const PageText> exchangePageTexts() {
    return pages;
}
