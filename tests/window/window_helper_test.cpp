#include "platform/window/window_helper.h"
#include "platform/window_link/launch.h"
#include "platform/window_link/message_socket.h"
#include "platform/window_link/shared_picture.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace windowlink;

// The window process's start, run in this test program with no display.
class WindowHelperTest : public testing::Test {
  protected:
    WindowHelperTest() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // A folder without a Wayland socket: libwayland finds none and says nothing.
        setenv("XDG_RUNTIME_DIR", testing::TempDir().c_str(), 1);
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        helperEnd = ends[0];
        program.emplace(ends[1]);
    }

    std::vector<FromWindow> answers() {
        std::vector<FromWindow> received;
        program->receive([&](FromWindow&& message) { received.push_back(std::move(message)); });
        return received;
    }

    int helperEnd = -1; // taken over by the window process
    std::optional<ProgramSocket> program;
};

TEST_F(WindowHelperTest, WithoutADisplayItAnswersSoAndEnds) {
    std::optional<SharedPicture> picture = SharedPicture::create();
    ASSERT_TRUE(picture);
    program->send(PaletteMessage{}); // the program wants the window
    EXPECT_EQ(windowhelper::runWindowHelper(helperEnd, dup(picture->fd())), 0);
    EXPECT_EQ(answers(), (std::vector<FromWindow>{FailedMessage{OpenFault::noDisplay}}));
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(program->state(), ProgramSocket::State::closed); // its end closed with it
}

TEST_F(WindowHelperTest, StartedAheadAndNeverWantedItEndsWithoutAWord) {
    std::optional<SharedPicture> picture = SharedPicture::create();
    ASSERT_TRUE(picture);
    program.reset(); // the program's end closes before any message
    EXPECT_EQ(windowhelper::runWindowHelper(helperEnd, dup(picture->fd())), 0);
}

TEST_F(WindowHelperTest, DescriptorsThatAreNotWhatTheProgramPassesEndItAtOnce) {
    const int notAPicture = open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(windowhelper::runWindowHelper(helperEnd, notAPicture), windowlink::badStartStatus);
    EXPECT_TRUE(answers().empty());
    const int notASocket = open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(windowhelper::runWindowHelper(notASocket, -1), windowlink::badStartStatus);
    close(notASocket);
}

} // namespace
