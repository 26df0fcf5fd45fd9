/*
 * Small rectangle arithmetic for placing windows, free of any toolkit types.
 */
#include "kit/screen_fit.h"

#include <algorithm>

namespace cenke {

bool hasArea(const Rect& screen) {
    return screen.width > 0 && screen.height > 0;
}

// An empty rectangle gets no special treatment: its corner still stretches the result.
Rect unite(const Rect& a, const Rect& b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

Rect centredOver(const Rect& anchor, int width, int height, const Rect& screen) {
    Rect r{anchor.left + (anchor.width - width) / 2, anchor.top + (anchor.height - height) / 2,
           width, height};
    if (hasArea(screen)) {
        // The near edge is applied last so that it wins: a window 300 wide on a screen from 0 to
        // 200 goes to -100, then back to 0.
        r.left = std::max(std::min(r.left, screen.right() - width), screen.left);
        r.top = std::max(std::min(r.top, screen.bottom() - height), screen.top);
    }
    return r;
}

}  // namespace cenke
