#include "platform/window_client/display_probe.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace gfx {

namespace {

constexpr int connectWaitMillis = 200;
constexpr int firstX11Port = 6000;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

using FirstWords = std::array<std::uint8_t, 12>;

// The first words of a client, to which a display answers at once: an X
// connection's setup (little-endian, protocol 11.0, no authorisation) and
// Wayland's sync request on the display object (id 1, opcode 0, 12 bytes,
// the callback's new id 2).
constexpr FirstWords xSetup = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr FirstWords waylandSync = {1, 0, 0, 0, 0, 0, 12, 0, 2, 0, 0, 0};

// A display that closes a connection unanswered is asked this often: an X
// server that resets when its last client has gone closes the connections
// it has, and answers the next one; one that is going away refuses it.
constexpr int closedAttempts = 5;

// Whether the display behind the connected socket is there: it answers the
// first words, or says nothing within the wait (a stopped display), rather
// than closing the connection unanswered. The socket is closed.
bool connectedDisplayAnswers(int fd, const FirstWords& firstWords, int answerWaitMillis) {
    bool there = false;
    if (send(fd, firstWords.data(), firstWords.size(), MSG_NOSIGNAL) ==
        static_cast<ssize_t>(firstWords.size())) {
        pollfd wait{fd, POLLIN, 0};
        int ready = 0;
        while ((ready = poll(&wait, 1, answerWaitMillis)) < 0 && errno == EINTR) {
        }
        char byte = 0;
        there = ready == 0 || recv(fd, &byte, 1, MSG_DONTWAIT) == 1;
    }
    close(fd);
    return there;
}

// Whether a display takes a connection made by connect (a socket, or -1)
// and does not close it unanswered, asked again after each such close.
template <typename Connect>
bool displayAnswers(Connect connect, const FirstWords& firstWords, int answerWaitMillis) {
    for (int attempt = 0; attempt < closedAttempts; ++attempt) {
        const int fd = connect();
        if (fd < 0) {
            return false;
        }
        if (connectedDisplayAnswers(fd, firstWords, answerWaitMillis)) {
            return true;
        }
    }
    return false;
}

// Connects to the Unix socket at the path (a leading '@': the abstract one);
// -1 when none takes the connection.
int connectUnixSocket(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const bool abstract = path[0] == '@';
    if (abstract) {
        address.sun_path[0] = '\0';
    }
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Connects to the port of the host, waiting a short while at most; -1 when
// none takes the connection.
int connectTcpPort(const std::string& host, int port) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        return -1;
    }
    int connected = -1;
    for (const addrinfo* at = found; at != nullptr && connected < 0; at = at->ai_next) {
        const int fd = socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            continue;
        }
        bool accepted = connect(fd, at->ai_addr, at->ai_addrlen) == 0;
        if (!accepted && errno == EINPROGRESS) {
            pollfd wait{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            accepted = poll(&wait, 1, connectWaitMillis) == 1 &&
                       getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        if (accepted) {
            connected = fd;
        } else {
            close(fd);
        }
    }
    freeaddrinfo(found);
    return connected;
}

bool xDisplayThere(const std::string& name, int answerWaitMillis) {
    const XDisplayName display = parseXDisplayName(name);
    if (display.number < 0) {
        return false;
    }
    const auto connect = [&display] {
        if (!display.host.empty() && display.host != "unix") {
            return connectTcpPort(display.host, firstX11Port + display.number);
        }
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(display.number);
        const int fd = connectUnixSocket("@" + path);
        return fd >= 0 ? fd : connectUnixSocket(path);
    };
    return displayAnswers(connect, xSetup, answerWaitMillis);
}

bool waylandDisplayThere(const std::string& name, int answerWaitMillis) {
    std::string path = name;
    if (name[0] != '/') {
        const std::string folder = environment("XDG_RUNTIME_DIR");
        if (folder.empty()) {
            return false;
        }
        path = folder + "/" + name;
    }
    return displayAnswers([&path] { return connectUnixSocket(path); }, waylandSync,
                          answerWaitMillis);
}

} // namespace

XDisplayName parseXDisplayName(const std::string& name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos || colon + 1 >= name.size()) {
        return {};
    }
    const std::string host = name.substr(0, colon);
    const char* digits = name.c_str() + colon + 1;
    char* end = nullptr;
    const long number = std::strtol(digits, &end, 10);
    if (end == digits || (*end != '\0' && *end != '.') || number < 0 || number > 65535) {
        return {};
    }
    return {host, static_cast<int>(number)};
}

bool displayThere(int answerWaitMillis) {
    const std::string x11 = environment("DISPLAY");
    if (!x11.empty()) {
        return xDisplayThere(x11, answerWaitMillis);
    }
    const std::string wayland = environment("WAYLAND_DISPLAY");
    return !wayland.empty() && waylandDisplayThere(wayland, answerWaitMillis);
}

} // namespace gfx
