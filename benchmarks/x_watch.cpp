// Watches the X server (DISPLAY) for what the films' window shows, as an
// observer of its own: every top-level window made, mapped or gone, every
// change of its title, and every change of its picture the server reports
// (the Damage extension), each with the time it was seen (CLOCK_MONOTONIC,
// microseconds) on a line of its own on standard output. For the first
// change of the picture after the window was made and after each change of
// its title (a new film), and as soon as it is mapped, it reads the
// window's picture back and tells how many of its pixels are not black, so
// that a black frame shows. A title
// names a new film when what stands before its first dash changes.
//
//     x_watch        (ends when its standard input closes)
//
// Lines: "made ID T", "mapped ID T", "gone ID T", "title ID T TEXT",
// "damage ID T" and "picture ID T LIT WIDTHxHEIGHT".

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

std::int64_t monotonicMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000 + now.tv_nsec / 1000;
}

struct Watched {
    Damage damage = 0;
    bool wantPicture = true; // the next change of its picture is read back
    std::string film;        // the film its title names
};

// The film a title names: what stands before its first " – ".
std::string filmOf(const std::string& title) {
    return title.substr(0, title.find(" \xE2\x80\x93 "));
}

std::string titleOf(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return title;
}

// The pixels of the window that are not black, and its size.
void reportPicture(Display* display, Window window, std::int64_t seen) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        std::printf("picture %lu %lld unmapped\n", window, static_cast<long long>(seen));
        return;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    long lit = 0;
    if (image != nullptr) {
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                lit += (XGetPixel(image, x, y) & 0xFFFFFF) != 0 ? 1 : 0;
            }
        }
        XDestroyImage(image);
    }
    std::printf("picture %lu %lld %ld %dx%d\n", window, static_cast<long long>(seen), lit,
                attributes.width, attributes.height);
}

void handle(Display* display, const XEvent& event, int damageEvent,
            std::map<Window, Watched>& windows) {
    const std::int64_t seen = monotonicMicros();
    if (event.type == CreateNotify) {
        const Window window = event.xcreatewindow.window;
        Watched& watched = windows[window];
        watched.damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask);
        std::printf("made %lu %lld\n", window, static_cast<long long>(seen));
    } else if (event.type == MapNotify && windows.count(event.xmap.window) != 0) {
        std::printf("mapped %lu %lld\n", event.xmap.window, static_cast<long long>(seen));
        reportPicture(display, event.xmap.window, seen); // what it shows once it stands
    } else if (event.type == DestroyNotify && windows.count(event.xdestroywindow.window) != 0) {
        std::printf("gone %lu %lld\n", event.xdestroywindow.window, static_cast<long long>(seen));
        windows.erase(event.xdestroywindow.window);
    } else if (event.type == PropertyNotify && windows.count(event.xproperty.window) != 0 &&
               event.xproperty.atom == XInternAtom(display, "_NET_WM_NAME", False)) {
        const Window window = event.xproperty.window;
        const std::string title = titleOf(display, window);
        std::printf("title %lu %lld %s\n", window, static_cast<long long>(seen), title.c_str());
        Watched& watched = windows[window];
        if (filmOf(title) != watched.film) {
            watched.film = filmOf(title);
            watched.wantPicture = true;
        }
    } else if (event.type == damageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const auto found = windows.find(damage.drawable);
        if (found == windows.end()) {
            return;
        }
        XDamageSubtract(display, damage.damage, None, None);
        std::printf("damage %lu %lld\n", damage.drawable, static_cast<long long>(seen));
        if (found->second.wantPicture) {
            found->second.wantPicture = false;
            reportPicture(display, damage.drawable, seen);
        }
    }
}

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || XDamageQueryExtension(display, &damageEvent, &damageError) == 0) {
        std::fprintf(stderr, "x_watch: no display with the Damage extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready 0 %lld\n", static_cast<long long>(monotonicMicros()));
    std::fflush(stdout);
    std::map<Window, Watched> windows;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            handle(display, event, damageEvent, windows);
        }
        std::fflush(stdout);
        pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        poll(waits, 2, -1);
        if ((waits[1].revents & (POLLIN | POLLHUP)) != 0) {
            char byte = 0;
            if (read(STDIN_FILENO, &byte, 1) <= 0) {
                return 0;
            }
        }
    }
}
