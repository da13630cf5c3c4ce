#pragma once

#include "platform/clock/clock.h"

#include <string>

// One reading of the time of day: hour, minute, second and hundredths.
using ClockReading = TimeOfDay;

// Takes a reading from the platform clock.
ClockReading readClock();

// The time between two readings as "mm:ss,hh". Hours are not used: a change
// of hour is handled by the minutes, and a run of an hour or more shows its
// time minus whole hours.
std::string formatElapsed(const ClockReading& start, const ClockReading& end);
