/*
 * Turns a rounded rectangle into one pixel span per row, insetting the rows that cross a corner.
 * An empty or inverted rectangle yields no spans.
 */
#include "kit/round_region.h"

#include <algorithm>
#include <cmath>

namespace cenke {

std::vector<Span> roundRectSpans(const RoundRect& r) {
    std::vector<Span> spans;
    if (r.right <= r.left || r.bottom <= r.top) return spans;
    // Capping the ellipse at the rectangle's size keeps opposite corners from overlapping.
    const double rx = std::min(r.ellipseWidth, r.right - r.left) / 2.0;
    const double ry = std::min(r.ellipseHeight, r.bottom - r.top) / 2.0;
    const bool rounded = rx >= 1.0 && ry >= 1.0;
    spans.reserve(static_cast<std::size_t>(r.bottom - r.top));
    for (int y = r.top; y < r.bottom; ++y) {
        int inset = 0;
        if (rounded) {
            // Distance of the row's centre from the corner ellipse's centre line, if in a corner.
            const double centre = y + 0.5;
            double dy = 0.0;
            if (centre < r.top + ry) dy = r.top + ry - centre;
            if (centre > r.bottom - ry) dy = centre - (r.bottom - ry);
            if (dy > 0.0) {
                const double t = std::min(1.0, dy / ry);
                // For a 233 x 116 shape with a 13 x 13 ellipse, row 0 has dy = 6 and t = 12/13, so
                // the inset is 6.5 - 2.5 = 4 and the span is [4, 229).
                inset = static_cast<int>(std::lround(rx - rx * std::sqrt(1.0 - t * t)));
            }
        }
        spans.push_back({y, r.left + inset, r.right - inset});
    }
    return spans;
}

}  // namespace cenke
