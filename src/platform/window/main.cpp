#include "platform/window/window_helper.h"

#include <cstdlib>

int main() {
    // Without a session bus, libdbus (which SDL opens) would start one by
    // running whatever "dbus-launch" the search path names, and leave the
    // daemon behind. An address that fails at once keeps it from that.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    return windowhelper::runWindowHelper(windowhelper::socketDescriptor,
                                         windowhelper::pictureDescriptor);
}
