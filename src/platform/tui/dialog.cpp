/*
 * Turns Esc and Enter into commands and records the one that ends the modal run. The window
 * handles the event first, so only keys its controls left over are converted here. A converted key
 * is then tested as a command in the same call, so Esc ends the dialog at once.
 */
#include "platform/tui/dialog.h"

#include "platform/tui/button.h"

namespace {
bool isEndingCommand(int command) {
    return command == cmOk || command == cmCancel || command == cmYes;
}
} // namespace

void Dialog::handleEvent(Event& event) {
    Window::handleEvent(event);
    if (event.kind == EventKind::keyDown && event.key == Key::escape) {
        event = Event::commandEvent(cmCancel);
    } else if (event.kind == EventKind::keyDown && event.key == Key::enter) {
        if (Button* button = defaultButton()) {
            button->press(event);
        }
    }
    if (event.kind == EventKind::command && isEndingCommand(event.command)) {
        endModal(event.command);
        event.clear();
    }
}

void Dialog::endModal(int command) {
    ended_ = true;
    endCommand_ = command;
}

void Dialog::beginModal() {
    // Resetting both fields keeps the result of an earlier run from ending the new one.
    ended_ = false;
    endCommand_ = cmCancel;
}

Button* Dialog::defaultButton() const {
    for (std::size_t i = 0; i < childCount(); ++i) {
        auto* button = dynamic_cast<Button*>(child(i));
        if (button != nullptr && button->hasDefaultFlag() && button->canPress()) {
            return button;
        }
    }
    return nullptr;
}
