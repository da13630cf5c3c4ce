/*
 * Runs a ProgramSocket against a bare descriptor on a single thread, checking delivery, order,
 * buffering and how the end of the connection is reported. Each test gets its own socketpair from
 * the fixture. What the program sends is read back through peerReads and its decoder; what it
 * receives is encoded by peerSends and collected by receiveAll. As nothing runs in parallel, a
 * call that waited for the other end would hang the test.
 */
#include "platform/window_link/message_socket.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace windowlink;
using State = ProgramSocket::State;

// The program's end as a ProgramSocket, the other as a plain descriptor
// playing the window process.
class MessageSocketTest : public testing::Test {
  protected:
    MessageSocketTest() {
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        socket.emplace(ends[0]);
        peer = ends[1];
    }
    // Tests that close the peer themselves set it to -1, so that the descriptor is not closed a
    // second time here.
    ~MessageSocketTest() override {
        if (peer >= 0) {
            close(peer);
        }
    }

    std::vector<FromWindow> receiveAll() {
        std::vector<FromWindow> received;
        socket->receive([&](FromWindow&& message) { received.push_back(std::move(message)); });
        return received;
    }

    // Everything the peer can read now, decoded.
    std::vector<ToWindow> peerReads() {
        std::uint8_t bytes[65536];
        ssize_t got;
        // MSG_DONTWAIT ends the loop with -1 once the buffer is drained; a closed other end gives
        // 0. Bytes of an unfinished message stay in the decoder member for the next call.
        while ((got = recv(peer, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
            decoder.feed(bytes, static_cast<std::size_t>(got));
        }
        std::vector<ToWindow> messages;
        while (auto message = decoder.next()) {
            messages.push_back(*message);
        }
        return messages;
    }

    // Joins all messages into one write that must be taken whole. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void peerSends(const std::vector<FromWindow>& messages) {
        std::vector<std::uint8_t> wire;
        for (const FromWindow& m : messages) {
            appendMessage(wire, m);
        }
        ASSERT_EQ(write(peer, wire.data(), wire.size()), static_cast<ssize_t>(wire.size()));
    }

    std::optional<ProgramSocket> socket;
    int peer = -1;
    MessageDecoder<ToWindow> decoder;
};

TEST_F(MessageSocketTest, MessagesGoBothWays) {
    socket->send(TitleMessage{"TAVI"});
    EXPECT_EQ(peerReads(), (std::vector<ToWindow>{TitleMessage{"TAVI"}}));
    peerSends({ReadyMessage{2}, KeyMessage{{KeyCode::escape, 0, false}}});
    EXPECT_EQ(receiveAll(),
              (std::vector<FromWindow>{ReadyMessage{2}, KeyMessage{{KeyCode::escape, 0, false}}}));
    EXPECT_EQ(socket->state(), State::open);
    EXPECT_TRUE(receiveAll().empty()); // nothing more: no waiting either
}

TEST_F(MessageSocketTest, AQueuedMessageWaitsForTheNextSendAndGoesFirst) {
    socket->queue(TitleMessage{"TAVI"});
    EXPECT_TRUE(socket->hasOutbox());
    EXPECT_TRUE(peerReads().empty());
    socket->send(FullScreenMessage{});
    EXPECT_EQ(peerReads(), (std::vector<ToWindow>{TitleMessage{"TAVI"}, FullScreenMessage{}}));
    EXPECT_FALSE(socket->hasOutbox());
}

TEST_F(MessageSocketTest, WhatTheSocketDoesNotTakeWaitsAndGoesWholeLater) {
    // A small send buffer fills early, so that part of the stream has to stay in the outbox.
    int small = 4096;
    setsockopt(socket->fd(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    std::vector<ToWindow> sent;
    for (std::uint32_t i = 1; !socket->hasOutbox(); ++i) {
        ASSERT_LT(i, 10000u) << "the socket never filled";
        std::vector<PictureRect> rects(500, PictureRect{0, 0, 16, 16});
        sent.push_back(PresentMessage{i, rects});
        socket->send(sent.back()); // returns at once even when full
    }
    std::vector<ToWindow> received;
    // Each round drains the peer first to make room, then lets flush push out more.
    while (socket->hasOutbox()) {
        for (ToWindow& m : peerReads()) {
            received.push_back(std::move(m));
        }
        socket->flush();
    }
    // The last flush only moves the rest into the kernel's buffer, so it still has to be read.
    for (ToWindow& m : peerReads()) {
        received.push_back(std::move(m));
    }
    EXPECT_EQ(received, sent);
    EXPECT_EQ(socket->state(), State::open);
}

TEST_F(MessageSocketTest, APeerThatClosedIsSeenAfterItsLastMessages) {
    peerSends({SizeMessage{1280, 1024}});
    close(peer);
    peer = -1;
    EXPECT_EQ(receiveAll(), (std::vector<FromWindow>{SizeMessage{1280, 1024}}));
    EXPECT_TRUE(receiveAll().empty()); // the end shows at the read after the last bytes
    EXPECT_EQ(socket->state(), State::closed);
}

TEST_F(MessageSocketTest, SendingToAPeerThatIsGoneRaisesNoSignalAndStillReadsWhatItSaidLast) {
    peerSends({FailedMessage{OpenFault::noDisplay}});
    close(peer);
    peer = -1;
    // SIGPIPE's default action would end this test program.
    socket->send(TitleMessage{"TAVI"});
    socket->send(TitleMessage{"TAVI"});
    EXPECT_EQ(socket->state(), State::closed);
    // The closed state does not discard what had already arrived: the message written before the
    // close is still delivered.
    EXPECT_EQ(receiveAll(), (std::vector<FromWindow>{FailedMessage{OpenFault::noDisplay}}));
}

TEST_F(MessageSocketTest, BytesThatBreakTheProtocolBreakTheSocket) {
    // Eight bytes make one whole header, so the decoder refuses the kind 0x77 instead of waiting
    // for more. The state becomes broken, not closed, as the peer is still connected.
    const std::uint8_t garbage[8] = {0x77, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(write(peer, garbage, sizeof garbage), 8);
    EXPECT_TRUE(receiveAll().empty());
    EXPECT_EQ(socket->state(), State::broken);
}

} // namespace
