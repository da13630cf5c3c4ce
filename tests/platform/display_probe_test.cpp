#include "platform/window_client/display_probe.h"
#include "support/scoped_no_display.h"
#include "support/temporary_directory.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
    ~ListeningSocket() { close(fd_); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

  private:
    int fd_;
};

TEST(DisplayProbeTest, ADisplayTakesConnectionsWhileItsSocketListens) {
    const ScopedNoDisplay hidden;
    EXPECT_FALSE(gfx::displayTakesConnections()) << "no display named";
    const TemporaryDirectory folder;
    const std::string path = (folder.path() / "wayland-test").string();
    setenv("WAYLAND_DISPLAY", path.c_str(), 1);
    EXPECT_FALSE(gfx::displayTakesConnections()) << "no socket there";
    {
        const ListeningSocket display(path);
        EXPECT_TRUE(gfx::displayTakesConnections());
    }
    EXPECT_FALSE(gfx::displayTakesConnections()) << "gone with its server";
    setenv("DISPLAY", ":65000", 1); // an X display named comes first; none runs there
    EXPECT_FALSE(gfx::displayTakesConnections());
}

} // namespace
