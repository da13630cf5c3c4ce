/*
 * Holds the German texts on the sorts that select or insert elements and hands them out as a
 * static table searched by page key. The Heapsort page describes a heap with the smallest element
 * at the root; as the root is swapped to the end each time, the field comes out in descending
 * order. The Shellsort page quotes the step rule h := 3 * h + 1, which yields 1, 4, 13, 40, 121:
 * for 100 elements it starts at 40, because 121 exceeds the count. These statements are prose, so
 * a change to a sort does not reach them.
 */
#include "ui/text_pages.h"

namespace {

// The two Heapsorts, Insertionsort, Selectionsort and Shellsort.
// One page line a source line, as it stands on the screen.
// clang-format off
constexpr PageText pages[] = {
    {InfoPage::heapSort,
     "Heapsort",
     {
         "Heapsort benutzt zum Sortieren die Datenstruktur Heap.",
         "Der Heap wird im Feld aufgebaut, und zwar mit der Heapbedingung: \"Der",
         "Vater (Index k) ist kleiner als die Söhne (Index 2k und 2k+1).\"",
         "Danach wird immer wieder die Wurzel (Index 1) abgenommen, indem sie mit",
         "dem Element am Ende des Heaps vertauscht wird, und der um ein Element",
         "kleinere Heap wird wieder so korrigiert, daß die Heapbedingung gilt.",
         "Diese Korrektur kann auf 2 Arten geschehen:",
         "top-down:",
         "Das Element, das jetzt an der Wurzel steht, läßt man durch den Heap nach",
         "unten \"versickern\".",
         "bottom-up:",
         "Zuerst geht man entlang der jeweils kleineren Söhne bis zu einem Blatt",
         "hinunter und sucht dann von dort aus nach oben die Stelle des Elements.",
         "Das ist günstiger, denn der Abstieg kostet nur so viele Vergleiche, wie",
         "der Heap tief ist, und keine Operationen. Da die meisten Elemente im",
         "unteren Teil des Heaps liegen, findet das Element seine Stelle meist",
         "auch dort, und der Aufstieg kostet nur so viele Vergleiche und Opera-",
         "tionen, wie der Weg lang ist.",
         // lines 19 to 20 are blank
     }},
    {InfoPage::insertionSort,
     "Insertionsort",
     {
         "Insertionsort ist ein recht einfacher Sortieralgorithmus.",
         "Das Verfahren geht davon aus, daß der vordere Teil des Feldes bereits",
         "sortiert ist; bei einem völlig unsortierten Feld ist das nur das erste",
         "Element. Nun wird jeweils das erste Element des unsortierten Teils ge-",
         "nommen und an der richtigen Stelle in den sortierten Teil eingefügt.",
         "Der Vorgang endet, wenn das letzte Element eingefügt worden ist; das",
         "Feld ist dann vollständig sortiert.",
         // lines 8 to 20 are blank
     }},
    {InfoPage::selectionSort,
     "Selectionsort",
     {
         "Selectionsort ist ein relativ einfacher Sortieralgorithmus.",
         "Wie beim Insertionsort wird der vordere Teil des Feldes als bereits",
         "sortiert angesehen.",
         "Zuerst wird das kleinste (bzw. je nach Sortierrichtung das größte)",
         "Element des Feldes gesucht und an den Anfang gestellt. Danach wird im",
         "Rest des Feldes wieder das kleinste bzw. größte Element gesucht und an",
         "den sortierten Teil angehängt.",
         "Besteht der Rest nur noch aus einem Element, so ist das Feld sortiert,",
         "und der Algorithmus endet.",
         // lines 10 to 20 are blank
     }},
    {InfoPage::shellSort,
     "Shellsort",
     {
         "Shellsort ist eine einfache Erweiterung von Insertion Sort, bei dem eine",
         "höhere Geschwindigkeit dadurch erreicht wird, daß Vertauschungen von",
         "Elementen erlaubt werden, die weit voneinander entfernt sind.",
         "Die Idee besteht darin, die Datei so umzuordnen, daß man eine sortierte",
         "Datei erhält, wenn man jedes h-te Element nimmt, ganz gleich, mit wel-",
         "chem Element man beginnt. Eine solche Datei wird als h-sortiert be-",
         "zeichnet. Mit anderen Worten: Eine h-sortierte Datei besteht aus h",
         "voneinander unabhängigen sortierten Dateien, die ineinander verschach-",
         "telt sind. Durch h-Sortieren für große h werden Elemente über größere",
         "Entfernungen bewegt, was das h-Sortieren für kleinere Werte von h er-",
         "leichtert.",
         "Wendet man dieses Verfahren auf eine beliebige Folge von Werten für h",
         "an, die mit 1 endet, so erhält man eine sortierte Datei. Genau das ist",
         "Shellsort.",
         "In dieser Implementierung werden die Abstände \"..., 13, 4, 1\" benutzt.",
         "Begonnen wird mit der größtmöglichen Einteilung \"h:=3*h+1\", bei der h",
         "nicht größer als die Anzahl der zu sortierenden Elemente ist.",
         // lines 18 to 20 are blank
     }},
};
// clang-format on

} // namespace

// The returned span only borrows the table, which lives as long as the program, so callers need
// not copy an entry to keep using it. An unknown key is no matter for this function: the search
// simply runs through the entries and goes on to the next family.
std::span<const PageText> selectionInsertionPageTexts() {
    // Entries differ in how many lines they give, from 7 for Insertionsort to 18 for Heapsort, yet
    // each has an array of twenty views. Those not given are value-initialized to empty, so the
    // copying loop can run over the full array and clear the unused rows. Umlauts take two bytes
    // in UTF-8 but one column, so the width of a line has to be counted in characters, not bytes.
    return pages;
}
