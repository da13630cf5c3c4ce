#pragma once

#include "app/sort_app.h"
#include "platform/tui/dialog.h"
#include "platform/tui/screen_buffer.h"
#include "support/headless_film.h"
#include "support/memory_backend.h"
#include "support/program_records.h"
#include "support/typed_keys.h"

#include <string>
#include <vector>

// The program on a scripted backend, as the entry builds it; films show
// nothing but take the keys typed into their window, cost no drawing time and
// never sleep. The program-wide records
// are put back as they were when the session ends.
struct AppSession {
    ScopedProgramRecords records;
    HeadlessFilm film;
    MemoryBackend backend;
    TypedKeys typed; // into the film window
    SortApp app{backend, FilmStage{.openDevice = keyTypingDevices(typed), .markCostMicros = 0}};

    // Dialogs stand on the desktop, one screen line below the title line.
    static constexpr int desktopTop = 1;

    // The title of the dialog being run ("" when none).
    std::string modalTitle() const {
        const Dialog* dialog = app.modalView();
        return dialog == nullptr ? std::string() : dialog->title();
    }

    // The place of the focused control in the dialog being run, or -1.
    int focusedIndex() const {
        const Dialog* dialog = app.modalView();
        for (std::size_t i = 0; dialog != nullptr && i < dialog->childCount(); ++i) {
            if (dialog->child(i) == dialog->current()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Whether the text stands on the screen from (x, y).
    bool showsAt(int x, int y, const std::string& text) const {
        return backend.text(x, y, textWidth(text)) == text;
    }

    // Every cell of the screen as the backend last showed it: characters and
    // colours, line by line.
    std::vector<std::string> screenCells() const {
        std::vector<std::string> lines;
        for (int y = 0; y < ScreenBuffer::height; ++y) {
            std::string line = backend.line(y);
            for (int x = 0; x < ScreenBuffer::width; ++x) {
                line += static_cast<char>('A' + backend.attribute(x, y) % 26);
                line += static_cast<char>('A' + backend.attribute(x, y) / 26);
            }
            lines.push_back(line);
        }
        return lines;
    }
};
