#pragma once

// The lines a key prints, filled in place and handed on to the tape. Clearing the batch keeps
// its lines and the room their texts had, and the tape gives back the room of the line a new
// one replaces: a steady stream of keys then prints without allocating.

#include <cstddef>
#include <vector>

#include "tape/tape_line.h"

namespace cenke::tape {

class LineBatch {
  public:
    // An empty line after the others.
    TapeLine& add();
    // An empty line before the others.
    TapeLine& addFront();
    // Forgets the lines, keeping their room for the next ones.
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    TapeLine& operator[](std::size_t i) { return lines_[i]; }
    const TapeLine& operator[](std::size_t i) const { return lines_[i]; }
    TapeLine& front() { return lines_.front(); }
    TapeLine* begin() { return lines_.data(); }
    TapeLine* end() { return lines_.data() + size_; }
    const TapeLine* begin() const { return lines_.data(); }
    const TapeLine* end() const { return lines_.data() + size_; }

    // The lines, moved out; the batch is left empty.
    std::vector<TapeLine> take();

  private:
    std::vector<TapeLine> lines_;  // the first size_ are the batch's; the rest are room
    std::size_t size_ = 0;
};

}  // namespace cenke::tape
