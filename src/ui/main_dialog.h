#pragma once

#include "platform/tui/event.h"

class Dialog;

// How the main dialog ends: "~S~tart", "~I~nformation", and "~E~nde" (also
// Esc and the close icon), the platform's Yes, OK and Cancel.
inline constexpr int cmStart = cmYes;
inline constexpr int cmInformation = cmOk;
inline constexpr int cmEnd = cmCancel;

// The main dialog "Menü": element count, presortedness, the fourteen
// algorithms and the buttons "~S~tart", "~I~nformation" and "~E~nde". Built
// without values; the caller loads it from the settings.
Dialog* newMainDialog();
