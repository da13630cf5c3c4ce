#include "platform/clock/system_clock.h"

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
    time.second = static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    time.hundredths =
        static_cast<std::uint16_t>(duration_cast<milliseconds>(sinceSecond).count() / 10);
    return time;
}

std::int64_t SystemClock::nowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepUntilMicros(std::int64_t deadline) {
    using namespace std::chrono;
    std::this_thread::sleep_until(steady_clock::time_point(microseconds(deadline)));
}

bool SystemClock::waitForInput(int fd, std::int64_t deadline) {
    if (fd < 0) {
        sleepUntilMicros(deadline);
        return false;
    }
    for (std::int64_t now = nowMicros(); now < deadline; now = nowMicros()) {
        pollfd watched{fd, POLLIN, 0};
        const std::int64_t left = deadline - now;
        const timespec timeout{static_cast<time_t>(left / 1000000),
                               static_cast<long>(left % 1000000 * 1000)};
        const int ready = ppoll(&watched, 1, &timeout, nullptr);
        if (ready > 0 && (watched.revents & POLLIN) != 0) {
            return true;
        }
        if (ready < 0 && errno == EINTR) {
            return true; // a signal: whoever reads the input sees to what it changed
        }
        if (ready != 0) {
            sleepUntilMicros(deadline); // hung up, or a descriptor that cannot be watched
            return false;
        }
    }
    return false;
}
