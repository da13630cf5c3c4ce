// How long the window process takes to stand and show its first frame, and
// what its life costs, under the display given by DISPLAY. Each round starts
// tavi-window as the window device does (with a picture of axes and 600
// marks, palette and present sent at once), waits for Ready and for the
// first Shown, closes the socket and reaps the process. CPU time is that of
// the reaped process, its whole life. Rounds are a pause apart, as films are.
//
//     window_start [rounds] [pause ms]

#include "platform/picture/palette.h"
#include "platform/window_client/window_process.h"
#include "platform/window_link/message_socket.h"
#include "platform/window_link/shared_picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace windowlink;

std::int64_t monotonicMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000 + now.tv_nsec / 1000;
}

std::int64_t childrenCpuMicros() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

void drawFilmOpening(SharedPicture& picture) {
    std::uint8_t* pixels = picture.writablePixels();
    for (int y = 1; y <= 470; ++y) {
        pixels[y * pictureWidth + 10] = 14;
    }
    for (int x = 10; x <= 635; ++x) {
        pixels[470 * pictureWidth + x] = 14;
    }
    for (int i = 1; i <= 600; ++i) {
        pixels[((i * 7) % 440 + 20) * pictureWidth + i + 10] = 12;
    }
}

PaletteMessage palette() {
    PaletteMessage message;
    for (int i = 0; i < paletteColours; ++i) {
        const gfx::Rgb rgb = gfx::paletteColour(i);
        message.colours[static_cast<std::size_t>(i)] = {rgb.red, rgb.green, rgb.blue};
    }
    return message;
}

struct Round {
    double readyMillis = 0;
    double shownMillis = 0;
    double cpuMillis = 0;
};

bool oneRound(Round& round) {
    std::optional<SharedPicture> picture = SharedPicture::create();
    drawFilmOpening(*picture);
    const std::int64_t cpu = childrenCpuMicros();
    const std::int64_t start = monotonicMicros();
    gfx::WindowStart started = gfx::startWindowProcess(TAVI_WINDOW_HELPER, picture->fd());
    if (started.outcome != gfx::WindowStart::Outcome::started) {
        return false;
    }
    std::int64_t ready = 0;
    std::int64_t shown = 0;
    {
        ProgramSocket link(started.socket);
        link.send(palette());
        link.send(PresentMessage{1, {{0, 0, pictureWidth, pictureHeight}}});
        // The window tells the shown present in the shared picture: looked
        // at every millisecond.
        for (int waited = 0;
             shown == 0 && waited < 5000 && link.state() == ProgramSocket::State::open; ++waited) {
            pollfd wait{link.fd(), POLLIN, 0};
            poll(&wait, 1, 1);
            link.receive([&](FromWindow&& message) {
                if (std::holds_alternative<ReadyMessage>(message)) {
                    ready = monotonicMicros();
                }
            });
            if (picture->lastShown().sequence == 1) {
                shown = picture->lastShown().shownMicros;
            }
        }
    } // the socket closes: the window process ends
    started.process->finish(false);
    round = {static_cast<double>(ready - start) / 1e3, static_cast<double>(shown - start) / 1e3,
             static_cast<double>(childrenCpuMicros() - cpu) / 1e3};
    return shown != 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int pauseMillis = argc > 2 ? std::atoi(argv[2]) : 100;
    std::vector<double> ready;
    std::vector<double> shown;
    std::vector<double> cpu;
    for (int i = 0; i < rounds; ++i) {
        usleep(static_cast<useconds_t>(pauseMillis) * 1000);
        Round round;
        if (!oneRound(round)) {
            std::fprintf(stderr, "no window (is DISPLAY set?)\n");
            return 1;
        }
        ready.push_back(round.readyMillis);
        shown.push_back(round.shownMillis);
        cpu.push_back(round.cpuMillis);
    }
    std::printf(
        "%d rounds, %d ms apart: start to Ready median %.1f ms (min %.1f, max %.1f), to the "
        "first frame shown median %.1f ms (min %.1f, max %.1f); CPU of a window "
        "process's life median %.1f ms\n",
        rounds, pauseMillis, median(ready), *std::min_element(ready.begin(), ready.end()),
        *std::max_element(ready.begin(), ready.end()), median(shown),
        *std::min_element(shown.begin(), shown.end()),
        *std::max_element(shown.begin(), shown.end()), median(cpu));
    return 0;
}
