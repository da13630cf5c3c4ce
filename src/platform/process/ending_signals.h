#pragma once

#include <span>

// The signals whose default action ends the process, as the system lists
// them: every signal it has, real-time signals included, but those whose
// default action ignores them, stops or continues the process, and SIGKILL.
// Whoever must clean up before such an end installs its handlers for these.
std::span<const int> endingSignals();
