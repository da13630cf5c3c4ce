#pragma once

#include "platform/window_link/keys.h"
#include "platform/window_link/picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The messages between the program and its window process. Each goes over the
// socket as a header of eight bytes (kind, three zero bytes, payload length)
// and its payload, in the byte order of the machine both run on.
namespace windowlink {

inline constexpr int paletteColours = 16;

// To the window, before the first present: the colour of each palette index
// as red, green and blue.
struct PaletteMessage {
    std::array<std::array<std::uint8_t, 3>, paletteColours> colours{};
    friend bool operator==(const PaletteMessage&, const PaletteMessage&) = default;
};

// To the window: the rectangles of the shared picture that changed; the
// window shows them and answers with ShownMessage of the same sequence.
struct PresentMessage {
    std::uint32_t sequence = 0;
    std::vector<PictureRect> rects;
    friend bool operator==(const PresentMessage&, const PresentMessage&) = default;
};

// To the window: its title (UTF-8).
struct TitleMessage {
    std::string text;
    friend bool operator==(const TitleMessage&, const TitleMessage&) = default;
};

// From the window: it stands on the display, scaled by that factor.
struct ReadyMessage {
    std::uint16_t scale = 1;
    friend bool operator==(const ReadyMessage&, const ReadyMessage&) = default;
};

enum class OpenFault : std::uint8_t {
    noDisplay = 1, // no display could be reached
    noWindow = 2,  // the display refused the window
};

// From the window process: no window; it ends.
struct FailedMessage {
    OpenFault fault = OpenFault::noDisplay;
    friend bool operator==(const FailedMessage&, const FailedMessage&) = default;
};

// From the window: the present of that sequence (and every earlier one) is on
// the display since that monotonic time (CLOCK_MONOTONIC, microseconds).
struct ShownMessage {
    std::uint32_t sequence = 0;
    std::int64_t shownMicros = 0;
    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// From the window: a key typed into it.
struct KeyMessage {
    KeyPress press;
    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

// From the window: it was asked to close (its close button, the end of the
// session). The window stays until the program closes it.
struct CloseRequestMessage {
    friend bool operator==(const CloseRequestMessage&, const CloseRequestMessage&) = default;
};

// To the window process: play a tone of that pitch and length, mixed with
// whatever sounds already. The first one opens the audio device.
struct ToneMessage {
    std::uint16_t hz = 440;
    std::uint32_t durationMicros = 0;
    friend bool operator==(const ToneMessage&, const ToneMessage&) = default;
};

inline constexpr std::uint16_t minToneHz = 20;
inline constexpr std::uint16_t maxToneHz = 20000;
inline constexpr std::uint32_t maxToneMicros = 1000000;

// The tone within the limits the window process takes.
inline ToneMessage toneWithinLimits(int hz, std::int64_t micros) {
    return {static_cast<std::uint16_t>(std::clamp<int>(hz, minToneHz, maxToneHz)),
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(micros, 1, maxToneMicros))};
}

enum class SoundState : std::uint8_t {
    playing = 1,  // the audio device is open
    noDevice = 2, // no audio device could be opened (none, or busy)
};

// From the window process: how the audio device it was asked for stands.
struct SoundMessage {
    SoundState state = SoundState::playing;
    friend bool operator==(const SoundMessage&, const SoundMessage&) = default;
};

using Message =
    std::variant<PaletteMessage, PresentMessage, TitleMessage, ReadyMessage, FailedMessage,
                 ShownMessage, KeyMessage, CloseRequestMessage, ToneMessage, SoundMessage>;

inline constexpr std::size_t headerBytes = 8;
inline constexpr std::size_t maxTitleBytes = 256;
// One rectangle per tile of 16x16 pixels is the most a present can carry.
inline constexpr std::size_t maxPresentRects = (pictureWidth / 16) * (pictureHeight / 16);

// Appends the message in its wire form.
void appendMessage(std::vector<std::uint8_t>& wire, const Message& message);

// Takes the byte stream as it arrives, in pieces of any size, and gives back
// the messages in it. A message that breaks the rules above (unknown kind,
// wrong length, a rectangle outside the picture...) stops the decoder for good.
class MessageDecoder {
  public:
    void feed(const std::uint8_t* bytes, std::size_t count);
    // The next complete message, if one has arrived.
    std::optional<Message> next();
    bool failed() const { return failed_; }
    // Bytes of a message that has not fully arrived.
    bool partial() const { return read_ < buffer_.size(); }

  private:
    std::optional<Message> decode(std::uint8_t kind, const std::uint8_t* payload,
                                  std::size_t length);

    std::vector<std::uint8_t> buffer_;
    std::size_t read_ = 0;
    bool failed_ = false;
};

} // namespace windowlink
