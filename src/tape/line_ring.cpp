/*
 * Hands the ring's lines over in bulk, resetting oldest_ whenever the slots are replaced.
 */
#include "tape/line_ring.h"

#include <algorithm>
#include <utility>

namespace cenke::tape {

std::vector<TapeLine> LineRing::take() {
    // Brings the oldest line to the front, so slot order becomes age order.
    std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(oldest_),
                slots_.end());
    oldest_ = 0;
    return std::exchange(slots_, {});
}

void LineRing::assign(std::vector<TapeLine>&& lines) {
    if (lines.size() > capacity_)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(capacity_));
    slots_ = std::move(lines);
    oldest_ = 0;
}

void LineRing::clear() {
    // Swapping frees the memory; vector's clear() would keep the capacity.
    std::vector<TapeLine>().swap(slots_);
    oldest_ = 0;
}

}  // namespace cenke::tape
