#pragma once

#include "platform/window_link/picture.h"

#include <cstdint>
#include <optional>

namespace windowlink {

// The picture in shared memory: a sealed memfd of pictureBytes that the
// program writes and the window process maps to read.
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

  private:
    SharedPicture(int fd, std::uint8_t* pixels, bool writable)
        : fd_(fd), pixels_(pixels), writable_(writable) {}
    void release();

    int fd_ = -1;
    std::uint8_t* pixels_ = nullptr;
    bool writable_ = false;
};

} // namespace windowlink
