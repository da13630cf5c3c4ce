#pragma once

#include "app/dialog_program.h"

#include <optional>

// The flags that only set up the dialog (--sound, --teaching, --race, each at
// most once). Given only these, tavi runs the dialog itself, starting as fast
// and as small as without options; any other command line (--race-pace with
// its value too) goes to tavi-options, which reads these with the same
// meaning.
std::optional<DialogOptions> dialogOnlyOptions(int argc, const char* const* argv);
