#include "tape/line_ring.h"

#include <algorithm>
#include <utility>

namespace cenke::tape {

std::vector<TapeLine> LineRing::take() {
    std::vector<TapeLine> lines;
    lines.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i)
        lines.push_back(std::move(*slots_[(oldest_ + i) % slots_.size()]));
    clear();
    return lines;
}

void LineRing::assign(std::vector<TapeLine>&& lines) {
    clear();
    const std::size_t kept = std::min(lines.size(), capacity_);
    slots_.reserve(kept);
    for (auto line = lines.end() - static_cast<std::ptrdiff_t>(kept); line != lines.end(); ++line)
        slots_.push_back(std::make_unique<TapeLine>(std::move(*line)));
}

void LineRing::clear() {
    std::vector<std::unique_ptr<TapeLine>>().swap(slots_);
    oldest_ = 0;
}

}  // namespace cenke::tape
