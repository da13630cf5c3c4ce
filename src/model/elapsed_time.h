#pragma once

#include <cstdint>
#include <string>

// One reading of the time of day.
struct ClockReading {
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t hundredths = 0;
};

// Takes a reading from the platform clock.
ClockReading readClock();

// The time between two readings as "mm:ss,hh". Hours are not used: a change
// of hour is handled by the minutes, and a run of an hour or more shows its
// time minus whole hours.
std::string formatElapsed(const ClockReading& start, const ClockReading& end);
