#include "platform/window/window_helper.h"

#include "platform/window/monotonic_micros.h"
#include "platform/window/picture_window.h"
#include "platform/window/sound_player.h"
#include "platform/window_link/launch.h"
#include "platform/window_link/message_socket.h"
#include "platform/window_link/shared_picture.h"
#include "platform/window_link/tile_mask.h"

#include <SDL.h>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <sys/socket.h>

namespace windowhelper {

namespace {
using namespace windowlink;

// Where SDL does not tell the display's connection, the window's events are
// looked at this often.
constexpr int pumpIntervalMs = 10;
constexpr int lastWordsTimeoutMs = 1000;
// A present put without waiting for the display has its answer this soon.
constexpr std::int64_t answerAfterMicros = 100000;

// Sends what waits in the outbox before the process ends, for a while at most.
void sendLastWords(WindowSocket& link) {
    while (link.hasOutbox() && link.state() != WindowSocket::State::broken) {
        pollfd wait{link.fd(), POLLOUT, 0};
        if (poll(&wait, 1, lastWordsTimeoutMs) <= 0) {
            return;
        }
        link.flush();
    }
}

// One window from Ready to the end of the program's socket.
class Session {
  public:
    Session(WindowSocket& link, SharedPicture& picture, PictureWindow& window)
        : link_(link), picture_(picture), window_(window),
          sound_([&link](const FromWindow& message) { link.send(message); }) {}

    // Sleeps until a message comes, the display has an event or the outbox
    // can go on, or a present shown without an answer of the display must
    // have one: the socket is read only when it has something, and the
    // window's events are handled when the display sent some or after
    // anything that talked to it (which may have read some).
    void run() {
        const int display = window_.displayConnection();
        while (link_.state() == WindowSocket::State::open && !misused_) {
            pollfd waits[2] = {
                {link_.fd(), static_cast<short>(POLLIN | (link_.hasOutbox() ? POLLOUT : 0)), 0},
                {display, POLLIN, 0}};
            poll(waits, display >= 0 ? 2 : 1, display >= 0 ? answerTimeoutMs() : pumpIntervalMs);
            talked_ = false;
            if ((waits[0].revents & ~POLLOUT) != 0) {
                link_.receive([this](ToWindow&& message) { handle(std::move(message)); });
            }
            showChanges();
            answerIfDue();
            if (display < 0 || waits[1].revents != 0 || talked_) {
                window_.pumpEvents(picture_.pixels(),
                                   [this](const FromWindow& message) { link_.send(message); });
            }
            link_.flush();
        }
    }

  private:
    void handle(ToWindow&& message) {
        if (auto* present = std::get_if<PresentMessage>(&message)) {
            if (present->width != changed_.width() || present->height != changed_.height()) {
                changed_ = TileMask(present->width, present->height); // a picture of another size
                changed_.markAll();
            }
            for (const PictureRect& rect : present->rects) {
                changed_.mark(rect);
            }
            lastSequence_ = present->sequence;
            presentPending_ = true;
        } else if (auto* palette = std::get_if<PaletteMessage>(&message)) {
            window_.setPalette(*palette);
            if (shownOnce_) {
                changed_.markAll(); // in the new colours
            }
        } else if (auto* title = std::get_if<TitleMessage>(&message)) {
            window_.setTitle(title->text);
            talked_ = true;
        } else if (std::holds_alternative<FullScreenMessage>(message)) {
            window_.toggleFullScreen();
            talked_ = true;
        } else if (auto* tone = std::get_if<ToneMessage>(&message)) {
            sound_.play(*tone);
        } else {
            misused_ = true; // the program sends nothing else
        }
    }

    // Every present that arrived since the last shows at once, as one.
    void showChanges() {
        if (changed_.empty()) {
            return;
        }
        const PictureWindow::Shown shown =
            window_.show(picture_.pixels(), changed_.width(), changed_.height(), changed_.runs());
        changed_.clear();
        shownOnce_ = true;
        if (shown == PictureWindow::Shown::answered) {
            talked_ = true;
        }
        if (!presentPending_) {
            return;
        }
        presentPending_ = false;
        const std::int64_t now = monotonicMicros();
        picture_.tellShown({lastSequence_, now});
        if (shown == PictureWindow::Shown::answered) {
            picture_.tellAnswered(lastSequence_);
            answerDue_.reset();
        } else if (!answerDue_) {
            answerDue_ = now + answerAfterMicros;
        }
    }

    // A present shown without an answer of the display has one within
    // answerAfterMicros: a display that stops answering then leaves it
    // unanswered, which the program sees.
    void answerIfDue() {
        if (answerDue_ && monotonicMicros() >= *answerDue_) {
            window_.waitForDisplay();
            talked_ = true;
            picture_.tellAnswered(lastSequence_);
            answerDue_.reset();
        }
    }

    int answerTimeoutMs() const {
        if (!answerDue_) {
            return -1;
        }
        const std::int64_t left = *answerDue_ - monotonicMicros();
        return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
    }

    WindowSocket& link_;
    SharedPicture& picture_;
    PictureWindow& window_;
    SoundPlayer sound_;
    TileMask changed_;
    std::uint32_t lastSequence_ = 0;
    bool presentPending_ = false;
    bool shownOnce_ = false;
    bool misused_ = false;
    bool talked_ = false;                   // to the display, since the last wait
    std::optional<std::int64_t> answerDue_; // for the presents shown since the last answer
};

// Whether the program's first message has come (rather than its end): the
// program may start the process ahead of its first film, and the display
// is not touched before the program wants the window.
bool firstMessageComes(const WindowSocket& link) {
    pollfd wait{link.fd(), POLLIN, 0};
    while (poll(&wait, 1, -1) < 0 && errno == EINTR) {
    }
    char byte = 0;
    return recv(link.fd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
}

int failWith(WindowSocket& link, OpenFault fault) {
    link.send(FailedMessage{fault});
    sendLastWords(link);
    SDL_Quit();
    return 0;
}
} // namespace

bool isStreamSocket(int fd) {
    int type = 0;
    socklen_t length = sizeof type;
    return getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
}

int runWindowHelper(int socketFd, int pictureFd) {
    if (!isStreamSocket(socketFd)) {
        return windowlink::badStartStatus;
    }
    WindowSocket link(socketFd);
    std::optional<SharedPicture> picture = SharedPicture::openForReading(pictureFd);
    if (!picture) {
        return windowlink::badStartStatus;
    }
    if (!firstMessageComes(link)) {
        return 0; // not wanted after all
    }
    if (!startVideo()) {
        return failWith(link, OpenFault::noDisplay);
    }
    std::unique_ptr<PictureWindow> window = PictureWindow::open("TAVI");
    if (!window) {
        return failWith(link, OpenFault::noWindow);
    }
    link.send(ReadyMessage{static_cast<std::uint16_t>(window->scale())});
    link.send(window->size());
    Session session(link, *picture, *window);
    session.run();
    // The program has closed its end: the process ends at once, and the
    // display server, seeing its connection close, takes the window down
    // with everything else of ours. No call goes to the display on the way
    // out, which might be the one that is failing, nor to the audio device,
    // whose closing takes SDL 25 ms while the program waits for this end.
    std::_Exit(0);
}

} // namespace windowhelper
