#include "platform/window/audio_helper.h"

#include "platform/window/sound_player.h"
#include "platform/window/window_helper.h"
#include "platform/window_link/launch.h"
#include "platform/window_link/message_socket.h"

#include <SDL.h>
#include <cstdlib>
#include <poll.h>

namespace windowhelper {

namespace {
// Plays the tones that come until the program closes its end.
void playTones(windowlink::WindowSocket& link, SoundPlayer& sound) {
    bool misused = false;
    while (link.state() == windowlink::WindowSocket::State::open && !misused) {
        pollfd wait{link.fd(), static_cast<short>(POLLIN | (link.hasOutbox() ? POLLOUT : 0)), 0};
        poll(&wait, 1, -1);
        link.receive([&](windowlink::ToWindow&& message) {
            if (const auto* tone = std::get_if<windowlink::ToneMessage>(&message)) {
                sound.play(*tone);
            } else {
                misused = true; // the program sends nothing else to this mode
            }
        });
        link.flush();
    }
}
} // namespace

int runAudioHelper(int socketFd) {
    if (!isStreamSocket(socketFd)) {
        return windowlink::badStartStatus;
    }
    windowlink::WindowSocket link(socketFd);
    SoundPlayer sound([&link](const windowlink::FromWindow& message) { link.send(message); });
    sound.open();
    playTones(link, sound);
    if (sound.playing()) {
        // The program has closed its end and waits for this process to end:
        // it ends at once, without the 25 ms SDL takes to close a device
        // (whose server sees it go).
        std::_Exit(0);
    }
    SDL_Quit();
    return 0;
}

} // namespace windowhelper
