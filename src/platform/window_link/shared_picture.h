#pragma once

#include "platform/window_link/picture.h"

#include <cstdint>
#include <optional>

namespace windowlink {

// The present the window process has shown last (and every earlier one),
// and since when (CLOCK_MONOTONIC, microseconds).
struct ShownPresent {
    std::uint32_t sequence = 0;
    std::int64_t shownMicros = 0;
    friend bool operator==(const ShownPresent&, const ShownPresent&) = default;
};

// The picture in shared memory: a sealed memfd of pictureBytes that the
// program writes and the window process maps to read, and after it a page
// where the window process tells which present it has shown (put on the
// display) and up to which one the display has answered since (a round trip
// after it). The program reads that when it looks, so that no answer wakes
// it at every frame.
class SharedPicture {
  public:
    // A new picture, all black (palette index 0), mapped for writing.
    static std::optional<SharedPicture> create();
    // Maps the picture of another process for reading; takes over the fd.
    // Empty if the fd holds no picture of the right size.
    static std::optional<SharedPicture> openForReading(int fd);

    SharedPicture(SharedPicture&& other) noexcept;
    SharedPicture& operator=(SharedPicture&& other) noexcept;
    ~SharedPicture();
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;

    int fd() const { return fd_; }
    const std::uint8_t* pixels() const { return pixels_; }
    // Only for a picture made by create().
    std::uint8_t* writablePixels() { return writable_ ? pixels_ : nullptr; }

    // The window process's side: that present is shown; the display has
    // answered after that one.
    void tellShown(const ShownPresent& shown);
    void tellAnswered(std::uint32_t sequence);
    // The program's side: what the window process told last (sequence 0:
    // nothing yet). A present's time may be that of a later one told meanwhile.
    ShownPresent lastShown() const;
    std::uint32_t lastAnswered() const;

  private:
    struct ShownRecord;
    SharedPicture(int fd, std::uint8_t* pixels, ShownRecord* shown, bool writable)
        : fd_(fd), pixels_(pixels), shown_(shown), writable_(writable) {}
    void release();

    int fd_ = -1;
    std::uint8_t* pixels_ = nullptr;
    ShownRecord* shown_ = nullptr;
    bool writable_ = false;
};

} // namespace windowlink
