/*
 * Looks an error number up in a fixed table and falls back to a text with the number itself. The
 * number comes in as an argument and errno is not read here, so a caller has to keep the value
 * before other calls can change it.
 */
#include "report/system_error_text.h"

#include <cerrno>
#include <utility>

namespace {

// Uses the platform's constants, since their numbers differ between systems. The order of rows has
// no effect as long as no number appears twice; of two rows with the same number the first would
// win.
constexpr std::pair<int, const char*> errorTexts[] = {
    {EPERM, "Vorgang nicht erlaubt"},
    {ENOENT, "Datei oder Verzeichnis nicht vorhanden"},
    {EINTR, "unterbrochen"},
    {EIO, "Ein-/Ausgabefehler"},
    {ENXIO, "Gerät oder Adresse nicht vorhanden"},
    {E2BIG, "Argumentliste zu lang"},
    {ENOEXEC, "kein ausführbares Programm"},
    {EBADF, "Dateideskriptor ungültig oder geschlossen"},
    {EAGAIN, "vorübergehend nicht verfügbar"},
    {ENOMEM, "kein Speicher mehr"},
    {EACCES, "keine Berechtigung"},
    {EBUSY, "Gerät oder Ressource belegt"},
    {EEXIST, "Datei existiert bereits"},
    {EXDEV, "Verschieben über Dateisystemgrenzen"},
    {ENODEV, "Gerät nicht vorhanden"},
    {ENOTDIR, "ein Teil des Pfads ist kein Verzeichnis"},
    {EISDIR, "ist ein Verzeichnis"},
    {EINVAL, "ungültiges Argument"},
    {ENFILE, "zu viele offene Dateien im System"},
    {EMFILE, "zu viele offene Dateien"},
    {ETXTBSY, "Programmdatei ist in Benutzung"},
    {EFBIG, "Datei zu groß"},
    {ENOSPC, "kein Platz mehr auf dem Gerät"},
    {ESPIPE, "Suchen nicht möglich"},
    {EROFS, "Dateisystem ist nur lesbar"},
    {EMLINK, "zu viele Verknüpfungen"},
    {EPIPE, "die Gegenstelle hat die Verbindung geschlossen"},
    {ENAMETOOLONG, "Name zu lang"},
    {ENOTEMPTY, "Verzeichnis nicht leer"},
    {ELOOP, "zu viele Ebenen symbolischer Verknüpfungen"},
    {ESTALE, "veraltete Verbindung zu einer entfernten Datei"},
    {EDQUOT, "Speicherkontingent überschritten"},
    {ECONNRESET, "Verbindung zurückgesetzt"},
};

} // namespace

std::string systemErrorText(int error) {
    for (const auto& [number, text] : errorTexts) {
        if (number == error) {
            return text;
        }
    }
    // Zero also ends up here, because errno constants are positive: the result is "Systemfehler
    // 0".
    return "Systemfehler " + std::to_string(error);
}
