#pragma once

#include "ui/text_page.h"

class Dialog;

// The page dialog over the whole desktop: the page's title on the frame, its
// twenty lines (blank ones included) and the footer that tells how to leave
// it; nothing in it takes the focus. It keeps its own copies of the texts.
// The caller owns it.
Dialog* newTextPageDialog(TextPage page);

// Shows a text page modally on the desktop until Esc or the close icon ends
// it, and destroys it again.
void showTextPage(InfoPage page);
