#pragma once

#include "platform/picture/frame_buffer.h"
#include "race/race.h"
#include "race/race_look.h"

// A race's view at one tick on a picture of any size (a window's), laid out
// as in the terminal (race_cells.h): the status on top, the panes in their
// grid, the chosen pane's steps below them, the ranking at the last tick,
// the keys at the bottom. The picture is drawn anew, whole.
void drawRacePicture(Race& race, std::size_t tick, const RaceViewChoice& choice,
                     gfx::FrameBuffer& picture);
