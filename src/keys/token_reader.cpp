/*
 * Cuts the bytes of a file descriptor into tokens: next() takes them singly from the buffer and
 * calls fill() once it is used up, so a token may span several reads.
 */
#include "keys/token_reader.h"

#include <unistd.h>

#include <cerrno>

namespace cenke::keys {

namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

bool TokenReader::fill() {
    if (end_ || error_ != 0) return false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n > 0) {
            pos_ = 0;
            size_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            end_ = true;
            return false;
        }
        // A read interrupted by a signal is tried again.
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

std::optional<std::string> TokenReader::next() {
    std::string token;
    bool inToken = false;
    for (;;) {
        if (pos_ == size_ && !fill()) break;
        const char c = buffer_[pos_++];
        if (isSpace(c)) {
            if (inToken) return token;
            continue;
        }
        inToken = true;
        if (token.size() < kMaxTokenBytes) token += c;
    }
    // The last token needs no white space after it, but one cut short by a read error is dropped.
    if (inToken && error_ == 0) return token;
    return std::nullopt;
}

}  // namespace cenke::keys
