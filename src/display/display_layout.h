#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "kit/geometry.h"

namespace cenke {

inline constexpr int kMainCell = 29;        // pixels per character of the main display
inline constexpr int kConversionCell = 19;  // pixels per character of the conversion numbers
inline constexpr int kNameColumn = 61;      // unit names right of the conversion numbers
inline constexpr int kKeypadWidth = 232;
inline constexpr int kKeypadHeight = 295;

struct StackVisibility {
    bool keypad = true;
    bool title = true;
};

// The display window fitted to the number on show. Its right edge stays put: the caller moves
// the left edge by the change in width.
struct MainDisplayLayout {
    int width = 0;      // of the window and of `显示标签`
    int hintLeft = 33;  // `提示标签`
    int hintWidth = 0;
    int baseLeft = 0;  // `功能底`
    RoundRect outline;
};

// Empty when the layout stays as it is (keypad shown without the title strip).
// textLength counts as the Chinese code page does.
std::optional<MainDisplayLayout> mainDisplayLayout(StackVisibility visible, int textLength,
                                                   int keypadWidth);

struct ConversionDisplayLayout {
    int numberWidth = 0;  // of `换算前标签` and `换算后标签`
    int width = 0;        // of the window
    int nameLeft = 0;     // of the four unit-name labels
    RoundRect outline;
};

std::optional<ConversionDisplayLayout> conversionDisplayLayout(StackVisibility visible,
                                                               int longerTextLength);

// One digit-group mark, `点1` first.
struct GroupMark {
    bool visible = false;
    int left = 0;
    int top = 0;
    bool operator==(const GroupMark&) const = default;
};

// The marks above the integer part of a plain number text: one before each group of three
// digits counted from the integer part's right end, none between the sign and the digits.
std::array<GroupMark, 6> groupMarks(std::string_view text, int displayWidth, int displayHeight);

}  // namespace cenke
