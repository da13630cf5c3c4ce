/*
 * Maps the memory two processes share: the pixels, then one page recording which presents were
 * shown and answered. The creating side can write all of it; the side that opens the descriptor
 * can write only the record. The record's atomics carry that news across without a lock. Each
 * object owns its descriptor and mapping until it is moved from or destroyed.
 */
#include "platform/window_link/shared_picture.h"

#include <atomic>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace windowlink {

// Lies in the shared memory itself, so both processes must agree on its layout. shownMicros
// belongs to sequence and is stored before it.
struct SharedPicture::ShownRecord {
    std::atomic<std::int64_t> shownMicros;
    std::atomic<std::uint32_t> sequence;
    std::atomic<std::uint32_t> answered;
};

namespace {
static_assert(std::atomic<std::int64_t>::is_always_lock_free &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the record is shared between processes without a lock");

// Page protection works on whole pages, and the record starts at 2^21, a multiple of 4096, so it
// can be mapped writable apart from the pixels.
constexpr std::size_t recordBytes = 4096; // a page of its own
constexpr std::size_t memoryBytes = pictureBytes + recordBytes;
} // namespace

std::optional<SharedPicture> SharedPicture::create() {
    // Without MFD_ALLOW_SEALING the seals below would be refused.
    const int fd = memfd_create("tavi-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        return std::nullopt;
    }
    // Sealed at its size, so the reader's mapping can never lose its pages.
    if (ftruncate(fd, static_cast<off_t>(memoryBytes)) != 0 ||
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    void* memory = mmap(nullptr, memoryBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        ::close(fd);
        return std::nullopt;
    }
    auto* pixels = static_cast<std::uint8_t*>(memory);
    // A fresh memfd is zero: no present shown yet.
    return SharedPicture(fd, pixels, new (pixels + pictureBytes) ShownRecord, true);
}

// Takes over the descriptor: it is closed on every failure, and otherwise by the object returned.
std::optional<SharedPicture> SharedPicture::openForReading(int fd) {
    struct stat status {};
    // Negative for a descriptor that does not support seals. The size alone is not enough: without
    // the shrink seal the file could be cut later, and reading a lost page raises SIGBUS.
    const int seals = fcntl(fd, F_GET_SEALS);
    if (fstat(fd, &status) != 0 || static_cast<std::size_t>(status.st_size) != memoryBytes ||
        seals < 0 || (seals & F_SEAL_SHRINK) == 0) {
        ::close(fd);
        return std::nullopt;
    }
    // The picture read only; the record, on a page of its own, writable.
    void* memory = mmap(nullptr, memoryBytes, PROT_READ, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        ::close(fd);
        return std::nullopt;
    }
    auto* pixels = static_cast<std::uint8_t*>(memory);
    // MAP_FIXED replaces the last page of the mapping in place, so the whole stays one range that
    // a single munmap frees.
    if (mmap(pixels + pictureBytes, recordBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, fd,
             static_cast<off_t>(pictureBytes)) == MAP_FAILED) {
        munmap(memory, memoryBytes);
        ::close(fd);
        return std::nullopt;
    }
    // The record is used as it stands; constructing it again could wipe what it holds.
    return SharedPicture(fd, pixels, reinterpret_cast<ShownRecord*>(pixels + pictureBytes), false);
}

void SharedPicture::tellShown(const ShownPresent& shown) {
    shown_->shownMicros.store(shown.shownMicros, std::memory_order_relaxed);
    // The release pairs with the acquire in lastShown: whoever reads sequence 7 here also sees the
    // time stored before it, or a newer one.
    shown_->sequence.store(shown.sequence, std::memory_order_release);
}

void SharedPicture::tellAnswered(std::uint32_t sequence) {
    shown_->answered.store(sequence, std::memory_order_release);
}

std::uint32_t SharedPicture::lastAnswered() const {
    return shown_->answered.load(std::memory_order_acquire);
}

ShownPresent SharedPicture::lastShown() const {
    const std::uint32_t sequence = shown_->sequence.load(std::memory_order_acquire);
    return {sequence, shown_->shownMicros.load(std::memory_order_relaxed)};
}

// The source is left with no descriptor and null pointers, so its destructor frees nothing.
SharedPicture::SharedPicture(SharedPicture&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), pixels_(std::exchange(other.pixels_, nullptr)),
      shown_(std::exchange(other.shown_, nullptr)), writable_(other.writable_) {}

SharedPicture& SharedPicture::operator=(SharedPicture&& other) noexcept {
    // Moving onto itself would otherwise release the mapping it is about to keep.
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        pixels_ = std::exchange(other.pixels_, nullptr);
        shown_ = std::exchange(other.shown_, nullptr);
        writable_ = other.writable_;
    }
    return *this;
}

SharedPicture::~SharedPicture() {
    release();
}

// Clears what it frees, so a second call does nothing. The record goes with the pixels, being part
// of the same mapping.
void SharedPicture::release() {
    if (pixels_ != nullptr) {
        munmap(pixels_, memoryBytes);
        pixels_ = nullptr;
        shown_ = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace windowlink
