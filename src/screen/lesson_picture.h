#pragma once

#include "platform/display/film_status.h"
#include "platform/picture/canvas.h"
#include "platform/picture/frame_buffer.h"
#include "screen/lesson_model.h"
#include "screen/lesson_text.h"

// The teaching view drawn on a picture of any size (a window's): the name
// and the status on top, a bar per element, the band of the regions under
// them, the legend, the algorithm's steps with the line now running marked
// and its variables, and the key help at the bottom. The picture is drawn
// anew, whole.
void drawLessonPicture(const LessonModel& model, const LessonText& text,
                       const gfx::FilmStatus& status, gfx::FrameBuffer& picture);

// The algorithm's steps between top and bottom, the line now running marked
// across the width, and its variables below them where there is room.
void drawLessonSteps(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text, int top,
                     int bottom, int width);
