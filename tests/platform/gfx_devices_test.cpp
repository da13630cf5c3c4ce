/*
 * Checks which device graphics mode picks when no window can be opened, where the window helper
 * and private programs are looked for, and how key presses reach a sink. The device tests install
 * a windowless device, enter graphics mode, note the device's name and leave again. The windowless
 * device, the helper's path and the key sink are settings shared by the whole program, so a test
 * that sets one has to put it back.
 */
#include "platform/display/key_press.h"
#include "platform/window_client/window_helper_path.h"
#include "platform/gfx_fixture.h"
#include "platform/parts/private_parts.h"
#include "support/scoped_no_display.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// A windowless device that may refuse to open.
class FakeDevice final : public gfx::Device {
  public:
    explicit FakeDevice(bool opens) : opens_(opens) {}
    const char* name() const override { return "fake"; }
    bool open(const gfx::FrameBuffer&) override { return opens_; }
    void close() override {}
    void drawn() override {}
    void sleepUntil(std::int64_t, bool) override {}

  private:
    bool opens_;
};

class DeviceChoiceTest : public testing::Test {
  protected:
    // Leaves graphics mode first, then takes away the windowless device, which would otherwise
    // still be offered in the next test.
    ~DeviceChoiceTest() override {
        gfx::leaveGraphicsMode();
        gfx::setWindowlessDevice(nullptr);
    }

    static std::string deviceAfterEntering() {
        gfx::enterGraphicsMode();
        // Copied before leaving, because the current name is empty outside graphics mode.
        std::string name = gfx::currentDeviceName();
        gfx::leaveGraphicsMode();
        return name;
    }

    ScopedNoDisplay noDisplay; // no window can be opened
    ScopedGraphicsDevice device{false};
    ScopedFakeClock fake;
};

TEST_F(DeviceChoiceTest, WithoutAWindowTheWindowlessDeviceComesBeforeHeadless) {
    gfx::setWindowlessDevice([] { return std::make_unique<FakeDevice>(true); });
    EXPECT_EQ(deviceAfterEntering(), "fake");
    EXPECT_EQ(deviceAfterEntering(), "fake"); // chosen again at every entering
    EXPECT_STREQ(gfx::currentDeviceName(), "");
}

TEST_F(DeviceChoiceTest, HeadlessWhenNothingElseOpens) {
    // A device that refuses to open is passed over just as if none had been set.
    gfx::setWindowlessDevice([] { return std::make_unique<FakeDevice>(false); });
    EXPECT_EQ(deviceAfterEntering(), "headless");
    gfx::setWindowlessDevice(nullptr);
    EXPECT_EQ(deviceAfterEntering(), "headless");
}

TEST_F(DeviceChoiceTest, ForcedHeadlessSkipsEveryOtherDevice) {
    gfx::setWindowlessDevice([] { return std::make_unique<FakeDevice>(true); });
    gfx::useHeadlessDevice(true);
    EXPECT_EQ(deviceAfterEntering(), "headless");
}

// The second candidate swaps the program's own directory for a lib beside it: /home/a/build/tavi
// leads to /home/a/lib/tavi/.
TEST(WindowHelperPathTest, BesideTheProgramThenAmongThePrivatePartsOfItsInstallation) {
    EXPECT_EQ(gfx::windowHelperCandidates("/usr/bin/tavi"),
              (std::vector<std::string>{"/usr/bin/tavi-window", "/usr/lib/tavi/tavi-window"}));
    EXPECT_EQ(
        gfx::windowHelperCandidates("/home/a/build/tavi"),
        (std::vector<std::string>{"/home/a/build/tavi-window", "/home/a/lib/tavi/tavi-window"}));
}

TEST(PrivatePartsTest, OnlyAnExecutableFileBesideTheRunningProgramIsFound) {
    // readlink writes no terminating zero; the zeroed array and the byte held back supply it.
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string program(self);
    const std::string name = program.substr(program.rfind('/') + 1);
    EXPECT_EQ(privateProgramPath(name), program);
    EXPECT_EQ(privateProgramPath("CTestTestfile.cmake"), ""); // there, but not executable
    EXPECT_EQ(privateProgramPath("no-such-part"), "");
}

TEST(WindowHelperPathTest, ATestProgramFindsNoneBesideItButTheOneItNames) {
    EXPECT_EQ(gfx::windowHelperPath(), ""); // the test programs lie apart from tavi-window
    gfx::setWindowHelperPath("/opt/tavi-window");
    EXPECT_EQ(gfx::windowHelperPath(), "/opt/tavi-window");
    // An empty path takes the named helper back, so the search counts again.
    gfx::setWindowHelperPath({});
    EXPECT_EQ(gfx::windowHelperPath(), "");
}

TEST(KeySinkTest, DeliversToTheInstalledSinkOnly) {
    std::vector<gfx::KeyPress> received;
    gfx::deliverKey({gfx::KeyPress::Key::enter, 0, false}); // no sink: dropped
    gfx::setKeySink([&](const gfx::KeyPress& key) { received.push_back(key); });
    gfx::deliverKey({gfx::KeyPress::Key::character, U'x', true});
    // The sink holds a reference to the local vector, so it must be gone before the test returns.
    gfx::setKeySink(nullptr);
    gfx::deliverKey({gfx::KeyPress::Key::escape, 0, false});
    EXPECT_EQ(received, (std::vector<gfx::KeyPress>{{gfx::KeyPress::Key::character, U'x', true}}));
}

} // namespace
