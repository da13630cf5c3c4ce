#pragma once

class Dialog;

// The main dialog "Menü": element count, presortedness, the fourteen
// algorithms and the buttons "~S~tart" (12), "~I~nformation" (10) and
// "~E~nde" (11). Built without values; the caller loads it from the settings.
Dialog* newMainDialog();
