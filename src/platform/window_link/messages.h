#pragma once

#include "platform/window_link/keys.h"
#include "platform/window_link/picture.h"
#include "platform/window_link/tile_mask.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The messages between the program and its window process, one type for each
// direction. Each goes over the socket as a header of eight bytes (kind,
// three zero bytes, payload length) and its payload, in the byte order of
// the machine both run on. Every message lists its fields once, with their
// ranges, in walk(): the one writer and the one reader (messages.cpp) walk
// that list, and the reader refuses a value out of its range, padding that
// is not zero, and a payload of any other length.
namespace windowlink {

inline constexpr int paletteColours = 16;
inline constexpr std::size_t maxTitleBytes = 256;
// The most rectangles a present carries (tile_mask.h gives no more).
inline constexpr std::size_t maxPresentRects = maxTileRuns;

// --- To the window ---------------------------------------------------------

// Before the first present: the colour of each palette index as red, green
// and blue.
struct PaletteMessage {
    static constexpr std::uint8_t kind = 3;
    std::array<std::array<std::uint8_t, 3>, paletteColours> colours{};

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        for (auto& colour : m.colours) {
            for (auto& part : colour) {
                w.number(part);
            }
        }
    }
    friend bool operator==(const PaletteMessage&, const PaletteMessage&) = default;
};

// The rectangles of the shared picture that changed, which holds a picture
// of that size now; the window shows them and tells so in the shared
// picture's record (shared_picture.h), with the same sequence. A picture of
// another size than the one before is sent whole.
struct PresentMessage {
    static constexpr std::uint8_t kind = 1;
    std::uint32_t sequence = 0;
    std::vector<PictureRect> rects;
    std::uint16_t width = pictureWidth;
    std::uint16_t height = pictureHeight;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.number(m.sequence);
        w.number(m.width);
        w.number(m.height);
        w.check(pictureFits(m.width, m.height));
        w.list(m.rects, maxPresentRects, [&w, &m](auto& rect) {
            w.number(rect.x);
            w.number(rect.y);
            w.number(rect.width);
            w.number(rect.height);
            w.check(insidePicture(rect, m.width, m.height));
        });
    }
    friend bool operator==(const PresentMessage&, const PresentMessage&) = default;
};

// Its title (UTF-8).
struct TitleMessage {
    static constexpr std::uint8_t kind = 2;
    std::string text;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.text(m.text, maxTitleBytes);
    }
    friend bool operator==(const TitleMessage&, const TitleMessage&) = default;
};

inline constexpr std::uint16_t minToneHz = 20;
inline constexpr std::uint16_t maxToneHz = 20000;
inline constexpr std::uint32_t maxToneMicros = 1000000;

// Play a tone of that pitch and length, mixed with whatever sounds already.
// The first one opens the audio device.
struct ToneMessage {
    static constexpr std::uint8_t kind = 4;
    std::uint16_t hz = 440;
    std::uint32_t durationMicros = 0;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.number(m.hz, minToneHz, maxToneHz);
        w.padding(2);
        w.number(m.durationMicros, std::uint32_t{1}, maxToneMicros);
    }
    friend bool operator==(const ToneMessage&, const ToneMessage&) = default;
};

// The tone within the limits the window process takes.
inline ToneMessage toneWithinLimits(int hz, std::int64_t micros) {
    return {static_cast<std::uint16_t>(std::clamp<int>(hz, minToneHz, maxToneHz)),
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(micros, 1, maxToneMicros))};
}

// Switch between the window and the full screen; the picture keeps its
// aspect ratio there, centred.
struct FullScreenMessage {
    static constexpr std::uint8_t kind = 5;

    template <typename Self, typename Walk> static void walk(Self&, Walk&) {}
    friend bool operator==(const FullScreenMessage&, const FullScreenMessage&) = default;
};

// --- From the window -------------------------------------------------------

// It stands on the display, scaled by that factor.
struct ReadyMessage {
    static constexpr std::uint8_t kind = 16;
    std::uint16_t scale = 1;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.number(m.scale, std::uint16_t{1}, std::uint16_t{64});
        w.padding(2);
    }
    friend bool operator==(const ReadyMessage&, const ReadyMessage&) = default;
};

enum class OpenFault : std::uint8_t {
    noDisplay = 1, // no display could be reached
    noWindow = 2,  // the display refused the window
};

// No window; the process ends.
struct FailedMessage {
    static constexpr std::uint8_t kind = 17;
    OpenFault fault = OpenFault::noDisplay;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.choice(m.fault, OpenFault::noDisplay, OpenFault::noWindow);
    }
    friend bool operator==(const FailedMessage&, const FailedMessage&) = default;
};

// A key typed into the window.
struct KeyMessage {
    static constexpr std::uint8_t kind = 19;
    KeyPress press;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.choice(m.press.key, KeyCode::character, lastKeyCode);
        w.flag(m.press.alt);
        w.padding(2);
        w.number(m.press.character, char32_t{0}, char32_t{0x10FFFF});
    }
    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

// It was asked to close (its close button, the end of the session). The
// window stays until the program closes it.
struct CloseRequestMessage {
    static constexpr std::uint8_t kind = 20;

    template <typename Self, typename Walk> static void walk(Self&, Walk&) {}
    friend bool operator==(const CloseRequestMessage&, const CloseRequestMessage&) = default;
};

// The size of the window's inside, in pixels: after Ready, and whenever it
// changed (resized, full screen), so that views can be drawn to it.
struct SizeMessage {
    static constexpr std::uint8_t kind = 22;
    std::uint16_t width = pictureWidth;
    std::uint16_t height = pictureHeight;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.number(m.width, std::uint16_t{1}, std::uint16_t{65535});
        w.number(m.height, std::uint16_t{1}, std::uint16_t{65535});
    }
    friend bool operator==(const SizeMessage&, const SizeMessage&) = default;
};

enum class SoundState : std::uint8_t {
    playing = 1,  // the audio device is open
    noDevice = 2, // no audio device could be opened (none, or busy)
};

// How the audio device it was asked for stands.
struct SoundMessage {
    static constexpr std::uint8_t kind = 21;
    SoundState state = SoundState::playing;

    template <typename Self, typename Walk> static void walk(Self& m, Walk& w) {
        w.choice(m.state, SoundState::playing, SoundState::noDevice);
    }
    friend bool operator==(const SoundMessage&, const SoundMessage&) = default;
};

// What the program sends, and what the window process sends back.
using ToWindow =
    std::variant<PaletteMessage, PresentMessage, TitleMessage, ToneMessage, FullScreenMessage>;
using FromWindow = std::variant<ReadyMessage, FailedMessage, KeyMessage, CloseRequestMessage,
                                SoundMessage, SizeMessage>;

inline constexpr std::size_t headerBytes = 8;

// Appends the message in its wire form.
void appendMessage(std::vector<std::uint8_t>& wire, const ToWindow& message);
void appendMessage(std::vector<std::uint8_t>& wire, const FromWindow& message);

// Takes the byte stream of one direction as it arrives, in pieces of any
// size, and gives back the messages in it. A message that breaks the rules
// (an unknown kind or one of the other direction, a wrong length, a value
// out of its range, padding that is not zero) stops the decoder for good.
template <typename Message> class MessageDecoder {
  public:
    void feed(const std::uint8_t* bytes, std::size_t count);
    // The next complete message, if one has arrived.
    std::optional<Message> next();
    bool failed() const { return failed_; }
    // Bytes of a message that has not fully arrived.
    bool partial() const { return read_ < buffer_.size(); }

  private:
    std::vector<std::uint8_t> buffer_;
    std::size_t read_ = 0;
    bool failed_ = false;
};

} // namespace windowlink
