/*
 * Checks which device a film opens on entering graphics mode, and where the window helper and
 * other private programs are looked for. The film tests pass an opener and read the device's name
 * between entering and leaving; the path tests compare plain strings or use the running test
 * program as the file to be found.
 */
#include "platform/film/film.h"
#include "platform/parts/private_parts.h"
#include "platform/window_client/window_helper_path.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// A device that shows nothing.
class FakeDevice final : public gfx::Device {
  public:
    const char* name() const override { return "fake"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    gfx::DeviceInput sleepUntil(std::int64_t, bool, int) override { return {}; }
};

// The name of the device a film opens when it enters graphics mode.
std::string deviceAfterEntering(gfx::Film& film) {
    film.enterGraphicsMode();
    // The name is copied before leaving, because afterwards the film reports an empty one.
    std::string name = film.deviceName();
    film.leaveGraphicsMode();
    return name;
}

TEST(FilmDeviceTest, AFilmOpensTheDeviceOfItsOpenerAtEveryEntering) {
    const ScopedFakeClock fake;
    TestFilmHost host;
    int opened = 0;
    // The opener counts its calls through a reference: two enterings must give two devices, so
    // none is kept for the next time.
    gfx::Film film(host, [&opened](const gfx::FrameBuffer&) {
        ++opened;
        return std::make_unique<FakeDevice>();
    });
    EXPECT_EQ(deviceAfterEntering(film), "fake");
    EXPECT_EQ(deviceAfterEntering(film), "fake");
    EXPECT_EQ(opened, 2);
    EXPECT_STREQ(film.deviceName(), "");
}

TEST(FilmDeviceTest, HeadlessWhenTheOpenerGivesNoneOrThereIsNoOpener) {
    const ScopedFakeClock fake;
    TestFilmHost host;
    // An opener that returns null and an empty opener both end in the headless device, not in a
    // failure.
    gfx::Film refused(host, [](const gfx::FrameBuffer&) { return nullptr; });
    EXPECT_EQ(deviceAfterEntering(refused), "headless");
    gfx::Film plain(host, {});
    EXPECT_EQ(deviceAfterEntering(plain), "headless");
}

TEST(WindowHelperPathTest, BesideTheProgramThenAmongThePrivatePartsOfItsInstallation) {
    // The second candidate replaces the program's directory with lib/tavi beside it: /home/a/build
    // gives /home/a/lib/tavi.
    EXPECT_EQ(gfx::windowHelperCandidates("/usr/bin/tavi"),
              (std::vector<std::string>{"/usr/bin/tavi-window", "/usr/lib/tavi/tavi-window"}));
    EXPECT_EQ(
        gfx::windowHelperCandidates("/home/a/build/tavi"),
        (std::vector<std::string>{"/home/a/build/tavi-window", "/home/a/lib/tavi/tavi-window"}));
}

TEST(PrivatePartsTest, OnlyAnExecutableFileBesideTheRunningProgramIsFound) {
    char self[4096] = {};
    // readlink() writes no terminating zero; the zeroed buffer and the byte held back supply it.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string program(self);
    const std::string name = program.substr(program.rfind('/') + 1);
    EXPECT_EQ(privateProgramPath(name), program);
    EXPECT_EQ(privateProgramPath("CTestTestfile.cmake"), ""); // there, but not executable
    EXPECT_EQ(privateProgramPath("no-such-part"), "");
}

TEST(WindowHelperPathTest, ATestProgramFindsNoneBesideIt) {
    EXPECT_EQ(gfx::windowHelperPath(), ""); // the test programs lie apart from tavi-window
}

} // namespace
