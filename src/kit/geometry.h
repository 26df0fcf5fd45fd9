#pragma once

namespace cenke {

// A window or control rectangle in screen or window pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

// A rounded-rectangle window outline: right and bottom exclusive, with the width and height of
// the ellipse that rounds each corner (0 x 0: square corners).
struct RoundRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int ellipseWidth = 0;
    int ellipseHeight = 0;

    bool operator==(const RoundRect&) const = default;
};

}  // namespace cenke
