#include "app/help_text.h"

#include "app/number_words.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "platform/text/utf8.h"
#include "report/measurement_series.h"
#include "report/report_pictures.h"

#include <sstream>

namespace {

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
    constexpr int rows = (algorithmCount + 1) / 2;
    for (int r = 0; r < rows; ++r) {
        text += numbered(r + 1, algorithmCatalogue[r].label, 34);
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
        text += numbered(static_cast<int>(d) + 1, degreeNames[d], 34) +
                plotFileStem(static_cast<std::int16_t>(d)) + ".png, .svg\n";
    }
    return text;
}

} // namespace

std::string wrapText(const std::string& text, int width) {
    std::istringstream words(text);
    std::string word;
    std::string wrapped;
    int lineWidth = 0;
    while (words >> word) {
        const int w = textWidth(word);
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
    const std::string what = "Ohne Optionen öffnet tavi den Dialog im Terminal (mindestens 80 × 25 "
                             "Zeichen): " +
                             numberWord(algorithmCount).str() +
                             " Sortierverfahren, sieben Sortiergrade der Testdaten, Filme der "
                             "Sortierungen und die Auswertung. Mit --report misst tavi "
                             "stattdessen eine Messreihe und schreibt sie als Tabelle, ohne "
                             "Terminal und ohne Fenster.";
    return "tavi – Demonstration von Sortieralgorithmen\n\n" + wrapText(what, 78) + "\n";
}

std::string helpFooter() {
    const std::string report = wrapText(
        "Eine Messreihe erzeugt für jede Elementanzahl und jeden Sortiergrad die Testdaten mit "
        "dem Generator des Programms und dem Seed, sortiert sie ohne Grafik je Algorithmus auf "
        "einer frischen Kopie und zählt genau wie die Auswertung des Dialogs. Die Laufzeit ist "
        "die des Sortieraufrufs allein (monotone Uhr), Median und Minimum eines Laufs; die "
        "Läufe einer Messung verteilen sich auf " +
            std::to_string(timingPasses) +
            " Durchgänge durch die ganze Reihe, vor "
            "jedem ein ungemessener Lauf, damit eine kurze Störung des Rechners nur einen Teil "
            "von ihnen trifft. Das "
            "Wachstum ist die Steigung von log(Vergleiche + Operationen) und von log(Laufzeit) "
            "über "
            "log(N): etwa 2 bei N², wenig über 1 bei N log N. Solange die Messreihe läuft und die "
            "Standardfehlerausgabe ein Terminal ist, zeigt dort ein Balken den Fortschritt.",
        78);
    const std::string columns = wrapText(
        "Spalten von csv (eine Zeile je Messung): algorithmus_nr, algorithmus, sortiergrad_nr, "
        "sortiergrad, elemente, vergleiche, operationen, laeufe, median_ns, minimum_ns, "
        "wachstum_zaehlung, wachstum_laufzeit, seed. json: ein Objekt mit schema (Version des "
        "Aufbaus), seed, min_ms, messungen (Felder wie csv bis minimum_ns) und wachstum "
        "(algorithmus_nr bis sortiergrad, wachstum_zaehlung, wachstum_laufzeit; null, wenn "
        "sich keine Steigung bestimmen lässt).",
        78);
    return algorithmList() + "\n" + degreeList() + "\n" +
           "Elementanzahlen (--counts): 50, 100, 300, 600, 1250, 2500, 5000\n\n" + report + "\n\n" +
           columns +
           "\n\n"
           "Beispiele:\n"
           "  tavi --report --plots plots/\n"
           "  tavi --report --algorithms 1,heap-sort-top-down --degrees unsortiert --seed 42\n"
           "  tavi --report --counts 1250,2500,5000 --format csv --output messung.csv\n\n" +
           wrapText("Im Grafikfenster der Filme schaltet die Taste F (oder F11) zwischen Fenster "
                    "und Vollbild um; das Fenster lässt sich auch in der Größe ändern, das Bild "
                    "bleibt unverzerrt in seiner Mitte.",
                    78) +
           "\n\n" +
           wrapText("Exit-Status: 0 erfolgreich, 1 eine Datei ließ sich nicht schreiben (oder ohne "
                    "Optionen: kein Terminal), 2 falscher Aufruf.",
                    78);
}
