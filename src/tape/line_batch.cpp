#include "tape/line_batch.h"

#include <algorithm>
#include <string>

namespace cenke::tape {

namespace {

// Empties every field of `line` in place: its texts keep their room. Every field is bound by
// name, so a field added to TapeLine stops this from compiling until it is emptied here too.
void emptyInPlace(TapeLine& line) {
    auto& [time, key, marker, value, result, printed, calculation, start, keys, keyedNumber,
           recalled, legacy] = line;
    time.clear();
    key.clear();
    marker.clear();
    value.clear();
    result.clear();
    printed.clear();
    start.clear();
    keys.clear();
    calculation = 0;
    keyedNumber = 0;
    recalled = false;
    legacy = false;
}

}  // namespace

TapeLine& LineBatch::add() {
    if (size_ == lines_.size()) lines_.emplace_back();
    std::unique_ptr<TapeLine>& line = lines_[size_++];
    if (line) {
        emptyInPlace(*line);
    } else {
        // Taken by a tape that was not yet full, so it gave no line back.
        line = std::make_unique<TapeLine>();
    }
    return *line;
}

TapeLine& LineBatch::addFront() {
    add();
    std::rotate(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(size_ - 1),
                lines_.begin() + static_cast<std::ptrdiff_t>(size_));
    return front();
}

std::vector<TapeLine> LineBatch::take() {
    std::vector<TapeLine> taken;
    taken.reserve(size_);
    for (TapeLine& line : *this) taken.push_back(std::move(line));
    lines_.clear();
    size_ = 0;
    return taken;
}

}  // namespace cenke::tape
