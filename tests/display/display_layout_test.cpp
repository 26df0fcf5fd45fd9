/*
 * Pins the pixel arithmetic of the two number displays and of the group marks drawn between
 * digits. Both layout functions take the visibility flags and a text length and return an optional
 * layout, which is empty for one combination of flags. The mark tests go through markCells, which
 * turns pixel positions back into digit cells so that the expectations read as digit counts.
 */
#include <gtest/gtest.h>

#include "display/display_layout.h"

namespace cenke {
namespace {

constexpr StackVisibility kStacked{true, true};
constexpr StackVisibility kAlone{false, false};
constexpr StackVisibility kTitleOnly{false, true};
constexpr StackVisibility kKeypadOnly{true, false};

// Width is 29 per character plus one spare cell, with a minimum. Length 8 gives 9 * 29 = 261,
// while length 7 gives 232, the minimum when the title is visible. Alone, the minimum is 116, or
// four cells.
TEST(MainDisplayLayout, WidthFollowsTheNumberLength) {
    const struct {
        StackVisibility visible;
        int length;
        int width;
        RoundRect outline;
    } cases[] = {
        {kStacked, 1, 232, {0, 0, 233, 54, 0, 0}},   {kStacked, 7, 232, {0, 0, 233, 54, 0, 0}},
        {kStacked, 8, 261, {0, 0, 269, 54, 7, 7}},   {kStacked, 20, 609, {0, 0, 617, 54, 7, 7}},
        {kAlone, 1, 116, {0, 0, 117, 54, 7, 7}},     {kAlone, 3, 116, {0, 0, 117, 54, 7, 7}},
        {kAlone, 4, 145, {0, 0, 146, 54, 7, 7}},     {kTitleOnly, 7, 232, {0, -7, 233, 54, 7, 7}},
        {kTitleOnly, 8, 261, {0, 0, 262, 54, 7, 7}},
    };
    // The outline is one wider than the display, but eight wider once a stacked display outgrows
    // the minimum: 261 gives 269. With the title alone at minimum width it starts at -7, by the
    // size of its corners.
    for (const auto& c : cases) {
        const auto layout = mainDisplayLayout(c.visible, c.length, 232);
        ASSERT_TRUE(layout.has_value()) << c.length;
        EXPECT_EQ(layout->width, c.width) << c.length;
        EXPECT_EQ(layout->hintLeft, 33);
        EXPECT_EQ(layout->hintWidth, c.width - 45);
        EXPECT_EQ(layout->baseLeft, c.width - 12);
        EXPECT_EQ(layout->outline, c.outline) << c.length;
    }
    EXPECT_FALSE(mainDisplayLayout(kKeypadOnly, 12, 232).has_value());
}

// Here a character takes 19 and the name beside the number takes 61. Length 9 gives 10 * 19 = 190
// and a total width of 251, hence outlines of 252 or, when stacked, 259.
TEST(ConversionDisplayLayout, WidthFollowsTheLongerNumber) {
    const struct {
        StackVisibility visible;
        int length;
        int numberWidth;
        RoundRect outline;
    } cases[] = {
        {kStacked, 8, 171, {0, 0, 233, 54, 0, 0}},    {kStacked, 9, 190, {0, 0, 259, 54, 7, 7}},
        {kAlone, 3, 76, {0, 0, 138, 54, 7, 7}},       {kAlone, 4, 95, {0, 0, 157, 54, 7, 7}},
        {kTitleOnly, 8, 171, {0, -7, 233, 54, 7, 7}}, {kTitleOnly, 9, 190, {0, 0, 252, 54, 7, 7}},
    };
    for (const auto& c : cases) {
        const auto layout = conversionDisplayLayout(c.visible, c.length);
        ASSERT_TRUE(layout.has_value()) << c.length;
        EXPECT_EQ(layout->numberWidth, c.numberWidth) << c.length;
        EXPECT_EQ(layout->width, c.numberWidth + 61);
        EXPECT_EQ(layout->nameLeft, c.numberWidth);
        EXPECT_EQ(layout->outline, c.outline) << c.length;
    }
    EXPECT_FALSE(conversionDisplayLayout(kKeypadOnly, 3).has_value());
}

// The cells from the right edge at which each visible mark stands: left = width - cells*29 - 3.
std::vector<int> markCells(const char* text, int width = 232) {
    std::vector<int> cells;
    for (const GroupMark& m : groupMarks(text, width, 53)) {
        if (!m.visible) continue;
        EXPECT_EQ(m.top, 0);
        // The remainder is checked first because the integer division below would hide a mark that
        // is a few pixels off.
        EXPECT_EQ((width - 3 - m.left) % 29, 0);
        cells.push_back((width - 3 - m.left) / 29);
    }
    return cells;
}

TEST(GroupMarks, StandBetweenGroupsOfThreeDigits) {
    using Cells = std::vector<int>;
    EXPECT_EQ(markCells("123"), Cells{});
    EXPECT_EQ(markCells("1234"), Cells{3});
    EXPECT_EQ(markCells("1234567"), (Cells{3, 6}));
    // The point and the decimals take cells too, so ".89" moves the marks from 3 and 6 to 6 and 9.
    // The parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(markCells("1234567.89"), (Cells{6, 9}));
    EXPECT_EQ(markCells("1234."), Cells{4});
    EXPECT_EQ(markCells("-123"), Cells{});
    EXPECT_EQ(markCells("-1234"), Cells{3});
    // A sign is no digit, so no mark stands between it and a full group.
    EXPECT_EQ(markCells("-123456"), Cells{3});
    EXPECT_EQ(markCells("1e+20"), Cells{});
    EXPECT_EQ(markCells("1.5e+020"), Cells{});
    // Twenty-one digits need six marks; one digit more and none are shown.
    EXPECT_EQ(markCells("123456789012345678901"), (Cells{3, 6, 9, 12, 15, 18}));
    EXPECT_EQ(markCells("1234567890123456789012"), Cells{});
    EXPECT_EQ(markCells(""), Cells{});
}

}  // namespace
}  // namespace cenke
