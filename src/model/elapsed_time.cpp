#include "model/elapsed_time.h"

ClockReading readClock() {
    return timeOfDay();
}

namespace {
std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    if (value < 10) {
        text.insert(text.begin(), '0');
    }
    return text;
}
} // namespace

std::string formatElapsed(const ClockReading& start, const ClockReading& end) {
    int m = end.minute - start.minute;
    if (m < 0) {
        m += 60;
    }
    int s = end.second - start.second;
    if (s < 0) {
        s += 60;
        m -= 1;
    }
    int h = end.hundredths - start.hundredths;
    if (h < 0) {
        h += 100;
        s -= 1;
        if (s < 0) {
            s += 60;
            m -= 1;
        }
    }
    // A run of 59 minutes and more whose readings share the minute borrows
    // below zero: that is 59 minutes of the hour that elapsed.
    if (m < 0) {
        m += 60;
    }
    std::string text = twoDigits(m);
    text += ':';
    text += twoDigits(s);
    text += ',';
    text += twoDigits(h);
    return text;
}
