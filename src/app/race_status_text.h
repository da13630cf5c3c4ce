#pragma once

#include "platform/display/film_status.h"
#include "platform/film/film_view.h"
#include "race/race.h"

// The status of a race as its view and the window's title show it:
// "Wettrennen – Takt 123 – nach Zählern – ×2 – Pause" ("Ziel" at the last
// tick, once every pane has finished), the keys "P Pause ·
// ←/→ Takt · +/− Tempo · Z Zähler/Film · L Programm". Where a line has no
// room, the tick goes first, then the pace and the speed.
gfx::FilmStatus raceStatusText(const Race& race, const gfx::FilmView& view);
