#pragma once

#include "platform/tui/window.h"

#include <string>

class Button;

// A light grey window that is run modally. On top of the window's handling:
// Esc gives cmCancel; Enter presses the default button (a focused button
// takes Enter itself, so it acts as the default); cmOk, cmCancel and cmYes
// end the dialog with that command. Every other command event is left in
// the event for a derived dialog, which calls this handler first and then
// looks at what the event has become.
class Dialog : public Window {
  public:
    Dialog(const Rect& bounds, std::string title) : Window(bounds, std::move(title)) {}

    void handleEvent(Event& event) override;

    // Ends the modal run that shows the dialog with the given command.
    void endModal(int command);
    // Gets the dialog ready for a new modal run.
    void beginModal();
    bool hasEnded() const { return ended_; }
    // The command that ended the last modal run.
    int endCommand() const { return endCommand_; }

    // The enabled button inserted with the default flag, or none.
    Button* defaultButton() const;

  private:
    bool ended_ = false;
    int endCommand_ = cmCancel;
};
