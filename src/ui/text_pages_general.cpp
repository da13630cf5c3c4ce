/*
 * Holds the single introductory page and hands it out in the same form as the algorithm families,
 * so that the page search needs no special case for it. The numbers in the prose, such as the
 * limit of 600 for graphics, are plain text and do not follow the program's constants.
 */
#include "ui/text_pages.h"

namespace {

// The general page fills all twenty lines.
// One page line a source line, as it stands on the screen.
// clang-format off
constexpr PageText pages[] = {
    {InfoPage::general,
     "Allgemeines zu TAVI_TM",
     {
         "TAVI_TM ist ein Programm zur Visualisierung und zum Vergleichen von",
         "Sortieralgorithmen, die alle auf dieselben Testdaten angewendet werden.",
         "Das Programm entstand im Rahmen einer Lehrveranstaltung als Übungsauf-",
         "gabe; geschrieben wurde es vom TAVI-Team (siehe \"Autoreninfo\").",
         "Ziel ist es, verschiedene Sortieralgorithmen an einer Menge von Punkten",
         "auf dem Bildschirm grafisch darzustellen und dabei die Vergleiche und die",
         "Operationen zu zählen. Da sich eine Menge von mehr als 600 Punkten nicht",
         "mehr gut darstellen läßt, gibt es oberhalb von 600 keine Grafikausgabe.",
         "Dafür wird dort die benötigte Zeit gemessen. Diese wäre wiederum bei",
         "kleinen Mengen (unter 600) nicht aussagekräftig: Erstens braucht die",
         "Grafik viel Zeit und würde das Ergebnis verfälschen, und zweitens ließe",
         "sich bei den schnellen Algorithmen kein Zeitunterschied feststellen.",
         "So lassen sich die Verfahren in ihrer Effizienz gut miteinander verglei-",
         "chen, und, was noch sehenswerter ist, jeder Algorithmus erzeugt auf dem",
         "Grafikbildschirm seinen eigenen \"Film\".",
         "Noch ein Wort zur Bedienung: Das Programm ist so aufgebaut, daß man mit",
         "den Tasten Tab, Enter und Esc sowie mit den Cursortasten immer zum Ziel",
         "kommt; andere Tasten braucht man sich nicht zu merken.",
         "Beim Sortieren von 2500 oder 5000 Elementen sollte man Geduld haben, wenn",
         "sich auf dem Bildschirm einmal 2 Minuten lang nichts bewegt.",
     }},
};
// clang-format on

} // namespace

// With all twenty lines in use, an added line has to replace or shorten another: a twenty-first
// initializer does not fit the array and fails to compile.
std::span<const PageText> generalPageTexts() {
    // A table of one entry converts to a span of length 1.
    return pages;
}
