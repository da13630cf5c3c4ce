/*
 * Runs the sound-only mode of the window process on a second thread and talks to it over a socket
 * pair. The fixture holds the program's end of the pair and a future for the helper's exit status.
 * A test reads the first answer, then ends the helper by closing that end or by sending a message
 * that is no tone.
 */
#include "platform/window/audio_helper.h"
#include "platform/window/window_helper.h"
#include "platform/window_link/launch.h"
#include "platform/window_link/message_socket.h"

#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace windowlink;

// The window process's mode for sound alone, run on a thread of this test
// program with an audio driver that does not exist.
class AudioHelperTest : public testing::Test {
  protected:
    AudioHelperTest() {
        // Set before the thread starts, since changing the environment while another thread reads
        // it is a data race.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        helper = std::async(std::launch::async,
                            [fd = ends[0]] { return windowhelper::runAudioHelper(fd); });
        program.emplace(ends[1]);
    }
    ~AudioHelperTest() override {
        // Closing this end is what lets a helper that still runs return; waiting first could block
        // for good.
        program.reset();
        // After a test has called get() the future is no longer valid, and waiting on it would be
        // undefined.
        if (helper.valid()) {
            helper.wait();
        }
        unsetenv("SDL_AUDIODRIVER");
    }

    // The first answer, waiting for it a few seconds at most.
    std::optional<FromWindow> answer() {
        std::optional<FromWindow> first;
        // 50 polls of 100 ms each give up after about 5 seconds.
        for (int tries = 0; tries < 50 && !first; ++tries) {
            pollfd wait{program->fd(), POLLIN, 0};
            poll(&wait, 1, 100);
            program->receive([&](FromWindow&& message) { first = std::move(message); });
        }
        return first;
    }

    std::optional<ProgramSocket> program;
    std::future<int> helper;
};

TEST_F(AudioHelperTest, WithoutAnAudioDeviceItSaysSoAndEndsWithTheProgramsSocket) {
    EXPECT_EQ(answer(), FromWindow(SoundMessage{SoundState::noDevice}));
    program->send(ToneMessage{440, 30000}); // dropped, no harm
    program.reset();
    EXPECT_EQ(helper.get(), 0);
}

TEST_F(AudioHelperTest, AMessageThatIsNoToneEndsIt) {
    EXPECT_TRUE(answer());
    program->send(TitleMessage{"TAVI"});
    // The program's end is still open here, so it is the message that ends the helper and not a
    // closed socket.
    EXPECT_EQ(helper.get(), 0);
}

TEST(AudioHelperStart, ADescriptorThatIsNoSocketEndsItAtOnce) {
    const int notASocket = open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(windowhelper::runAudioHelper(notASocket), windowlink::badStartStatus);
    close(notASocket);
}

} // namespace
