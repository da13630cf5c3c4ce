/*
 * Defines command-line options as a table in which each row carries a name, the placeholder of its
 * value, a help text, a flag and the function that stores the setting in ProgramOptions. Functions
 * that use their text pass it through a parser or check first, so an exception there leaves the
 * field as it was. The table is constant data; the one help text that depends on the number of
 * algorithms is assembled at compile time.
 */
#include "app/option_table.h"

#include "app/fixed_text.h"
#include "app/number_words.h"
#include "report/selection.h"
#include "report/shown_text.h"
#include "sorts/sort_catalogue.h"

namespace {

// The numbers and the count of the algorithms come from their table.
constexpr auto algorithmsHelp = [] {
    // The 160 bytes must hold the finished text with its terminating zero. A longer one makes
    // append throw and so fails to compile, as the lambda runs in a constant expression.
    FixedText<160> help("Algorithmen, durch Kommas getrennt: Nummern 1 bis ");
    // The same count appears in digits and as a word: 21 would give "1 bis 21" and "alle
    // einundzwanzig". Each view points into a temporary, which lives until the end of this
    // statement, after append has copied from it.
    help.append(decimalText(algorithmCount).view())
        .append(" oder Namen (siehe unten); Vorgabe: alle ")
        .append(numberWord(algorithmCount).view());
    return help;
}();

// Compares exactly, so capitals are refused. The counters' pace is accepted with ae and with the
// umlaut, but the error names just the first spelling.
RacePace parseRacePace(const std::string& value) {
    if (value == "zaehler" || value == "zähler") {
        return RacePace::counts;
    }
    if (value == "film") {
        return RacePace::film;
    }
    throw SelectionError(quotedText(value) + " ist keiner der Takte zaehler, film");
}

// Turns away an empty path before it is stored; other text, including "-", passes unchanged. The
// result is the argument itself by reference, so it is valid only as long as value is.
const std::string& path(const std::string& value) {
    if (value.empty()) {
        throw SelectionError("der Pfad ist leer");
    }
    return value;
}

// A nullptr placeholder marks an option without a value, whose function ignores its text argument.
// The flag is true in exactly the rows that write to reportOptions. The functions capture nothing
// and work only on the ProgramOptions passed in. The switches only set true; no row sets one back
// to false.
constexpr OptionRow rows[] = {
    {"--sound", nullptr,
     "Filme mit Ton: jeder gezeichnete und jeder getauschte Punkt klingt kurz, umso höher, je "
     "größer sein Wert ist; die Taste T schaltet den Ton während eines Films aus und wieder an. "
     "Ohne Audiogerät bleibt der Film stumm und sagt es in seiner Statuszeile",
     false, [](const std::string&, ProgramOptions& o) { o.sound = true; }},
    {"--teaching", nullptr,
     "Filme in der Lehransicht: jedes Element ein Balken, farbig, was das Verfahren gerade "
     "vergleicht, schreibt und schon an seinen Platz gebracht hat, daneben seine Schritte mit der "
     "Zeile, die gerade läuft, und seinen Variablen, groß der Name und die Zählerstände; die "
     "Taste L schaltet die Lehransicht während eines Films ein und aus",
     false, [](const std::string&, ProgramOptions& o) { o.teaching = true; }},
    {"--race", nullptr,
     "Start mit bis zu 600 Elementen und mehreren Algorithmen lässt sie gegeneinander antreten, "
     "statt ihre Filme nacheinander zu zeigen: alle auf denselben Daten, jeder in seinem Feld "
     "mit Namen und Zählern, im Takt ihrer Zähler (jeder Takt gibt jedem gleich viele "
     "Vergleiche und Operationen), am Ende die Rangfolge; die Auswertung danach zeigt dieselben "
     "Zahlen wie die Filme nacheinander",
     false, [](const std::string&, ProgramOptions& o) { o.race = true; }},
    {"--race-pace", "TAKT",
     "wie das Rennen läuft: zaehler (Vorgabe; gleich viel gezählte Arbeit je Takt) oder film "
     "(jeder im Tempo seines eigenen Films); die Taste Z wechselt während des Rennens",
     false, [](const std::string& v, ProgramOptions& o) { o.racePace = parseRacePace(v); }},
    {"--report", nullptr,
     "Messreihe statt des Dialogs: zählt die Vergleiche und Operationen der gewählten "
     "Algorithmen auf den Testdaten des Programms, misst ihre Laufzeit und berechnet, wie beide "
     "mit der Elementanzahl wachsen; braucht kein Terminal und öffnet kein Fenster",
     false, [](const std::string&, ProgramOptions& o) { o.report = true; }},
    {"--algorithms", "LISTE", algorithmsHelp.c_str(), true,
     [](const std::string& v, ProgramOptions& o) {
         o.reportOptions.algorithms = parseAlgorithmList(v);
     }},
    {"--degrees", "LISTE",
     "Sortiergrade der Testdaten, durch Kommas getrennt: Nummern 1 bis 7 oder Namen (siehe "
     "unten); Vorgabe: alle sieben",
     true,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.degrees = parseDegreeList(v); }},
    {"--counts", "LISTE",
     "Elementanzahlen, durch Kommas getrennt, aus 50, 100, 300, 600, 1250, 2500, 5000; "
     "Vorgabe: alle sieben",
     true,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.counts = parseCountList(v); }},
    {"--seed", "N",
     "Startwert der Zufallsdaten, 0 bis 4294967295; Vorgabe: aus der Uhrzeit. Die Ausgabe nennt "
     "ihn immer, so lässt sich jede Messreihe mit denselben Daten wiederholen",
     true, [](const std::string& v, ProgramOptions& o) { o.reportOptions.seed = parseSeed(v); }},
    {"--min-ms", "MS",
     "jede Messung wiederholt den Sortieraufruf auf neuen Datensätzen, bis sie mindestens MS "
     "Millisekunden gedauert hat (die Läufe mit ihrer Vorbereitung) und mindestens drei Läufe "
     "zählt; 0 bis 600000, Vorgabe: 20",
     true, [](const std::string& v, ProgramOptions& o) { o.reportOptions.minMs = parseMinMs(v); }},
    {"--format", "FORMAT",
     "Form der Tabelle: text (ausgerichtete Spalten, Vorgabe), markdown, csv oder json", true,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.format = parseFormat(v); }},
    {"--output", "DATEI",
     "schreibt die Tabelle in DATEI statt auf die Standardausgabe („-“: Standardausgabe), erst "
     "wenn die Messreihe fertig ist; bis dahin und nach einem Fehler oder Abbruch bleibt eine "
     "frühere DATEI, wie sie war",
     true, [](const std::string& v, ProgramOptions& o) { o.reportOptions.outputPath = path(v); }},
    {"--plots", "VERZEICHNIS",
     "schreibt je Sortiergrad ein Bild als PNG und als SVG (1400 × 1000 Pixel, im SVG die "
     "Beschriftung als Text) in das Verzeichnis und legt es bei Bedarf an: Vergleiche, "
     "Operationen und Laufzeit über der Elementanzahl, beide Achsen logarithmisch, eine Spalte "
     "von Feldern je Familie von Algorithmen, eine Linie je Algorithmus; Dateinamen nach dem "
     "Sortiergrad, etwa unsortiert.png",
     true,
     [](const std::string& v, ProgramOptions& o) { o.reportOptions.plotsDirectory = path(v); }},
};

} // namespace

// The span refers to the constant array, which lives for the whole run, so callers may keep it.
std::span<const OptionRow> optionTable() {
    return rows;
}
