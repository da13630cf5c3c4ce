/*
 * Collects output in a fixed buffer and writes it to the descriptor when the buffer is full, on a
 * flush and on destruction. The descriptor is not closed here.
 */
#include "output/descriptor_stream.h"

#include <cerrno>
#include <unistd.h>

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() {
    sync();
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
    if (sync() != 0) {
        return traits_type::eof();
    }
    // After the flush there is room for the character that did not fit; eof asks for the flush
    // alone.
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int DescriptorBuffer::sync() {
    const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Empties the buffer even after a failed write, whose remaining bytes are dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written ? 0 : -1;
}

bool DescriptorBuffer::writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        // write may take only part of the data, so the loop goes on with the rest.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
