#include "platform/gfx/key_press.h"
#include "platform/gfx/sdl_keys.h"
#include "platform/gfx_fixture.h"
#include "platform/scoped_no_display.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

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
    ~DeviceChoiceTest() override {
        gfx::leaveGraphicsMode();
        gfx::setWindowlessDevice(nullptr);
    }

    static std::string deviceAfterEntering() {
        gfx::enterGraphicsMode();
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

SDL_Event keyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event textInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    return event;
}

TEST(SdlKeysTest, WindowKeysBecomeKeyPresses) {
    using Key = gfx::KeyPress::Key;
    const struct {
        SDL_Event event;
        gfx::KeyPress expected;
    } cases[] = {
        {keyDown(SDLK_RETURN), {Key::enter, 0, false}},
        {keyDown(SDLK_KP_ENTER), {Key::enter, 0, false}},
        {keyDown(SDLK_ESCAPE), {Key::escape, 0, false}},
        {keyDown(SDLK_TAB), {Key::tab, 0, false}},
        {keyDown(SDLK_TAB, KMOD_LSHIFT), {Key::shiftTab, 0, false}},
        {keyDown(SDLK_UP), {Key::up, 0, false}},
        {keyDown(SDLK_DOWN), {Key::down, 0, false}},
        {keyDown(SDLK_LEFT), {Key::left, 0, false}},
        {keyDown(SDLK_RIGHT), {Key::right, 0, false}},
        {keyDown(SDLK_SPACE), {Key::space, 0, false}},
        {keyDown(SDLK_BACKSPACE), {Key::backspace, 0, false}},
        {keyDown(SDLK_s, KMOD_LALT), {Key::character, U's', true}},
        {textInput("S"), {Key::character, U'S', false}},
        {textInput("\xC3\xA4"), {Key::character, U'ä', false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfx::keyPressOf(c.event), c.expected) << c.event.type;
    }
}

TEST(SdlKeysTest, PrintableKeyDownsSpaceTextAndOtherEventsAreNoKeys) {
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    EXPECT_FALSE(gfx::keyPressOf(keyDown(SDLK_a))); // comes again as text input
    EXPECT_FALSE(gfx::keyPressOf(textInput(" ")));  // came as the Space key
    EXPECT_FALSE(gfx::keyPressOf(keyDown(SDLK_F1)));
    EXPECT_FALSE(gfx::keyPressOf(mouse));
}

TEST(KeySinkTest, DeliversToTheInstalledSinkOnly) {
    std::vector<gfx::KeyPress> received;
    gfx::deliverKey({gfx::KeyPress::Key::enter, 0, false}); // no sink: dropped
    gfx::setKeySink([&](const gfx::KeyPress& key) { received.push_back(key); });
    gfx::deliverKey({gfx::KeyPress::Key::character, U'x', true});
    gfx::setKeySink(nullptr);
    gfx::deliverKey({gfx::KeyPress::Key::escape, 0, false});
    EXPECT_EQ(received, (std::vector<gfx::KeyPress>{{gfx::KeyPress::Key::character, U'x', true}}));
}

} // namespace
