#pragma once

#include "platform/tui/dialog.h"

#include <string_view>

// The information message box: a dialog "Information" with the text as a
// static text (so a first code 3 centres it) and the one button "O~K~"
// (cmOk), centred on the bottom, which has the focus. The caller owns it.
Dialog* newMessageBox(std::string_view text, const Rect& bounds);
