#include <gtest/gtest.h>

#include <optional>

#include "kit/screen_fit.h"
#include "shell/stack_geometry.h"

namespace cenke {
namespace {

constexpr Rect kScreen{0, 0, 1280, 800};
constexpr Rect kScaledScreen{0, 0, 640, 400};  // 1280 x 800 at twice the size
constexpr Rect kSecondScreen{1280, 0, 1024, 768};
constexpr int kKeypadWidth = 232;

Rect keypadAt(int left, int top = 300) {
    return {left, top, kKeypadWidth, 295};
}

// The caption strip on the display on the keypad, as the start leaves them.
StackGeometry joinedColumn() {
    StackGeometry joined;
    joined.keypad = keypadAt(523, 287);
    joined.display = {523, 234, 232, 53};
    joined.title = {523, 217, 232, 17};
    joined.screen = kScreen;
    return joined;
}

bool inside(int left, int width, const Rect& screen) {
    return left >= screen.left && left + width <= screen.right();
}

TEST(DisplayPlacement, JoinedToTheKeypadAndOnTheScreen) {
    const struct {
        Rect screen;
        int keypadLeft;
        int width;
        int left;
    } cases[] = {
        {kScreen, 500, 232, 500},    // a short number: over the keypad
        {kScreen, 500, 522, 210},    // a long one widens to the left
        {kScreen, 0, 522, 0},        // at the left edge it widens to the right
        {kScreen, 10, 522, 0},       // near it, as far left as the screen goes
        {kScreen, 1048, 522, 758},   // at the right edge, to the left as ever
        {kScreen, 0, 116, 116},      // compact view: flush right within the keypad's place
        {kScaledScreen, 0, 522, 0},  // twice the size, at the left edge
        {kScaledScreen, 408, 522, 118},
        {kScaledScreen, 0, 667, -27},  // wider than the screen: covers the keypad
        {kSecondScreen, 1280, 522, 1280},
        {Rect{}, 0, 522, -290},  // no screen known: flush right
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayLeft(keypadAt(c.keypadLeft), c.width, c.screen), c.left)
            << c.keypadLeft << " " << c.width;
    }
}

TEST(DisplayPlacement, EveryPlaceAndWidthKeepsTheRules) {
    for (const Rect& screen : {kScreen, kScaledScreen, kSecondScreen}) {
        for (int k = screen.left; k + kKeypadWidth <= screen.right(); k += 7) {
            const Rect keypad = keypadAt(k);
            for (int width = 116; width <= screen.width; width += 29) {
                const int left = displayLeft(keypad, width, screen);
                ASSERT_TRUE(inside(left, width, screen)) << k << " " << width;
                if (width >= kKeypadWidth) {
                    ASSERT_LE(left, keypad.left);
                    ASSERT_GE(left + width, keypad.right());
                } else {
                    ASSERT_GE(left, keypad.left);
                    ASSERT_LE(left + width, keypad.right());
                }
                // Where flush right fits, the display stays flush right.
                if (inside(keypad.right() - width, width, screen)) {
                    ASSERT_EQ(left, keypad.right() - width);
                }
            }
            // Narrowed again, it is back over the keypad.
            ASSERT_EQ(displayLeft(keypad, kKeypadWidth, screen), keypad.left);
        }
    }
}

TEST(SidePlacement, TheSideThatFitsElseTheLeastOverhang) {
    const struct {
        Rect screen;
        int columnLeft;
        int columnWidth;
        Side preferred;
        SidePlace place;
    } cases[] = {
        {kScreen, 500, 232, Side::Left, {Side::Left, 266}},
        {kScreen, 500, 232, Side::Right, {Side::Right, 734}},
        {kScreen, 0, 522, Side::Left, {Side::Right, 524}},          // long number at the left edge
        {kScreen, 10, 232, Side::Left, {Side::Right, 244}},         // tape near the left edge
        {kScreen, 1048, 232, Side::Right, {Side::Left, 814}},       // panel at the right edge
        {kScreen, 234, 232, Side::Left, {Side::Left, 0}},           // just fits
        {kScreen, 233, 232, Side::Left, {Side::Right, 467}},        // one pixel short
        {kScaledScreen, 200, 232, Side::Left, {Side::Right, 434}},  // overhangs 26 against 34
        {kScaledScreen,
         204,
         232,
         Side::Right,
         {Side::Right, 438}},  // 30 against 30: keeps its side
        {kScaledScreen, 204, 232, Side::Left, {Side::Left, -30}},
        {kSecondScreen, 1280, 232, Side::Left, {Side::Right, 1514}},
        {Rect{}, 0, 232, Side::Left, {Side::Left, -234}},
    };
    for (const auto& c : cases) {
        const Rect column{c.columnLeft, 100, c.columnWidth, 365};
        EXPECT_EQ(besideColumn(column, 232, 2, c.preferred, c.screen), c.place)
            << c.columnLeft << " " << c.columnWidth;
    }
}

StackGeometry stackAt(int keypadLeft, int displayWidth, const Rect& screen) {
    StackGeometry s;
    s.keypad = keypadAt(keypadLeft);
    s.display = {0, 0, displayWidth, 53};
    s.title = {0, 0, 232, 17};
    s.settings = {0, 0, 232, 365};
    s.screen = screen;
    return followKeypad(s);
}

TEST(SidePanelPlacement, OpensOnTheRightWhereItFitsAndKeepsItsSideWhileItFits) {
    StackGeometry s = stackAt(500, 232, kScreen);
    EXPECT_EQ(s.settings, (Rect{734, 230, 232, 365}));
    // Dragged to the right edge, the panel goes to the left.
    s.keypad.left = 1048;
    s = followKeypad(s);
    EXPECT_EQ(s.settings.left, 814);
    // Shown on the left, it stays there back in the middle of the screen...
    s.settingsShown = true;
    s.keypad.left = 500;
    s = followKeypad(s);
    EXPECT_EQ(s.settings.left, 266);
    // ...until it no longer fits there.
    s.keypad.left = 100;
    s = followKeypad(s);
    EXPECT_EQ(s.settings.left, 334);
    // A long number at the left edge widens the display to the right: the panel keeps clear.
    StackGeometry edge = stackAt(0, 522, kScreen);
    EXPECT_EQ(edge.display.left, 0);
    EXPECT_EQ(edge.settings.left, 524);
    EXPECT_EQ(placeSidePanel(edge).left, 524);
}

TEST(TapePlacement, LeftWhereItFitsClearOfTheDisplayAndThePanel) {
    const struct {
        Rect screen;
        int keypadLeft;
        int displayWidth;
        bool panelShown;
        Side preferred;
        int left;
    } cases[] = {
        {kScreen, 500, 232, false, Side::Left, 266},
        {kScreen, 700, 522, false, Side::Left, 176},        // a long number: beyond the display
        {kScreen, 500, 522, false, Side::Left, 734},        // no room left of the display
        {kScreen, 0, 522, false, Side::Left, 524},          // no room on the left
        {kScreen, 0, 522, true, Side::Left, 758},           // beyond the panel on the right
        {kScreen, 1048, 522, true, Side::Left, 290},        // panel on the left: beyond it
        {kScreen, 400, 232, true, Side::Right, 868},        // a shown tape keeps its side
        {kScaledScreen, 203, 232, false, Side::Left, 437},  // 29 over the edge against 31
        {kScaledScreen, 0, 522, false, Side::Left, 524},
        // Beyond the panel it would be wholly off the screen: beside the stack, over the panel.
        {kScaledScreen, 0, 522, true, Side::Left, 524},
    };
    for (const auto& c : cases) {
        StackGeometry s = stackAt(c.keypadLeft, c.displayWidth, c.screen);
        s.settingsShown = c.panelShown;
        const Rect tape = placeBesideStack(s, 232, c.preferred);
        EXPECT_EQ(tape.left, c.left) << c.keypadLeft << " " << c.displayWidth;
        EXPECT_EQ(tape.top, s.title.top);
        EXPECT_EQ(tape.bottom(), s.keypad.bottom());
    }
}

TEST(StackGeometry, DraggingTheDisplayKeepsItsPlaceOverTheKeypad) {
    // At the left edge a long display reaches right of the keypad; dragging it moves the body
    // by as much. Placed again, it widens as far left as the screen lets it.
    StackGeometry s = stackAt(0, 522, kScreen);
    const int offset = s.display.left - s.keypad.left;
    s.display.left += 40;
    s.display.top += 10;
    const StackGeometry d = followDisplay(s, offset);
    EXPECT_EQ(d.keypad, keypadAt(40, 310));
    EXPECT_EQ(d.title, (Rect{40, 240, 232, 17}));
    EXPECT_EQ(displayLeft(d.keypad, 522, kScreen), 0);
    // The title strip leads: the display is placed by the rule again.
    StackGeometry t = d;
    t.title.left = 600;
    t = followTitle(t);
    EXPECT_EQ(t.keypad.left, 600);
    EXPECT_EQ(t.display.left, 600 + 232 - 522);
}

TEST(DialogPlacement, OverTheAnchorAndOnTheScreen) {
    const struct {
        Rect anchor;
        Rect screen;
        Rect place;
    } cases[] = {
        {{500, 230, 232, 365}, kScreen, {500, 355, 232, 115}},
        {{0, 230, 232, 365}, kScreen, {0, 355, 232, 115}},
        {{-50, 230, 232, 365}, kScreen, {0, 355, 232, 115}},
        {{1100, 700, 232, 365}, kScreen, {1048, 685, 232, 115}},
        {{1280, 0, 1024, 768}, kSecondScreen, {1676, 326, 232, 115}},
        {{0, 0, 640, 400}, kScaledScreen, {204, 142, 232, 115}},
        {{-300, -300, 100, 100}, Rect{}, {-366, -307, 232, 115}},
    };
    for (const auto& c : cases) EXPECT_EQ(centredOver(c.anchor, 232, 115, c.screen), c.place);
}

// A caption strip the toolkit holds out of the column goes back on the display; one that is
// joined, or a column that is not whole below it, is left as it is.
TEST(StackGeometry, AStrayCaptionStripGoesBackOnTheDisplay) {
    const StackGeometry joined = joinedColumn();
    EXPECT_EQ(strayCaptionStrip(joined), std::nullopt);

    StackGeometry stray = joined;
    stray.title = {0, 0, 232, 17};
    EXPECT_EQ(strayCaptionStrip(stray), joined.title);

    StackGeometry wide = stray;  // a long number: the display reaches out to the left
    wide.display = {400, 234, 355, 53};
    EXPECT_EQ(strayCaptionStrip(wide), joined.title);

    StackGeometry loose = stray;  // the display is not on the keypad: nothing to go by
    loose.display.top = 100;
    EXPECT_EQ(strayCaptionStrip(loose), std::nullopt);
}

// A display the toolkit holds out of the column goes back on the keypad, at the width it has;
// one that is joined is left as it is.
TEST(StackGeometry, AStrayDisplayGoesBackOnTheKeypad) {
    const StackGeometry joined = joinedColumn();
    EXPECT_EQ(strayDisplay(joined), std::nullopt);

    StackGeometry stray = joined;
    stray.display = {0, 0, 232, 53};
    EXPECT_EQ(strayDisplay(stray), joined.display);

    StackGeometry wide = joined;  // a long number typed before the windows were drawn
    wide.display = {465, 0, 290, 53};
    EXPECT_EQ(strayDisplay(wide), (Rect{465, 234, 290, 53}));

    // Back on the keypad, the display gives the caption strip its place again.
    StackGeometry both = stray;
    both.title = {0, 0, 232, 17};
    both.display = *strayDisplay(both);
    EXPECT_EQ(strayCaptionStrip(both), joined.title);
}

// Messages open over the shown windows of the stack; one reported out of the column for a
// moment is left out rather than stretching the anchor to its place.
TEST(DialogPlacement, TheAnchorIsTheJoinedColumn) {
    constexpr Rect title{523, 217, 232, 17};
    constexpr Rect display{523, 234, 232, 53};
    constexpr Rect wideDisplay{400, 234, 355, 53};
    constexpr Rect keypad{523, 287, 232, 295};
    constexpr Rect atOrigin{0, 0, 232, 53};
    const std::optional<Rect> hidden;
    const struct {
        std::optional<Rect> title, display, keypad;
        Rect anchor;
    } cases[] = {
        {title, display, keypad, {523, 217, 232, 365}},
        {title, wideDisplay, keypad, {400, 217, 355, 365}},
        {hidden, display, hidden, display},  // the display alone
        {title, display, hidden, {523, 217, 232, 70}},
        {hidden, hidden, hidden, {}},
        // One window reported at (0, 0) while the window manager handles it.
        {Rect{0, 0, 232, 17}, display, keypad, {523, 234, 232, 348}},
        {title, atOrigin, keypad, keypad},
        {title, display, Rect{0, 0, 232, 295}, {523, 217, 232, 70}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageAnchor(c.title, c.display, c.keypad), c.anchor)
            << c.anchor.left << "," << c.anchor.top;
}

}  // namespace
}  // namespace cenke
