/*
 * Implements the clock on the operating system: wall time for the time of day, the steady clock
 * for deadlines, and ppoll for sleeps that input can end. Deadlines are absolute values of
 * nowMicros, so a wait can be resumed without growing longer.
 */
#include "platform/clock/system_clock.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <poll.h>
#include <thread>

TimeOfDay SystemClock::timeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now.time_since_epoch() % 1s;
    TimeOfDay time;
    time.hour = static_cast<std::uint16_t>(local.tm_hour);
    time.minute = static_cast<std::uint16_t>(local.tm_min);
    // A leap second may be reported as 60, which is held at 59.
    time.second = static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    // Cut, not rounded: 987 ms give 98, so the result never reaches 100.
    time.hundredths =
        static_cast<std::uint16_t>(duration_cast<milliseconds>(sinceSecond).count() / 10);
    return time;
}

std::int64_t SystemClock::nowMicros() {
    using namespace std::chrono;
    // The steady clock does not jump when the wall time is set.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepUntilMicros(std::int64_t deadline) {
    using namespace std::chrono;
    std::this_thread::sleep_until(steady_clock::time_point(microseconds(deadline)));
}

namespace {
// The size of the poll array; descriptors after the fourth are neither watched nor marked.
constexpr std::size_t mostWatched = 4;

timespec timeLeft(std::int64_t micros) {
    // 2500000 microseconds become 2 s and 500000000 ns.
    return {static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000 * 1000)};
}
} // namespace

bool SystemClock::waitForAny(std::span<WatchedDescriptor> watched, std::int64_t deadline) {
    std::array<pollfd, mostWatched> fds{};
    const std::size_t count = std::min(watched.size(), mostWatched);
    for (std::size_t i = 0; i < count; ++i) {
        watched[i].ready = false;
        const short events = static_cast<short>(POLLIN | (watched[i].output ? POLLOUT : 0));
        fds[i] = {watched[i].fd, events, 0};
    }
    // The time left is worked out anew each round, since ppoll can return for a descriptor that is
    // only dropped below. A deadline already past returns false without polling, with the marks
    // cleared.
    for (std::int64_t now = nowMicros(); deadline == neverMicros || now < deadline;
         now = nowMicros()) {
        const timespec left = timeLeft(deadline == neverMicros ? 0 : deadline - now);
        // A null timeout waits without limit, so the zero in left is not used then.
        const int ready =
            ppoll(fds.data(), count, deadline == neverMicros ? nullptr : &left, nullptr);
        if (ready < 0) {
            if (errno == EINTR) {
                return true; // a signal: whoever reads the input sees to what it changed
            }
            sleepUntilMicros(deadline);
            return false;
        }
        bool any = false;
        for (std::size_t i = 0; i < count; ++i) {
            const short wanted = static_cast<short>(fds[i].events & (POLLIN | POLLOUT));
            if ((fds[i].revents & wanted) != 0) {
                watched[i].ready = true;
                any = true;
            } else if (fds[i].revents != 0) {
                // ppoll skips negative descriptors; left in, this one would end every further call
                // at once and turn the wait into a busy loop.
                fds[i].fd = -1; // hung up with nothing to read, or cannot be watched
            }
        }
        if (any) {
            return true;
        }
    }
    return false;
}
