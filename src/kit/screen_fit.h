#pragma once

#include "kit/geometry.h"

namespace cenke {

// An empty screen rectangle means that no bounds are known: nothing is moved onto it.
bool hasArea(const Rect& screen);

// The smallest rectangle holding both.
Rect unite(const Rect& a, const Rect& b);

// A window `width` × `height` centred over `anchor` and moved onto the screen as far as it
// fits (a window larger than the screen keeps its top left corner on it).
Rect centredOver(const Rect& anchor, int width, int height, const Rect& screen);

}  // namespace cenke
