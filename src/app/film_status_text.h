#pragma once

#include "platform/display/film_status.h"
#include "platform/film/film_view.h"

#include <string>

// The status of a film as the program shows it, for example in the window's
// title: "Bubble Sort – Vergleiche 1234 – Operationen 567 – Schritt 89 – ×½ –
// Pause   (P Pause · ←/→ Schritt · +/− Tempo)". The speed stands only when it
// is not ×1, "Pause" only while the film is held, and "Kein älterer Schritt
// gespeichert" after a step back beyond the oldest step kept. While sound is
// on, "Ton an" (or why the film is silent, "Kein Ton: kein Audiogerät") and
// "T Ton" in the help; the status is then wanted from the film's start.
gfx::FilmStatus filmStatusText(const char* name, const gfx::FilmView& view);

// The speed 2^exponent as "×2" ... "×16", "×½", "×¼", "×1/8" ... "×1/256".
std::string speedText(int exponent);
