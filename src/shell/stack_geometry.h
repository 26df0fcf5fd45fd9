#pragma once

#include "kit/geometry.h"

namespace cenke {

// The calculator's column of windows: title strip on top, display below it, keypad at the
// bottom, all right-aligned and touching, and the side panel 2 pixels to their right.
struct StackGeometry {
    Rect keypad;
    Rect display;
    Rect title;
    Rect settings;
    bool operator==(const StackGeometry&) const = default;
};

inline constexpr int kDisplayHeight = 53;
inline constexpr int kSidePanelGap = 2;
inline constexpr int kSidePanelWidth = 232;
inline constexpr int kTitleHeight = 17;

// Where the other windows go when the keypad, the display or the title strip has moved.
// Only followKeypad also sizes the side panel.
StackGeometry followKeypad(StackGeometry s);
StackGeometry followDisplay(StackGeometry s);
StackGeometry followTitle(StackGeometry s);

}  // namespace cenke
