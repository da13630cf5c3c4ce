/*
 * Checks how a display's name is parsed and how the probe tells a display that is there from one
 * that is gone, with real Unix sockets in place of a display server. ListeningSocket makes the
 * address connectable, serve() plays the server's side in a thread, and the test points
 * WAYLAND_DISPLAY at the socket before probing. The thread uses the test's socket and string by
 * reference, so it is joined before the string is read or the socket destroyed.
 */
#include "platform/window_client/display_probe.h"
#include "support/scoped_no_display.h"
#include "support/temporary_directory.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TEST(DisplayProbeTest, AnXDisplayNameGivesItsHostAndNumber) {
    const struct {
        const char* name;
        const char* host;
        int number;
    } cases[] = {
        {":0", "", 0},           {":77.0", "", 77},
        {"unix:3", "unix", 3},   {"localhost:10.0", "localhost", 10},
        {"[::1]:2", "[::1]", 2}, {"", "", -1},
        {"wayland-0", "", -1},   {":", "", -1},
        {":x", "", -1},          {":1x", "", -1},
    };
    for (const auto& c : cases) {
        const gfx::XDisplayName parsed = gfx::parseXDisplayName(c.name);
        EXPECT_EQ(parsed.number, c.number) << c.name;
        // For a refused name only the number, -1, is checked; its host is left open.
        if (c.number >= 0) {
            EXPECT_EQ(parsed.host, c.host) << c.name;
        }
    }
}

// A display of the test's own: a Unix socket that listens while it lives.
class ListeningSocket {
  public:
    explicit ListeningSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        listen(fd_, 4);
    }
    ~ListeningSocket() { stop(); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    int fd() const { return fd_; }
    // Setting fd_ to -1 lets the destructor call this again after serve() has already closed the
    // listener.
    void stop() {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
    }

  private:
    int fd_;
};

// The display's side of its next connections, one for each answer: it takes
// the client's first 12 bytes, then answers with a byte (true) or closes the
// connection unanswered (false); at the last, when it goes away, it stops
// listening before that.
std::thread serve(ListeningSocket& display, std::vector<bool> answers, std::string& heard,
                  bool goesAway = false) {
    // The thread accepts one connection per answer, so join() blocks if the probe connects fewer
    // times than that.
    return std::thread([&display, answers = std::move(answers), &heard, goesAway] {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const int client = accept(display.fd(), nullptr, nullptr);
            char words[12];
            // MSG_WAITALL waits for the full 12 bytes; after a short or failed read heard keeps
            // its former content.
            if (recv(client, words, sizeof words, MSG_WAITALL) == sizeof words) {
                heard.assign(words, sizeof words);
            }
            // The listener must be gone before the client sees its connection close, or a quick
            // retry could still connect.
            if (goesAway && i + 1 == answers.size()) {
                display.stop();
            }
            if (answers[i]) {
                send(client, "\1", 1, MSG_NOSIGNAL);
            }
            close(client);
        }
    });
}

TEST(DisplayProbeTest, ADisplayIsThereWhileItsSocketListensAndItDoesNotCloseUnanswered) {
    const ScopedNoDisplay hidden;
    EXPECT_FALSE(gfx::displayThere()) << "no display named";
    const TemporaryDirectory folder;
    const std::string path = (folder.path() / "wayland-test").string();
    setenv("WAYLAND_DISPLAY", path.c_str(), 1);
    EXPECT_FALSE(gfx::displayThere()) << "no socket there";
    {
        ListeningSocket display(path);
        std::string heard;
        std::thread server = serve(display, {true}, heard);
        EXPECT_TRUE(gfx::displayThere(10000)) << "it answers";
        server.join();
        // The length is given because the bytes contain zeros: object 1, opcode 0, size 12 (octal
        // 14) and new id 2, each in little-endian order.
        EXPECT_EQ(heard, std::string("\1\0\0\0\0\0\14\0\2\0\0\0", 12)) << "Wayland's sync";
        server = serve(display, {false, false, true}, heard);
        EXPECT_TRUE(gfx::displayThere(10000)) << "resetting: closes a connection, answers later";
        server.join();
        server = serve(display, {false}, heard, true);
        EXPECT_FALSE(gfx::displayThere(10000)) << "going away: the connection closed unanswered";
        server.join();
    }
    EXPECT_FALSE(gfx::displayThere()) << "gone with its server";
    // Closing a Unix socket leaves its file behind and bind() fails on an existing path, so the
    // second display needs a new one.
    const std::string stoppedPath = (folder.path() / "wayland-stopped").string();
    setenv("WAYLAND_DISPLAY", stoppedPath.c_str(), 1);
    {
        // Nobody accepts here: the kernel completes the connect from the listen queue, so the
        // probe gets a connection but no answer.
        const ListeningSocket display(stoppedPath);
        EXPECT_TRUE(gfx::displayThere(0)) << "a stopped display: it takes the connection, silent";
    }
    setenv("DISPLAY", ":65000", 1); // an X display named comes first; none runs there
    EXPECT_FALSE(gfx::displayThere());
}

} // namespace
