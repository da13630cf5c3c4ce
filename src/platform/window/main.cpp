#include "platform/window/audio_helper.h"
#include "platform/window/window_helper.h"
#include "platform/window_link/launch.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

namespace {

// SDL gives the window's title to Xlib in the encoding of the locale; in the
// C locale "–" and "·" of the film's status would be lost, so the character
// type is UTF-8 as in tavi itself.
void useUtf8CharacterType() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Without a session bus, libdbus (which SDL opens) would start one by
    // running whatever "dbus-launch" the search path names, and leave the
    // daemon behind. An address that fails at once keeps it from that.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    // Xlib reads the locale's whole table of compose sequences (over 5000
    // lines for UTF-8) when the window opens, a third of the process's start.
    // Keys typed into the film's window are for the dialogs that follow,
    // which take no composed characters: an empty table does.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // The window's class, as the desktop entry names the program.
    setenv("SDL_VIDEO_X11_WMCLASS", "tavi", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "tavi", 0);
    if (argc == 2 && std::strcmp(argv[1], windowlink::audioOnlyArgument) == 0) {
        return windowhelper::runAudioHelper(windowlink::socketDescriptor);
    }
    useUtf8CharacterType();
    return windowhelper::runWindowHelper(windowlink::socketDescriptor,
                                         windowlink::pictureDescriptor);
}
