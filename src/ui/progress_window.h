#pragma once

#include <string>

class Dialog;

// The small window that names the running algorithm of a timed run; placed
// in screen coordinates (10,10)-(70,15), its text centred on screen line 12.
Dialog* newProgressWindow(const std::string& text);
