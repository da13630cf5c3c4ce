#pragma once

// After the process was stopped (Ctrl+Z, or any stop sent from outside) and
// continued, the terminal shows what the shell left on it, while curses
// still believes its own picture and cursor are there. Whoever refreshes the
// curses screen calls this first: the first time after a stop it makes the
// refresh repaint everything, puts the cursor back as curses has it and
// returns true; otherwise it does nothing.
bool repaintAfterStop();
