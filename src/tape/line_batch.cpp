#include "tape/line_batch.h"

#include <algorithm>
#include <iterator>

namespace cenke::tape {

TapeLine& LineBatch::add() {
    if (size_ == lines_.size()) {
        ++size_;
        return lines_.emplace_back();
    }
    TapeLine& line = lines_[size_++];
    // Moving empty texts in empties the line's texts and leaves their room where it was.
    line = TapeLine{};
    return line;
}

TapeLine& LineBatch::addFront() {
    add();
    std::rotate(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(size_ - 1),
                lines_.begin() + static_cast<std::ptrdiff_t>(size_));
    return lines_.front();
}

std::vector<TapeLine> LineBatch::take() {
    std::vector<TapeLine> taken(std::make_move_iterator(begin()), std::make_move_iterator(end()));
    lines_.clear();
    size_ = 0;
    return taken;
}

}  // namespace cenke::tape
