// Emscripten's C library has poll but not ppoll, which the system clock's
// wait for input on a descriptor uses: the same wait in milliseconds, for
// callers that change no signal mask (the page has no signals).
#include <cerrno>
#include <climits>
#include <poll.h>
#include <signal.h>
#include <time.h>

extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask) {
    if (mask != nullptr) {
        errno = ENOSYS;
        return -1;
    }
    long long ms = -1;
    if (timeout != nullptr) {
        ms = timeout->tv_sec * 1000LL + (timeout->tv_nsec + 999999) / 1000000;
        ms = ms > INT_MAX ? INT_MAX : ms;
    }
    return poll(fds, count, static_cast<int>(ms));
}
