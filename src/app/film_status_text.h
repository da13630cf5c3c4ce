#pragma once

#include "platform/display/film_status.h"
#include "platform/film/film_view.h"

#include <string>

// The status of a film as the program shows it from the film's first frame,
// for example in the window's title: "Bubble Sort – Vergleiche 1234 – Operationen
// 567 – Schritt 89 – ×½ – Pause   (P Pause · ←/→ Schritt · +/− Tempo ·
// T Ton · L Lehransicht)". "Pause" stands only while the film is held, "Kein
// älterer Schritt gespeichert" after a step back beyond the oldest step kept
// (until the next key), the speed only when it is not ×1, and while sound is
// on "Ton an" (or why the film is silent, "Kein Ton: kein Audiogerät"). "L
// Lehransicht" only for an algorithm with a teaching view. Where a line has
// no room, the sound and the speed go first, then the step, then the counts.
gfx::FilmStatus filmStatusText(const char* name, const gfx::FilmView& view, bool hasLesson);

// The speed 2^exponent as "×2" ... "×16", "×½", "×¼", "×1/8", "×1/16".
std::string speedText(int exponent);
