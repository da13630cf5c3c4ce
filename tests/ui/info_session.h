#pragma once

#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/screen_buffer.h"
#include "support/memory_backend.h"
#include "ui/info_dialog.h"

#include <functional>
#include <memory>
#include <string>

// One application on a scripted backend. Dialogs stand on the desktop, which
// begins one screen line below the title line.
struct InfoSession {
    MemoryBackend backend;
    Application app{backend};

    static constexpr int desktopTop = 1;

    // The title of the dialog being run ("" when none).
    std::string modalTitle() const {
        const Dialog* dialog = app.modalView();
        return dialog == nullptr ? std::string() : dialog->title();
    }

    // The label of the focused control of the dialog being run.
    std::string focusedLabel() const {
        const Dialog* dialog = app.modalView();
        const auto* button = dialog == nullptr ? nullptr : dynamic_cast<Button*>(dialog->current());
        return button == nullptr ? std::string() : button->label();
    }

    // Whether the text stands on the screen at (x, y).
    bool showsAt(int x, int y, const std::string& text) const {
        return backend.text(x, y, textWidth(text)) == text;
    }

    // Runs a fresh information dialog over the script given so far and
    // returns the command that ended it.
    int runInfoDialog() {
        const std::unique_ptr<InfoDialog> dialog(newInfoDialog());
        return app.execView(dialog.get());
    }
};
