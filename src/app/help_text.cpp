/*
 * Builds the German texts around the option list of --help as plain strings. helpDescription
 * yields the part before the options; helpFooter joins the film keys, the algorithm and degree
 * lists, the report and column explanations, examples and exit status. Running prose goes through
 * wrapText at 78 columns, while lists and examples with their own line breaks and indents bypass
 * it, because wrapText would fold them into one paragraph. The names in the two lists come from
 * the catalogue tables, so the lists follow those.
 */
#include "app/help_text.h"

#include "app/number_words.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "platform/text/utf8.h"
#include "report/measurement_series.h"
#include "report/report_pictures.h"

#include <sstream>

namespace {

// Right-aligns numbers up to 99 and pads the line to width, so that a second column can follow.
// With width 34, number 3 and "Bubble Sort" take 5 + 11 = 16 columns and get 18 blanks. The width
// comes from textWidth and not size(), as an umlaut takes two bytes in UTF-8. A longer line, or
// width 0, gets no blanks.
std::string numbered(int number, const std::string& name, int width) {
    std::string line = (number < 10 ? "   " : "  ") + std::to_string(number) + " " + name;
    return line + std::string(static_cast<std::size_t>(std::max(0, width - textWidth(line))), ' ');
}

std::string algorithmList() {
    std::string text = wrapText("Algorithmen (--algorithms); bei den Namen zählen Groß- und "
                                "Kleinschreibung, Leer- und Satzzeichen nicht, es geht also "
                                "auch heap-sort-top-down:",
                                78) +
                       "\n";
    // Rounds up, so that with an odd count the left column holds the extra entry: 15 algorithms
    // give 8 rows.
    constexpr int rows = (algorithmCount + 1) / 2;
    for (int r = 0; r < rows; ++r) {
        text += numbered(r + 1, algorithmCatalogue[r].label, 34);
        // The right column continues the numbering of the left one: with 8 rows, the first row
        // pairs number 1 with number 9. The last row has no partner when the count is odd.
        if (r + rows < algorithmCount) {
            text += numbered(r + rows + 1, algorithmCatalogue[r + rows].label, 0);
        }
        text += '\n';
    }
    return text;
}

std::string degreeList() {
    std::string text = "Sortiergrade (--degrees) und die Namen ihrer Bilder (--plots):\n";
    for (std::size_t d = 0; d < degreeNames.size(); ++d) {
        // The shown number counts from 1, while plotFileStem takes the index from 0.
        text += numbered(static_cast<int>(d) + 1, degreeNames[d], 34) +
                plotFileStem(static_cast<std::int16_t>(d)) + ".png, .svg\n";
    }
    return text;
}

// The keys that steer a film, in the window as in the terminal.
std::string filmKeyList() {
    // Only the introduction and the closing paragraph are wrapped; the key table between them
    // relies on its blanks to line up.
    return wrapText("Tasten während eines Films (im Fenster wie im Terminal; jede andere "
                    "Taste bleibt für die Auswertung):",
                    78) +
           "\n"
           "  P      hält den Film an oder lässt ihn weiterlaufen\n"
           "  →      einen Schritt weiter (läuft der Film, hält er am nächsten Schritt)\n"
           "  ←      einen Schritt zurück, zu Bild und Zählern des Schritts davor\n"
           "  + −    doppelt oder halb so schnell, von ×1/256 bis ×16\n"
           "  T      Ton an oder aus (wie --sound)\n"
           "  L      Lehransicht an oder aus (wie --teaching)\n"
           "  F F11  Vollbild an oder aus (nur im Grafikfenster)\n" +
           wrapText("Im Wettrennen (--race) wirken sie auf das ganze Rennen, ein Schritt ist "
                    "ein Takt; L zeigt die Schritte eines Feldes nach dem anderen, Z wechselt "
                    "zwischen dem Takt der Zähler und dem der Filme, und am Ende gehen Enter, "
                    "Leertaste oder Esc weiter zur Auswertung.",
                    78) +
           "\n";
}

} // namespace

// Fills lines greedily, word by word. Reading with >> splits at any whitespace, so line breaks and
// repeated blanks in the text are lost and each paragraph needs its own call. At width 10, "eins
// zwei drei" puts "eins zwei" on the first line (4 + 1 + 4 = 9) and "drei" on the next, since 9 +
// 1 + 4 = 14 is too wide. The result has no trailing line break, and an empty text stays empty.
std::string wrapText(const std::string& text, int width) {
    std::istringstream words(text);
    std::string word;
    std::string wrapped;
    int lineWidth = 0;
    while (words >> word) {
        const int w = textWidth(word);
        // The test for a line already begun keeps a word wider than width from producing an empty
        // line; such a word is not split and overruns its line.
        if (lineWidth > 0 && lineWidth + 1 + w > width) {
            wrapped += '\n';
            lineWidth = 0;
        } else if (lineWidth > 0) {
            wrapped += ' ';
            ++lineWidth;
        }
        wrapped += word;
        lineWidth += w;
    }
    return wrapped;
}

std::string helpDescription() {
    // The number of algorithms follows algorithmCount, but the seven degrees are written into the
    // text.
    const std::string what = "Ohne Optionen öffnet tavi den Dialog im Terminal (mindestens 80 × 25 "
                             "Zeichen): " +
                             numberWord(algorithmCount).str() +
                             " Sortierverfahren, sieben Sortiergrade der Testdaten, Filme der "
                             "Sortierungen und die Auswertung. Mit --report misst tavi "
                             "stattdessen eine Messreihe und schreibt sie als Tabelle, ohne "
                             "Terminal und ohne Fenster. Mit --film spielt tavi die Filme der "
                             "Algorithmen ohne den Dialog, auf erzeugten oder eigenen Daten, und "
                             "schreibt danach ihre Zählung als Tabelle.";
    return "tavi – Demonstration von Sortieralgorithmen\n\n" + wrapText(what, 78) + "\n";
}

std::string helpFooter() {
    const std::string report = wrapText(
        "Eine Messreihe erzeugt für jede Elementanzahl und jeden Sortiergrad die Testdaten mit "
        "dem Generator des Programms und dem Seed, sortiert sie ohne Grafik je Algorithmus und "
        "zählt genau wie die Auswertung des Dialogs: Vergleiche und Operationen sind die des "
        "ersten Datensatzes, daneben ihre Spanne über alle Datensätze. Die Laufzeit ist die des "
        "Sortieraufrufs allein (monotone Uhr; ließ das System derweil andere Programme rechnen, "
        "die Rechenzeit, die der Lauf bekam), Median und Minimum eines Laufs. Kein Lauf "
        "sortiert Daten, die der Prozessor eben erst sortiert hat, denn er lernt ihre Vergleiche "
        "und wäre beim nächsten Mal schneller als beim ersten: jeder Lauf sortiert einen neuen "
        "Datensatz aus dem Seed (umgekehrt sortiert, sortiert und konstant haben nur einen), "
        "und vor jedem sortiert das Programm ungemessen Zufallszahlen, damit der Prozessor "
        "vergisst, was er an den Läufen davor gelernt hat. Die Läufe der "
        "Messungen wechseln sich in Runden durch die ganze Reihe ab. Das Wachstum ist die "
        "Steigung von log(Vergleiche + Operationen) und von log(Laufzeit) über log(N): etwa 2 "
        "bei N², wenig über 1 bei N log N. Solange die Messreihe läuft und die "
        "Standardfehlerausgabe ein Terminal ist, zeigt dort ein Balken den Fortschritt.",
        78);
    const std::string columns = wrapText(
        "Spalten von csv (eine Zeile je Messung): algorithmus_nr, algorithmus, sortiergrad_nr, "
        "sortiergrad, elemente, vergleiche, operationen, laeufe, median_ns, minimum_ns, "
        "wachstum_zaehlung, wachstum_laufzeit, seed, vergleiche_min, vergleiche_max, "
        "operationen_min, operationen_max, datensaetze, methode (frische_daten_verdraengt oder "
        "gleiche_daten_verdraengt). json: ein Objekt mit schema "
        "(Version des Aufbaus), seed, min_ms, messungen (Felder wie csv ohne die Wachstums- und "
        "Seed-Spalten) und wachstum "
        "(algorithmus_nr bis sortiergrad, wachstum_zaehlung, wachstum_laufzeit; null, wenn "
        "sich keine Steigung bestimmen lässt).",
        78);
    const std::string filmColumns = wrapText(
        "Die Tabelle von --film: Nr, Algorithmus, Vergleiche, Operationen, darüber die Daten "
        "(mit dem Seed). csv: algorithmus_nr, algorithmus, daten (erzeugt oder eigene), "
        "sortiergrad_nr, sortiergrad (leer bei eigenen Daten), elemente, vergleiche, "
        "operationen, seed. json: ein Objekt mit schema, daten, elemente, sortiergrad_nr, "
        "sortiergrad, seed (null bei eigenen Daten) und filme (algorithmus_nr, algorithmus, "
        "vergleiche, operationen).",
        78);
    // Parts that already end in a line break get one more for the blank line after them; bare
    // results of wrapText get two. The element counts are literal text and do not follow
    // elementCounts.
    return filmKeyList() + "\n" + algorithmList() + "\n" + degreeList() + "\n" +
           "Elementanzahlen (--counts): 50, 100, 300, 600, 1250, 2500, 5000\n\n" + report + "\n\n" +
           columns + "\n\n" + filmColumns +
           "\n\n"
           "Beispiele:\n"
           "  tavi --report --plots plots/\n"
           "  tavi --report --algorithms 1,heap-sort-top-down --degrees unsortiert --seed 42\n"
           "  tavi --report --counts 1250,2500,5000 --format csv --output messung.csv\n"
           "  tavi --film \"Quick Sort (rekursiv)\" --data 5,3,8,1,9,2,7 --teaching\n"
           "  tavi --film 1,5,7 --degree \"umgekehrt sortiert\" --count 50 --race\n\n" +
           wrapText("Exit-Status: 0 erfolgreich, 1 eine Datei oder die Ausgabe ließ sich nicht "
                    "schreiben (oder ohne Optionen und bei --film: kein Terminal), 2 falscher "
                    "Aufruf.",
                    78);
}
