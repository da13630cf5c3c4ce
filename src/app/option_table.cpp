#include "app/option_table.h"

#include "app/film_option_values.h"
#include "app/fixed_text.h"
#include "app/number_words.h"
#include "app/own_numbers.h"
#include "output/shown_text.h"
#include "report/selection.h"
#include "sorts/sort_catalogue.h"

namespace {

// The numbers and the count of the algorithms come from their table.
constexpr auto algorithmsHelp = [] {
    FixedText<160> help("Algorithmen, durch Kommas getrennt: Nummern 1 bis ");
    help.append(decimalText(algorithmCount).view())
        .append(" oder Namen (siehe unten); Vorgabe: alle ")
        .append(numberWord(algorithmCount).view());
    return help;
}();

RacePace parseRacePace(const std::string& value) {
    if (value == "zaehler" || value == "zähler") {
        return RacePace::counts;
    }
    if (value == "film") {
        return RacePace::film;
    }
    throw SelectionError(quotedText(value) + " ist keiner der Takte zaehler, film");
}

const std::string& path(const std::string& value) {
    if (value.empty()) {
        throw SelectionError("der Pfad ist leer");
    }
    return value;
}

constexpr OptionRow rows[] = {
    {"--sound", nullptr,
     "Filme mit Ton: jeder gezeichnete und jeder getauschte Punkt klingt kurz, umso höher, je "
     "größer sein Wert ist; die Taste T schaltet den Ton während eines Films aus und wieder an. "
     "Ohne Audiogerät bleibt der Film stumm und sagt es in seiner Statuszeile",
     inDialog | inFilm, [](const std::string&, ProgramOptions& o) { o.sound = true; }},
    {"--teaching", nullptr,
     "Filme in der Lehransicht: jedes Element ein Balken, farbig, was das Verfahren gerade "
     "vergleicht, schreibt und schon an seinen Platz gebracht hat, daneben seine Schritte mit der "
     "Zeile, die gerade läuft, und seinen Variablen, groß der Name und die Zählerstände; die "
     "Taste L schaltet die Lehransicht während eines Films ein und aus",
     inDialog | inFilm, [](const std::string&, ProgramOptions& o) { o.teaching = true; }},
    {"--race", nullptr,
     "Start mit bis zu 600 Elementen und mehreren Algorithmen lässt sie gegeneinander antreten, "
     "statt ihre Filme nacheinander zu zeigen (mit --film die Algorithmen der Liste): alle auf "
     "denselben Daten, jeder in seinem Feld mit Namen und Zählern, im Takt ihrer Zähler (jeder "
     "Takt gibt jedem gleich viele Vergleiche und Operationen), am Ende die Rangfolge; die "
     "Auswertung danach zeigt dieselben Zahlen wie die Filme nacheinander",
     inDialog | inFilm, [](const std::string&, ProgramOptions& o) { o.race = true; }},
    {"--race-pace", "TAKT",
     "wie das Rennen läuft: zaehler (Vorgabe; gleich viel gezählte Arbeit je Takt) oder film "
     "(jeder im Tempo seines eigenen Films); die Taste Z wechselt während des Rennens",
     inDialog | inFilm,
     [](const std::string& v, ProgramOptions& o) { o.racePace = parseRacePace(v); }},
    {"--report", nullptr,
     "Messreihe statt des Dialogs: zählt die Vergleiche und Operationen der gewählten "
     "Algorithmen auf den Testdaten des Programms, misst ihre Laufzeit und berechnet, wie beide "
     "mit der Elementanzahl wachsen; braucht kein Terminal und öffnet kein Fenster",
     inReport, [](const std::string&, ProgramOptions& o) { o.report = true; }},
    {"--algorithms", "LISTE", algorithmsHelp.c_str(), inReport,
     [](const std::string& v, ProgramOptions& o) {
         o.reportOptions.algorithms = parseAlgorithmList(v);
     }},
    {"--degrees", "LISTE",
     "Sortiergrade der Testdaten, durch Kommas getrennt: Nummern 1 bis 7 oder Namen (siehe "
     "unten); Vorgabe: alle sieben",
     inReport,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.degrees = parseDegreeList(v); }},
    {"--counts", "LISTE",
     "Elementanzahlen, durch Kommas getrennt, aus 50, 100, 300, 600, 1250, 2500, 5000; "
     "Vorgabe: alle sieben",
     inReport,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.counts = parseCountList(v); }},
    {"--seed", "N",
     "Startwert der Zufallsdaten, 0 bis 4294967295; Vorgabe: aus der Uhrzeit. Im Dialog erzeugt "
     "dann jeder Start seine Daten aus ihm: dieselben Einstellungen geben bei jedem Aufruf "
     "dieselben Daten und Zählungen. Die Ausgabe von --report und --film nennt ihn immer, so "
     "lässt sich jede Messreihe und jeder Film mit denselben Daten wiederholen",
     inDialog | inReport | inFilm,
     [](const std::string& v, ProgramOptions& o) { o.seed = parseSeed(v); }},
    {"--min-ms", "MS",
     "jede Messung wiederholt den Sortieraufruf auf neuen Datensätzen, bis sie mindestens MS "
     "Millisekunden gedauert hat (die Läufe mit ihrer Vorbereitung) und mindestens drei Läufe "
     "zählt; 0 bis 600000, Vorgabe: 20",
     inReport,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.minMs = parseMinMs(v); }},
    {"--format", "FORMAT",
     "Form der Tabelle der Messreihe oder der Filme: text (ausgerichtete Spalten, Vorgabe), "
     "markdown, csv oder json",
     inReport | inFilm, [](const std::string& v, ProgramOptions& o) { o.format = parseFormat(v); }},
    {"--output", "DATEI",
     "schreibt die Tabelle in DATEI statt auf die Standardausgabe („-“: Standardausgabe), erst "
     "wenn die Messreihe fertig ist; bis dahin und nach einem Fehler oder Abbruch bleibt eine "
     "frühere DATEI, wie sie war",
     inReport,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.outputPath = path(v); }},
    {"--plots", "VERZEICHNIS",
     "schreibt je Sortiergrad ein Bild als PNG und als SVG (1400 × 1000 Pixel, im SVG die "
     "Beschriftung als Text) in das Verzeichnis und legt es bei Bedarf an: Vergleiche, "
     "Operationen und Laufzeit über der Elementanzahl, beide Achsen logarithmisch, eine Spalte "
     "von Feldern je Familie von Algorithmen, eine Linie je Algorithmus; Dateinamen nach dem "
     "Sortiergrad, etwa unsortiert.png",
     inReport,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.plotsDirectory = path(v); }},
    {"--film", "ALGORITHMEN",
     "spielt die Filme der Algorithmen ohne den Dialog, einen nach dem anderen in der "
     "Reihenfolge der Liste unten: Nummern oder Namen wie bei --algorithms, durch Kommas "
     "getrennt. Im Fenster oder im Terminal wie im Dialog, mit allen Filmtasten; Esc beendet "
     "die Filme, ihre Zählung läuft dann ohne Bild zu Ende. Danach stehen die Vergleiche und "
     "Operationen als Tabelle auf der Standardausgabe; ist sie umgeleitet, läuft der Film "
     "trotzdem im Terminal. Mit --race und mehreren Algorithmen treten sie gegeneinander an",
     inFilm,
     [](const std::string& v, ProgramOptions& o) {
         o.film = true;
         o.filmOptions.algorithms = parseAlgorithmList(v);
     }},
    {"--count", "N",
     "Elementanzahl der Filme: erzeugte Daten haben 50, 100, 300 oder 600 Elemente (Vorgabe: 600), "
     "eigene (--data) ihre Anzahl",
     inFilm,
     [](const std::string& v, ProgramOptions& o) { o.filmOptions.count = parseFilmCount(v); }},
    {"--degree", "GRAD",
     "Sortiergrad der erzeugten Daten der Filme: Nummer 1 bis 7 oder Name (siehe unten); "
     "Vorgabe: unsortiert",
     inFilm,
     [](const std::string& v, ProgramOptions& o) { o.filmOptions.degree = parseDegree(v); }},
    {"--data", "ZAHLEN",
     "eigene Daten der Filme statt erzeugter: 2 bis 600 ganze Zahlen, getrennt durch Kommas, "
     "Leerzeichen oder Zeilenumbrüche; @DATEI liest sie aus einer Datei, - von der "
     "Standardeingabe. Je größer eine Zahl, desto höher ihr Punkt im Bild: die Zahlen werden "
     "unter Wahrung ihrer Ordnung und Gleichheit gleichmäßig auf die Werte 20 bis 459 des "
     "Programms verteilt (höchstens 440 verschiedene), so zählen die vergleichenden Verfahren "
     "genau wie auf den Zahlen selbst; die Radix-Verfahren sortieren die verteilten Werte. In "
     "der Lehransicht tragen bis zu 30 Balken ihre Zahl",
     inFilm,
     [](const std::string& v, ProgramOptions& o) { o.filmOptions.numbers = readOwnNumbers(v); }},
    {"--speed", "FAKTOR",
     "Geschwindigkeit, mit der die Filme beginnen: 1/256, 1/128, 1/64, 1/32, 1/16, 1/8, 1/4, "
     "1/2, 1, 2, 4, 8 oder 16; Vorgabe: 1. Die Tasten + und - ändern sie im Film",
     inFilm,
     [](const std::string& v, ProgramOptions& o) {
         o.filmOptions.speedExponent = parseFilmSpeed(v);
     }},
};

} // namespace

std::span<const OptionRow> optionTable() {
    return rows;
}
