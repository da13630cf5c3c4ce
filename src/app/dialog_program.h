#pragma once

// The program as the dialog: the main loop on the terminal, and the films it
// starts. Returns the exit status.
int runDialogProgram();
