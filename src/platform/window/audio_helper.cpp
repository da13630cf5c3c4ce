#include "platform/window/audio_helper.h"

#include "platform/window/sound_player.h"
#include "platform/window/window_helper.h"
#include "platform/window_link/message_socket.h"

#include <poll.h>

namespace windowhelper {

int runAudioHelper(int socketFd) {
    if (!isStreamSocket(socketFd)) {
        return badStartStatus;
    }
    windowlink::MessageSocket link(socketFd);
    SoundPlayer sound([&link](const windowlink::Message& message) { link.send(message); });
    sound.open();
    bool misused = false;
    while (link.state() == windowlink::MessageSocket::State::open && !misused) {
        pollfd wait{link.fd(), static_cast<short>(POLLIN | (link.hasOutbox() ? POLLOUT : 0)), 0};
        poll(&wait, 1, -1);
        link.receive([&](windowlink::Message&& message) {
            if (const auto* tone = std::get_if<windowlink::ToneMessage>(&message)) {
                sound.play(*tone);
            } else {
                misused = true; // the program sends nothing else to this mode
            }
        });
        link.flush();
    }
    return 0;
}

} // namespace windowhelper
