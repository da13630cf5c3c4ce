#pragma once

#include "platform/window_client/window_process.h"
#include "platform/window_link/messages.h"
#include "platform/window_link/shared_picture.h"

#include <cstdint>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// The window process as a test plays it: the other end of the socket and the
// shared picture, read and answered by the test in its own time.
class FakeWindow {
  public:
    FakeWindow(int fd, windowlink::SharedPicture picture) : fd_(fd), picture_(std::move(picture)) {}
    ~FakeWindow() { close(); }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    // Everything that has arrived, decoded; endOfStream tells whether the
    // program has closed its end.
    std::vector<windowlink::ToWindow> read() {
        std::uint8_t bytes[65536];
        ssize_t got;
        while (fd_ >= 0 && (got = recv(fd_, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
            decoder_.feed(bytes, static_cast<std::size_t>(got));
        }
        if (fd_ >= 0 && got == 0) {
            endOfStream = true;
        }
        std::vector<windowlink::ToWindow> messages;
        while (auto message = decoder_.next()) {
            messages.push_back(*message);
        }
        sawPartMessage = sawPartMessage || decoder_.partial();
        return messages;
    }

    // The presents among what has arrived.
    std::vector<windowlink::PresentMessage> presents() {
        std::vector<windowlink::PresentMessage> found;
        for (windowlink::ToWindow& message : read()) {
            if (auto* present = std::get_if<windowlink::PresentMessage>(&message)) {
                found.push_back(*present);
            }
        }
        return found;
    }

    void send(const windowlink::FromWindow& message) {
        std::vector<std::uint8_t> wire;
        windowlink::appendMessage(wire, message);
        sendBytes(wire);
    }
    // Bytes of any kind, as a window process that has lost its way might send.
    void sendBytes(const std::vector<std::uint8_t>& wire) {
        (void)::send(fd_, wire.data(), wire.size(), MSG_NOSIGNAL);
    }

    // Tells the program, as the window process does, that the present of
    // that sequence is shown and the display has answered since.
    void tellShown(const windowlink::ShownPresent& shown) {
        picture_.tellShown(shown);
        picture_.tellAnswered(shown.sequence);
    }
    // Shown, its display not heard from since.
    void tellShownUnanswered(const windowlink::ShownPresent& shown) { picture_.tellShown(shown); }

    // The window process ends: its end of the socket closes.
    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    // The pixel of the picture the shared picture holds, of that width.
    int pixel(int x, int y, int width = windowlink::pictureWidth) const {
        return picture_.pixels()[static_cast<std::size_t>(y * width + x)];
    }
    int fd() const { return fd_; }

    bool endOfStream = false;
    bool sawPartMessage = false; // a read ended within a message

  private:
    int fd_;
    windowlink::SharedPicture picture_;
    windowlink::MessageDecoder<windowlink::ToWindow> decoder_;
};

// What happened to the fake window process, and how its socket is made.
struct FakeProcessLog {
    int programSendBuffer = 0;    // SO_SNDBUF of the program's end; 0: the system's
    std::optional<int> endStatus; // the wait status it ends with
    int finishes = 0;
    bool killed = false;
    int starts = 0; // how often the process was started
};

class FakeWindowProcess final : public gfx::WindowProcess {
  public:
    explicit FakeWindowProcess(FakeProcessLog& log) : log_(log) {}
    int processId() const override { return 0; }
    std::optional<int> endStatus() override { return log_.endStatus; }
    void finish(bool killNow) override {
        ++log_.finishes;
        log_.killed = log_.killed || killNow;
    }

  private:
    FakeProcessLog& log_;
};

// The program's end (ends[0], with the log's send buffer) and the fake's end
// of a socket pair.
inline void programSocketPair(const FakeProcessLog& log, int ends[2]) {
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    if (log.programSendBuffer > 0) {
        setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &log.programSendBuffer,
                   sizeof log.programSendBuffer);
    }
}

// A starter that plays the window process with a FakeWindow on a socketpair,
// or gives the outcome the test asks for.
inline gfx::WindowStarter fakeWindowStarter(std::optional<FakeWindow>& window, FakeProcessLog& log,
                                            gfx::WindowStart::Outcome& outcome) {
    return [&window, &log, &outcome](int pictureFd) {
        if (outcome != gfx::WindowStart::Outcome::started) {
            return gfx::WindowStart{outcome, -1, nullptr};
        }
        ++log.starts;
        int ends[2];
        programSocketPair(log, ends);
        window.emplace(ends[1], *windowlink::SharedPicture::openForReading(dup(pictureFd)));
        return gfx::WindowStart{outcome, ends[0], std::make_unique<FakeWindowProcess>(log)};
    };
}

// A starter of the process for sound alone that plays it with a FakeWindow
// (whose picture is unused), or gives the outcome the test asks for.
inline gfx::SoundStarter fakeSoundStarter(std::optional<FakeWindow>& sound, FakeProcessLog& log,
                                          gfx::WindowStart::Outcome& outcome) {
    return [&sound, &log, &outcome] {
        if (outcome != gfx::WindowStart::Outcome::started) {
            return gfx::WindowStart{outcome, -1, nullptr};
        }
        int ends[2];
        programSocketPair(log, ends);
        sound.emplace(ends[1], *windowlink::SharedPicture::create());
        return gfx::WindowStart{outcome, ends[0], std::make_unique<FakeWindowProcess>(log)};
    };
}

// The tones among the messages.
inline std::vector<windowlink::ToneMessage> tonesIn(const std::vector<windowlink::ToWindow>& all) {
    std::vector<windowlink::ToneMessage> tones;
    for (const windowlink::ToWindow& message : all) {
        if (const auto* tone = std::get_if<windowlink::ToneMessage>(&message)) {
            tones.push_back(*tone);
        }
    }
    return tones;
}
