#include "platform/window_link/messages.h"

#include <cstring>

namespace windowlink {

namespace {

enum Kind : std::uint8_t {
    presentKind = 1,
    titleKind = 2,
    paletteKind = 3,
    toneKind = 4,
    readyKind = 16,
    failedKind = 17,
    shownKind = 18,
    keyKind = 19,
    closeRequestKind = 20,
    soundKind = 21,
};

constexpr std::size_t rectBytes = 8;
constexpr std::size_t maxPayloadBytes = 8 + maxPresentRects * rectBytes;

template <typename T> void put(std::vector<std::uint8_t>& wire, T value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    wire.insert(wire.end(), bytes, bytes + sizeof value);
}

template <typename T> T get(const std::uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The payload of each message, written after its header.
struct PayloadWriter {
    std::vector<std::uint8_t>& wire;

    std::uint8_t operator()(const PaletteMessage& m) const {
        for (const auto& colour : m.colours) {
            wire.insert(wire.end(), colour.begin(), colour.end());
        }
        return paletteKind;
    }
    std::uint8_t operator()(const PresentMessage& m) const {
        put(wire, m.sequence);
        put(wire, static_cast<std::uint32_t>(m.rects.size()));
        for (const PictureRect& r : m.rects) {
            put(wire, r.x);
            put(wire, r.y);
            put(wire, r.width);
            put(wire, r.height);
        }
        return presentKind;
    }
    std::uint8_t operator()(const TitleMessage& m) const {
        const std::size_t length = std::min(m.text.size(), maxTitleBytes);
        wire.insert(wire.end(), m.text.begin(), m.text.begin() + static_cast<long>(length));
        return titleKind;
    }
    std::uint8_t operator()(const ReadyMessage& m) const {
        put(wire, m.scale);
        put(wire, std::uint16_t{0});
        return readyKind;
    }
    std::uint8_t operator()(const FailedMessage& m) const {
        put(wire, static_cast<std::uint8_t>(m.fault));
        return failedKind;
    }
    std::uint8_t operator()(const ShownMessage& m) const {
        put(wire, m.sequence);
        put(wire, std::uint32_t{0});
        put(wire, m.shownMicros);
        return shownKind;
    }
    std::uint8_t operator()(const CloseRequestMessage&) const { return closeRequestKind; }
    std::uint8_t operator()(const ToneMessage& m) const {
        put(wire, m.hz);
        put(wire, std::uint16_t{0});
        put(wire, m.durationMicros);
        return toneKind;
    }
    std::uint8_t operator()(const SoundMessage& m) const {
        put(wire, static_cast<std::uint8_t>(m.state));
        return soundKind;
    }
    std::uint8_t operator()(const KeyMessage& m) const {
        put(wire, static_cast<std::uint8_t>(m.press.key));
        put(wire, static_cast<std::uint8_t>(m.press.alt ? 1 : 0));
        put(wire, std::uint16_t{0});
        put(wire, static_cast<std::uint32_t>(m.press.character));
        return keyKind;
    }
};

std::optional<Message> decodePresent(const std::uint8_t* p, std::size_t length) {
    if (length < 8) {
        return std::nullopt;
    }
    PresentMessage m;
    m.sequence = get<std::uint32_t>(p);
    const std::uint32_t count = get<std::uint32_t>(p + 4);
    if (count > maxPresentRects || length != 8 + count * rectBytes) {
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* r = p + 8 + i * rectBytes;
        const PictureRect rect{get<std::uint16_t>(r), get<std::uint16_t>(r + 2),
                               get<std::uint16_t>(r + 4), get<std::uint16_t>(r + 6)};
        if (!insidePicture(rect)) {
            return std::nullopt;
        }
        m.rects.push_back(rect);
    }
    return m;
}

std::optional<Message> decodeKey(const std::uint8_t* p, std::size_t length) {
    if (length != 8 || p[0] > static_cast<std::uint8_t>(lastKeyCode) || p[1] > 1) {
        return std::nullopt;
    }
    const std::uint32_t character = get<std::uint32_t>(p + 4);
    if (character > 0x10FFFF) {
        return std::nullopt;
    }
    return KeyMessage{{static_cast<KeyCode>(p[0]), static_cast<char32_t>(character), p[1] == 1}};
}

std::optional<Message> decodeTone(const std::uint8_t* p, std::size_t length) {
    if (length != 8 || get<std::uint16_t>(p + 2) != 0) {
        return std::nullopt;
    }
    const ToneMessage tone{get<std::uint16_t>(p), get<std::uint32_t>(p + 4)};
    if (tone.hz < minToneHz || tone.hz > maxToneHz || tone.durationMicros == 0 ||
        tone.durationMicros > maxToneMicros) {
        return std::nullopt;
    }
    return tone;
}

std::optional<Message> decodeSound(const std::uint8_t* p, std::size_t length) {
    if (length != 1 || (p[0] != 1 && p[0] != 2)) {
        return std::nullopt;
    }
    return SoundMessage{static_cast<SoundState>(p[0])};
}

} // namespace

void appendMessage(std::vector<std::uint8_t>& wire, const Message& message) {
    const std::size_t start = wire.size();
    wire.resize(start + headerBytes, 0);
    const std::uint8_t kind = std::visit(PayloadWriter{wire}, message);
    wire[start] = kind;
    const auto length = static_cast<std::uint32_t>(wire.size() - start - headerBytes);
    std::memcpy(wire.data() + start + 4, &length, sizeof length);
}

void MessageDecoder::feed(const std::uint8_t* bytes, std::size_t count) {
    if (failed_) {
        return;
    }
    // What was read goes; the start of a message not yet complete stays.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(read_));
    read_ = 0;
    buffer_.insert(buffer_.end(), bytes, bytes + count);
}

std::optional<Message> MessageDecoder::next() {
    if (failed_ || buffer_.size() - read_ < headerBytes) {
        return std::nullopt;
    }
    const std::uint8_t* header = buffer_.data() + read_;
    const std::uint32_t length = get<std::uint32_t>(header + 4);
    if (header[1] != 0 || header[2] != 0 || header[3] != 0 || length > maxPayloadBytes) {
        failed_ = true;
        return std::nullopt;
    }
    if (buffer_.size() - read_ < headerBytes + length) {
        return std::nullopt;
    }
    std::optional<Message> message = decode(header[0], header + headerBytes, length);
    if (!message) {
        failed_ = true;
        return std::nullopt;
    }
    read_ += headerBytes + length;
    return message;
}

std::optional<Message> MessageDecoder::decode(std::uint8_t kind, const std::uint8_t* payload,
                                              std::size_t length) {
    switch (kind) {
    case presentKind:
        return decodePresent(payload, length);
    case titleKind:
        if (length > maxTitleBytes) {
            return std::nullopt;
        }
        return TitleMessage{std::string(reinterpret_cast<const char*>(payload), length)};
    case paletteKind: {
        if (length != 3 * paletteColours) {
            return std::nullopt;
        }
        PaletteMessage m;
        for (std::size_t i = 0; i < m.colours.size(); ++i) {
            std::memcpy(m.colours[i].data(), payload + 3 * i, 3);
        }
        return m;
    }
    case readyKind:
        if (length != 4 || get<std::uint16_t>(payload) == 0) {
            return std::nullopt;
        }
        return ReadyMessage{get<std::uint16_t>(payload)};
    case failedKind:
        if (length != 1 || (payload[0] != 1 && payload[0] != 2)) {
            return std::nullopt;
        }
        return FailedMessage{static_cast<OpenFault>(payload[0])};
    case shownKind:
        if (length != 16) {
            return std::nullopt;
        }
        return ShownMessage{get<std::uint32_t>(payload), get<std::int64_t>(payload + 8)};
    case keyKind:
        return decodeKey(payload, length);
    case closeRequestKind:
        if (length != 0) {
            return std::nullopt;
        }
        return CloseRequestMessage{};
    case toneKind:
        return decodeTone(payload, length);
    case soundKind:
        return decodeSound(payload, length);
    default:
        return std::nullopt;
    }
}

} // namespace windowlink
