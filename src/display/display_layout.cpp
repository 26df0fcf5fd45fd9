/*
 * Turns a text length and the set of windows on show into widths, label positions and an outline,
 * as plain numbers that the caller applies. Both layouts share one fitting step and differ in cell
 * width, short length and the column added for unit names. The group marks are worked out
 * separately, from the number text and a display size that is already settled.
 */
#include "display/display_layout.h"

#include "engine/number_text.h"

namespace cenke {

namespace {

constexpr int kBottom = 54;
constexpr int kCorner = 7;

// The shared shape of both layouts: number width from the length, and the outline by which of
// the neighbouring windows are shown. `extra` is what the window adds to the number width.
struct Fit {
    int numberWidth;
    RoundRect outline;
};

std::optional<Fit> fit(StackVisibility visible, int length, int cell, int shortCells, int extra,
                       int squareRight) {
    if (visible.keypad && !visible.title) return std::nullopt;
    const bool alone = !visible.keypad && !visible.title;
    const int limit = alone ? 3 : shortCells - 1;
    // One cell more than the text needs, and never narrower than limit + 1 cells. With the keypad
    // shown, 7 characters on the main display give 8 * 29 = 232 pixels, 8 characters give 9 * 29 =
    // 261.
    const int numberWidth = length <= limit ? (limit + 1) * cell : (length + 1) * cell;
    const int edge = numberWidth + extra + 1;
    RoundRect outline{0, 0, edge, kBottom, kCorner, kCorner};
    if (!alone) {
        const bool isShort = length <= limit;
        if (visible.keypad && isShort) {
            outline = {0, 0, squareRight, kBottom, 0, 0};
        } else if (visible.keypad) {
            // Puts the right edge 8 pixels past the window, so the 7-pixel corners there fall
            // outside: the right side stays straight and the left corners are rounded.
            outline.right = numberWidth + extra + 8;
        } else if (isShort) {
            // The top corners fall above the window in the same way, leaving its top edge square.
            outline.top = -kCorner;
        }
    }
    return Fit{numberWidth, outline};
}

}  // namespace

std::optional<MainDisplayLayout> mainDisplayLayout(StackVisibility visible, int textLength,
                                                   int keypadWidth) {
    const auto f = fit(visible, textLength, kMainCell, 8, 0, keypadWidth + 1);
    if (!f) return std::nullopt;
    MainDisplayLayout layout;
    layout.width = f->numberWidth;
    layout.hintWidth = layout.width - 45;
    layout.baseLeft = layout.width - 12;
    layout.outline = f->outline;
    return layout;
}

std::optional<ConversionDisplayLayout> conversionDisplayLayout(StackVisibility visible,
                                                               int longerTextLength) {
    const int narrowNumber = 9 * kConversionCell;
    const auto f = fit(visible, longerTextLength, kConversionCell, 9, kNameColumn,
                       narrowNumber + kNameColumn + 1);
    if (!f) return std::nullopt;
    ConversionDisplayLayout layout;
    layout.numberWidth = f->numberWidth;
    layout.width = f->numberWidth + kNameColumn;
    layout.nameLeft = layout.width - kNameColumn;
    layout.outline = f->outline;
    return layout;
}

std::array<GroupMark, 6> groupMarks(std::string_view text, int displayWidth, int displayHeight) {
    std::array<GroupMark, 6> marks{};
    const int length = gbkLength(text);
    const auto point = text.find('.');
    int integerLength = length;
    int cellsAfter = 0;
    if (point != std::string_view::npos) {
        integerLength = static_cast<int>(point);
        cellsAfter = length - integerLength;
    } else if (text.find('e') != std::string_view::npos) {
        // An exponent without a point has no plain integer part to group, so all marks stay
        // hidden.
        return marks;
    }
    // 21 characters give (21 - 1) / 3 = 6 groups, as many as the array holds; longer integer parts
    // get no marks.
    const int count = integerLength >= 4 && integerLength <= 21 ? (integerLength - 1) / 3 : 0;
    for (int k = 1; k <= count; ++k) {
        // Counted from the right edge: "1234567." has one cell after the integer part, so on a
        // width of 232 the marks stand at 232 - 4 * 29 - 3 = 113 and 232 - 7 * 29 - 3 = 26.
        marks[static_cast<std::size_t>(k - 1)] = {
            true, displayWidth - (cellsAfter + 3 * k) * kMainCell - 3, displayHeight - 53};
    }
    // The sign counts as a character of the integer part. In "-123456" that makes 7, so the second
    // mark would stand between the sign and the 1 and is hidden.
    const bool signBeforeGroup = integerLength % 3 == 1;
    if (count > 0 && !text.empty() && text.front() == '-' && signBeforeGroup) {
        marks[static_cast<std::size_t>(count - 1)].visible = false;
    }
    return marks;
}

}  // namespace cenke
