#pragma once

#include "platform/tui/dialog.h"

// The information dialog: on top of the plain dialog's handling, the command
// of a page button opens its page (or the author dialog) modally above it.
// The dialog stays open, with its focus unchanged, until it ends with
// cmCancel ("Me~n~ü", Esc, close icon).
class InfoDialog : public Dialog {
  public:
    using Dialog::Dialog;

    void handleEvent(Event& event) override;
};

// The information dialog "Information" over the whole desktop with its
// fourteen buttons, the focus on "A~l~lgemeines". The caller owns it.
InfoDialog* newInfoDialog();
