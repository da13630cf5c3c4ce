#pragma once

class Dialog;

// The author dialog "Autoreninfo": the heading and the seven author lines,
// no button; Esc or the close icon close it. The caller owns it.
Dialog* newAuthorDialog();
