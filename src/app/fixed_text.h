#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A text of at most capacity - 1 bytes that can be built at compile time, so
// that a constant table of const char* can point at a text made of parts
// (std::string cannot be relied on in constant expressions here). Appending
// beyond the capacity throws, which at compile time is an error.
template <std::size_t capacity> class FixedText {
  public:
    constexpr FixedText() = default;
    constexpr explicit FixedText(std::string_view text) { append(text); }

    constexpr FixedText& append(std::string_view part) {
        if (part.size() >= capacity - length_) {
            throw std::length_error("FixedText: the text does not fit");
        }
        std::copy(part.begin(), part.end(), chars_.begin() + static_cast<std::ptrdiff_t>(length_));
        length_ += part.size();
        return *this;
    }

    constexpr const char* c_str() const { return chars_.data(); }
    constexpr std::string_view view() const { return {chars_.data(), length_}; }
    std::string str() const { return std::string(view()); }

  private:
    std::array<char, capacity> chars_{};
    std::size_t length_ = 0;
};
