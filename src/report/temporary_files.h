#pragma once

#include <csignal>
#include <string>

// The temporary files of a report that is being written. While any exist, a
// signal that ends the program removes them first and then ends it as it
// would have (its default action), so that an interrupted report leaves no
// partial file behind. Signals that were ignored stay ignored.

// Notes a temporary file; false when there are too many already.
bool noteTemporaryFile(const std::string& path);
// Forgets it (it was renamed into place or removed).
void forgetTemporaryFile(const std::string& path);

// Holds those signals back while it lives (while the files are renamed into
// place, so that a signal finds either all of them in place or none).
class EndingSignalsHeld {
  public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t before_;
};
