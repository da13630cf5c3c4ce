#include "platform/window_link/messages.h"

#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace windowlink {

namespace {

// The longest payload: a present with the most rectangles.
constexpr std::size_t rectBytes = 8;
constexpr std::size_t maxPayloadBytes = 12 + maxPresentRects * rectBytes;

// Writes the fields of a message as its walk lists them.
class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& wire) : wire_(wire) {}

    template <typename T> void number(const T& value, T = {}, T = {}) { put(value); }
    template <typename E> void choice(const E& value, E, E) {
        put(static_cast<std::underlying_type_t<E>>(value));
    }
    void flag(bool value) { put(std::uint8_t{value ? std::uint8_t{1} : std::uint8_t{0}}); }
    void padding(std::size_t bytes) { wire_.insert(wire_.end(), bytes, 0); }
    void text(const std::string& value, std::size_t maxBytes) {
        const std::size_t length = std::min(value.size(), maxBytes);
        wire_.insert(wire_.end(), value.begin(), value.begin() + static_cast<long>(length));
    }
    template <typename T, typename Each>
    void list(const std::vector<T>& items, std::size_t maxItems, Each each) {
        const std::size_t count = std::min(items.size(), maxItems);
        put(static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i) {
            each(items[i]);
        }
    }
    void check(bool) {}

  private:
    template <typename T> void put(const T& value) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        wire_.insert(wire_.end(), bytes, bytes + sizeof value);
    }

    std::vector<std::uint8_t>& wire_;
};

// Reads the fields of a message as its walk lists them, and refuses what
// breaks their ranges, padding that is not zero, or a payload that ends
// before or after its fields.
class Reader {
  public:
    Reader(const std::uint8_t* payload, std::size_t length) : at_(payload), left_(length) {}

    template <typename T>
    void number(T& value, T low = std::numeric_limits<T>::lowest(),
                T high = std::numeric_limits<T>::max()) {
        take(value);
        check(value >= low && value <= high);
    }
    template <typename E> void choice(E& value, E low, E high) {
        using Raw = std::underlying_type_t<E>;
        Raw raw{};
        take(raw);
        check(raw >= static_cast<Raw>(low) && raw <= static_cast<Raw>(high));
        value = static_cast<E>(raw);
    }
    void flag(bool& value) {
        std::uint8_t raw = 0;
        take(raw);
        check(raw <= 1);
        value = raw == 1;
    }
    void padding(std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) {
            std::uint8_t zero = 0;
            take(zero);
            check(zero == 0);
        }
    }
    void text(std::string& value, std::size_t maxBytes) {
        check(left_ <= maxBytes);
        value.assign(reinterpret_cast<const char*>(at_), ok_ ? left_ : 0);
        at_ += left_;
        left_ = 0;
    }
    template <typename T, typename Each>
    void list(std::vector<T>& items, std::size_t maxItems, Each each) {
        std::uint32_t count = 0;
        take(count);
        check(count <= maxItems);
        for (std::uint32_t i = 0; ok_ && i < count; ++i) {
            each(items.emplace_back());
        }
    }
    void check(bool holds) { ok_ = ok_ && holds; }

    // Whether every field was in its range and the payload held them exactly.
    bool complete() const { return ok_ && left_ == 0; }

  private:
    template <typename T> void take(T& value) {
        if (left_ < sizeof value) {
            ok_ = false;
            left_ = 0;
            return;
        }
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        left_ -= sizeof value;
    }

    const std::uint8_t* at_;
    std::size_t left_;
    bool ok_ = true;
};

template <typename Message> void append(std::vector<std::uint8_t>& wire, const Message& message) {
    const std::size_t start = wire.size();
    wire.resize(start + headerBytes, 0);
    std::visit(
        [&wire, start](const auto& m) {
            wire[start] = m.kind;
            Writer writer(wire);
            m.walk(m, writer);
        },
        message);
    const auto length = static_cast<std::uint32_t>(wire.size() - start - headerBytes);
    std::memcpy(wire.data() + start + 4, &length, sizeof length);
}

// Reads the payload as the alternative of that kind into the message, if the
// kind is its own: true once read, false for a payload its walk refuses.
template <typename Alternative, typename Message>
bool decodeAs(std::uint8_t kind, const std::uint8_t* payload, std::size_t length, Message& message,
              bool& known) {
    if (kind != Alternative::kind) {
        return true;
    }
    known = true;
    Alternative& alternative = message.template emplace<Alternative>();
    Reader reader(payload, length);
    Alternative::walk(alternative, reader);
    return reader.complete();
}

// The message of that kind among the alternatives of one direction, read
// from its payload into the message; false for a kind of no alternative, or
// a payload the message's walk refuses.
template <typename Message>
bool decode(std::uint8_t kind, const std::uint8_t* payload, std::size_t length, Message& message) {
    bool known = false;
    const bool read = [&]<std::size_t... index>(std::index_sequence<index...>) {
        return (decodeAs<std::variant_alternative_t<index, Message>>(kind, payload, length, message,
                                                                     known) &&
                ...);
    }
    (std::make_index_sequence<std::variant_size_v<Message>>{});
    return known && read;
}

} // namespace

void appendMessage(std::vector<std::uint8_t>& wire, const ToWindow& message) {
    append(wire, message);
}

void appendMessage(std::vector<std::uint8_t>& wire, const FromWindow& message) {
    append(wire, message);
}

template <typename Message>
void MessageDecoder<Message>::feed(const std::uint8_t* bytes, std::size_t count) {
    if (failed_) {
        return;
    }
    // What was read goes; the start of a message not yet complete stays.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(read_));
    read_ = 0;
    buffer_.insert(buffer_.end(), bytes, bytes + count);
}

template <typename Message> std::optional<Message> MessageDecoder<Message>::next() {
    if (failed_ || buffer_.size() - read_ < headerBytes) {
        return std::nullopt;
    }
    const std::uint8_t* header = buffer_.data() + read_;
    std::uint32_t length = 0;
    std::memcpy(&length, header + 4, sizeof length);
    if (header[1] != 0 || header[2] != 0 || header[3] != 0 || length > maxPayloadBytes) {
        failed_ = true;
        return std::nullopt;
    }
    if (buffer_.size() - read_ < headerBytes + length) {
        return std::nullopt;
    }
    std::optional<Message> message{std::in_place};
    if (!decode(header[0], header + headerBytes, length, *message)) {
        failed_ = true;
        return std::nullopt;
    }
    read_ += headerBytes + length;
    return message;
}

template class MessageDecoder<ToWindow>;
template class MessageDecoder<FromWindow>;

} // namespace windowlink
