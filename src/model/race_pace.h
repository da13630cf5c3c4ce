#pragma once

// How a race moves its panes on: by their counts (each tick every pane does
// the same amount of counted work) or by their films (each pane at its own
// film's waits and drawing time).
enum class RacePace { counts, film };
