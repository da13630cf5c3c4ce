#include "platform/window_client/display_probe.h"

#include <cerrno>
#include <cstddef>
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

// Connects to the Unix socket at the path (a leading '@': the abstract one).
bool unixSocketAccepts(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) {
        return false;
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
    if (fd < 0) {
        return false;
    }
    const bool accepted = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return accepted;
}

// Connects to the port of the host, waiting a short while at most.
bool tcpPortAccepts(const std::string& host, int port) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        return false;
    }
    bool accepted = false;
    for (const addrinfo* at = found; at != nullptr && !accepted; at = at->ai_next) {
        const int fd = socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            continue;
        }
        if (connect(fd, at->ai_addr, at->ai_addrlen) == 0) {
            accepted = true;
        } else if (errno == EINPROGRESS) {
            pollfd wait{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            accepted = poll(&wait, 1, connectWaitMillis) == 1 &&
                       getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return accepted;
}

bool xDisplayTakesConnections(const std::string& name) {
    const XDisplayName display = parseXDisplayName(name);
    if (display.number < 0) {
        return false;
    }
    if (display.host.empty() || display.host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(display.number);
        return unixSocketAccepts("@" + path) || unixSocketAccepts(path);
    }
    return tcpPortAccepts(display.host, firstX11Port + display.number);
}

bool waylandDisplayTakesConnections(const std::string& name) {
    if (name[0] == '/') {
        return unixSocketAccepts(name);
    }
    const std::string folder = environment("XDG_RUNTIME_DIR");
    return !folder.empty() && unixSocketAccepts(folder + "/" + name);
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

bool displayTakesConnections() {
    const std::string x11 = environment("DISPLAY");
    if (!x11.empty()) {
        return xDisplayTakesConnections(x11);
    }
    const std::string wayland = environment("WAYLAND_DISPLAY");
    return !wayland.empty() && waylandDisplayTakesConnections(wayland);
}

} // namespace gfx
