/*
 * Carries messages over a non-blocking stream: outgoing ones are encoded into the outbox and leave
 * as the socket takes them, incoming bytes pass through the decoder to the handler. The two
 * directions end separately, so a failed send does not stop reading. A broken socket stops both
 * for good.
 */
#include "platform/window_link/message_socket.h"

#include <array>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace windowlink {

namespace {
bool wouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}
} // namespace

template <typename Outgoing, typename Incoming>
MessageSocket<Outgoing, Incoming>::~MessageSocket() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Broken wins over closed, and either direction's end is enough for closed, though receive may
// still have bytes to read then.
template <typename Outgoing, typename Incoming>
typename MessageSocket<Outgoing, Incoming>::State MessageSocket<Outgoing, Incoming>::state() const {
    if (broken_) {
        return State::broken;
    }
    return readEnded_ || writeEnded_ ? State::closed : State::open;
}

template <typename Outgoing, typename Incoming>
void MessageSocket<Outgoing, Incoming>::send(const Outgoing& message) {
    queue(message);
    flush();
}

template <typename Outgoing, typename Incoming>
void MessageSocket<Outgoing, Incoming>::queue(const Outgoing& message) {
    if (broken_ || writeEnded_) {
        return;
    }
    // The outbox is emptied only once all of it has gone, so sent_ stays right for a message cut
    // midway: with 10 of 24 bytes taken, the next flush goes on at byte 10.
    if (sent_ == outbox_.size()) {
        outbox_.clear();
        sent_ = 0;
    }
    appendMessage(outbox_, message);
}

template <typename Outgoing, typename Incoming> void MessageSocket<Outgoing, Incoming>::flush() {
    while (!broken_ && !writeEnded_ && sent_ < outbox_.size()) {
        const ssize_t written = ::send(fd_, outbox_.data() + sent_, outbox_.size() - sent_,
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0) {
            sent_ += static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && wouldBlock(errno)) {
            return;
        } else {
            writeEnded_ = true; // EPIPE, ECONNRESET...: the peer is gone
        }
    }
}

template <typename Outgoing, typename Incoming>
void MessageSocket<Outgoing, Incoming>::receive(const std::function<void(Incoming&&)>& handler) {
    std::array<std::uint8_t, 16384> bytes{};
    while (!broken_ && !readEnded_) {
        const ssize_t got = ::recv(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got > 0) {
            decoder_.feed(bytes.data(), static_cast<std::size_t>(got));
        } else if (got == 0) {
            readEnded_ = true;
        } else if (errno == EINTR) {
            continue;
        } else if (wouldBlock(errno)) {
            break;
        } else if (errno == ECONNRESET) {
            readEnded_ = true;
        } else {
            broken_ = true;
        }
        // Runs after an end of stream too. One read may complete several messages or none; the
        // decoder keeps an unfinished one for the next read.
        while (auto message = decoder_.next()) {
            handler(std::move(*message));
        }
        // Asked after the loop, so the messages ahead of a bad one still reach the handler.
        if (decoder_.failed()) {
            broken_ = true;
        }
        if (got > 0 && static_cast<std::size_t>(got) < bytes.size()) {
            break; // all there was: no second call only to hear so
        }
    }
}

// The member templates are defined in this file, so both directions are instantiated here for
// other files to link.
template class MessageSocket<ToWindow, FromWindow>;
template class MessageSocket<FromWindow, ToWindow>;

} // namespace windowlink
