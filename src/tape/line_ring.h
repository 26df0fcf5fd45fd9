#pragma once

// The newest lines of the tape, oldest first: it grows to its capacity and then each new line
// takes the place of the oldest, which goes back to the printer to be filled again. Each line
// is held on its own, so that taking one moves a pointer, not eight texts; the pointers lie in
// one block, made at its full size once, so that printing never waits for the ring to grow.

#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "tape/tape_line.h"

namespace cenke::tape {

class LineRing {
  public:
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TapeLine;
        using difference_type = std::ptrdiff_t;
        using pointer = const TapeLine*;
        using reference = const TapeLine&;

        const_iterator() = default;
        const_iterator(const LineRing* ring, std::size_t index) : ring_(ring), index_(index) {}

        reference operator*() const { return (*ring_)[index_]; }
        pointer operator->() const { return &(*ring_)[index_]; }
        reference operator[](difference_type n) const { return *(*this + n); }

        const_iterator& operator+=(difference_type n) {
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        const_iterator& operator++() { return *this += 1; }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        const_iterator operator--(int) {
            const_iterator before = *this;
            --*this;
            return before;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;
        friend auto operator<=>(const const_iterator&, const const_iterator&) = default;

      private:
        const LineRing* ring_ = nullptr;
        std::size_t index_ = 0;
    };

    explicit LineRing(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    std::size_t capacity() const { return capacity_; }

    // The line `i` places after the oldest.
    const TapeLine& operator[](std::size_t i) const {
        const std::size_t slot = oldest_ + i;
        return *slots_[slot < slots_.size() ? slot : slot - slots_.size()];
    }
    const TapeLine& front() const { return (*this)[0]; }
    const TapeLine& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Takes `line`; once the ring is full, the oldest line is left in its place, to be emptied
    // and filled again, so that no line's texts are moved or their room given back.
    void push_back(std::unique_ptr<TapeLine>& line) {
        if (slots_.size() < capacity_) {
            // The whole room at once: growing step by step would move every line held, and
            // the key that crossed a step would wait for it.
            if (slots_.size() == slots_.capacity()) slots_.reserve(capacity_);
            slots_.push_back(std::move(line));
            return;
        }
        slots_[oldest_].swap(line);
        oldest_ = oldest_ + 1 == capacity_ ? 0 : oldest_ + 1;
    }

    // The lines, oldest first, moved out; the ring is left empty.
    std::vector<TapeLine> take();
    // `lines` (oldest first) in place of the ring's, as many of the newest as fit.
    void assign(std::vector<TapeLine>&& lines);
    // Forgets every line and gives back their memory.
    void clear();

  private:
    std::size_t capacity_;
    std::size_t oldest_ = 0;  // the slot of the oldest line; not 0 only once the ring is full
    std::vector<std::unique_ptr<TapeLine>> slots_;
};

}  // namespace cenke::tape
