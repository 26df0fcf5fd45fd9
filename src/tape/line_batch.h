#pragma once

// The lines a key prints, filled in place and handed on to the tape. Clearing the batch keeps
// its lines and the room their texts had, and the tape hands back the line a new one replaces:
// a steady stream of keys then prints without allocating, and no line's texts are moved.

#include <cstddef>
#include <memory>
#include <vector>

#include "tape/tape_line.h"

namespace cenke::tape {

class LineBatch {
    using Slots = std::vector<std::unique_ptr<TapeLine>>;

  public:
    // Walks the batch's lines in order.
    template <typename Line, typename Slot>
    class Iterator {
      public:
        explicit Iterator(Slot* at) : at_(at) {}
        Line& operator*() const { return **at_; }
        Line* operator->() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

      private:
        Slot* at_;
    };
    using iterator = Iterator<TapeLine, std::unique_ptr<TapeLine>>;
    using const_iterator = Iterator<const TapeLine, const std::unique_ptr<TapeLine>>;

    // An empty line after the others.
    TapeLine& add();
    // An empty line before the others.
    TapeLine& addFront();
    // Forgets the lines, keeping their room for the next ones.
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    TapeLine& operator[](std::size_t i) { return *lines_[i]; }
    const TapeLine& operator[](std::size_t i) const { return *lines_[i]; }
    TapeLine& front() { return *lines_.front(); }
    iterator begin() { return iterator(lines_.data()); }
    iterator end() { return iterator(lines_.data() + size_); }
    const_iterator begin() const { return const_iterator(lines_.data()); }
    const_iterator end() const { return const_iterator(lines_.data() + size_); }

    // The line `i` itself, for the tape to take and to leave the line it let go in its place.
    std::unique_ptr<TapeLine>& held(std::size_t i) { return lines_[i]; }

    // The lines, moved out; the batch is left empty.
    std::vector<TapeLine> take();

  private:
    Slots lines_;  // the first size_ are the batch's; the rest are room (or taken)
    std::size_t size_ = 0;
};

}  // namespace cenke::tape
