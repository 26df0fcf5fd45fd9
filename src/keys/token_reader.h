#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace cenke::keys {

// Reads white-space separated tokens from a file descriptor in fixed-size chunks, so that an
// input of any size is read in bounded memory. A token longer than kMaxTokenBytes names no
// key anyway; it is returned cut to that length.
class TokenReader {
  public:
    static constexpr std::size_t kMaxTokenBytes = 256;

    explicit TokenReader(int fd) : fd_(fd) {}

    // The next token, or nothing at the end of the input or on a read error (see failed()).
    std::optional<std::string> next();
    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

  private:
    bool fill();

    int fd_;
    int error_ = 0;
    bool end_ = false;
    char buffer_[65536];
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
};

}  // namespace cenke::keys
