/*
 * Turns the failure record of the module loader into one German clause, each kind drawing on its
 * own fields, such as the searched paths, the system error or the library's name. The text has
 * neither a program name nor a line end, which failure() in report_command.cpp adds.
 */
#include "report/plot_module_message.h"

#include "report/shown_text.h"
#include "report/system_error_text.h"

std::string plotModuleMessage(const PlotModuleFailure& failure) {
    const std::string place = quotedText(failure.place.string());
    switch (failure.kind) {
    case PlotModuleFailure::Kind::none:
        return {};
    case PlotModuleFailure::Kind::missing: {
        std::string searched;
        // Joined with commas; with no path searched the list in the brackets stays empty.
        for (const std::filesystem::path& path : failure.searched) {
            searched += (searched.empty() ? "" : ", ") + shownText(path.string());
        }
        return std::string("das Bildmodul ") + plotModuleFileName + " fehlt (gesucht: " + searched +
               ")";
    }
    case PlotModuleFailure::Kind::unreadable:
        return "kann das Bildmodul " + place +
               " nicht lesen: " + systemErrorText(failure.systemError);
    case PlotModuleFailure::Kind::libraryMissing:
        return "kann das Bildmodul " + place + " nicht laden: die Bibliothek " +
               quotedText(failure.library) + " fehlt (für die Bilder braucht tavi Cairo)";
    case PlotModuleFailure::Kind::notLoadable:
        return "kann das Bildmodul " + place +
               " nicht laden: es ist kein ladbares Modul für dieses System";
    case PlotModuleFailure::Kind::wrongVersion:
        return place + " ist nicht das Bildmodul dieser Version von tavi";
    }
    // Reached for a kind outside the cases above; it gives the same empty text as none.
    return {};
}
