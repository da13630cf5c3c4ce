#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace gfx {

// A queue in one block of memory that doubles when full, up to a largest
// capacity: then the caller makes room by taking from the front. The block
// starts large, so that filling and freeing it leaves no small blocks behind.
template <typename T> class RingBuffer {
  public:
    static constexpr std::size_t firstCapacity = 4096;

    // At least two entries.
    explicit RingBuffer(std::size_t largestCapacity)
        : largest_(std::max<std::size_t>(largestCapacity, 2)) {}

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::size_t largestCapacity() const { return largest_; }
    bool full() const { return size_ == largest_; }
    // Entry i from the front.
    T& operator[](std::size_t i) { return slots_[slot(i)]; }
    const T& operator[](std::size_t i) const { return slots_[slot(i)]; }
    T& back() { return (*this)[size_ - 1]; }

    // Adds at the back; the caller has made room if the buffer was full.
    void push(const T& value) {
        if (size_ == capacity_) {
            grow();
        }
        slots_[slot(size_)] = value;
        ++size_;
    }
    void popFront(std::size_t count) {
        front_ = (front_ + count) % (capacity_ > 0 ? capacity_ : 1);
        size_ -= count;
    }
    // Empties the buffer and gives its memory back.
    void release() { *this = RingBuffer(largest_); }

  private:
    std::size_t slot(std::size_t i) const {
        const std::size_t at = front_ + i;
        return at < capacity_ ? at : at - capacity_;
    }
    void grow() {
        const std::size_t capacity =
            std::min(largest_, capacity_ == 0 ? firstCapacity : 2 * capacity_);
        auto slots = std::make_unique_for_overwrite<T[]>(capacity);
        for (std::size_t i = 0; i < size_; ++i) {
            slots[i] = (*this)[i];
        }
        slots_ = std::move(slots);
        capacity_ = capacity;
        front_ = 0;
    }

    std::size_t largest_;
    std::unique_ptr<T[]> slots_;
    std::size_t capacity_ = 0;
    std::size_t front_ = 0;
    std::size_t size_ = 0;
};

} // namespace gfx
