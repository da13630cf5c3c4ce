#include "platform/window_link/shared_picture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace windowlink {

std::optional<SharedPicture> SharedPicture::create() {
    const int fd = memfd_create("tavi-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        return std::nullopt;
    }
    // Sealed at its size, so the reader's mapping can never lose its pages.
    if (ftruncate(fd, static_cast<off_t>(pictureBytes)) != 0 ||
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    void* pixels = mmap(nullptr, pictureBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        ::close(fd);
        return std::nullopt;
    }
    return SharedPicture(fd, static_cast<std::uint8_t*>(pixels), true);
}

std::optional<SharedPicture> SharedPicture::openForReading(int fd) {
    struct stat status {};
    const int seals = fcntl(fd, F_GET_SEALS);
    if (fstat(fd, &status) != 0 || static_cast<std::size_t>(status.st_size) != pictureBytes ||
        seals < 0 || (seals & F_SEAL_SHRINK) == 0) {
        ::close(fd);
        return std::nullopt;
    }
    void* pixels = mmap(nullptr, pictureBytes, PROT_READ, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        ::close(fd);
        return std::nullopt;
    }
    return SharedPicture(fd, static_cast<std::uint8_t*>(pixels), false);
}

SharedPicture::SharedPicture(SharedPicture&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), pixels_(std::exchange(other.pixels_, nullptr)),
      writable_(other.writable_) {}

SharedPicture& SharedPicture::operator=(SharedPicture&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        pixels_ = std::exchange(other.pixels_, nullptr);
        writable_ = other.writable_;
    }
    return *this;
}

SharedPicture::~SharedPicture() {
    release();
}

void SharedPicture::release() {
    if (pixels_ != nullptr) {
        munmap(pixels_, pictureBytes);
        pixels_ = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace windowlink
