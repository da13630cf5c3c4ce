#pragma once

#include <array>
#include <ostream>
#include <streambuf>

// An output stream onto a file descriptor (standard output or error), made
// only when the report runs. The program does not use <iostream>: its static
// start-up would build every locale facet at each start of the dialog.
class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int fd);
    ~DescriptorBuffer() override;

  protected:
    int_type overflow(int_type ch) override;
    int sync() override;

  private:
    bool writeAll(const char* data, std::size_t size);

    int fd_;
    std::array<char, 4096> buffer_{};
};

class DescriptorStream : public std::ostream {
  public:
    explicit DescriptorStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

  private:
    DescriptorBuffer buffer_;
};
