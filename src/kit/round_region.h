#pragma once

#include <vector>

#include "kit/geometry.h"

namespace cenke {

// One row of a window shape: pixels [x0, x1) of row y.
struct Span {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    bool operator==(const Span&) const = default;
};

// The rows of a rounded rectangle: rows top..bottom-1, each cut at the corners by a quarter of
// the corner ellipse. Rows or columns outside the window are kept; the caller clips.
std::vector<Span> roundRectSpans(const RoundRect& shape);

}  // namespace cenke
