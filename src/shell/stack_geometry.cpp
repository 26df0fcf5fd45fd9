#include "shell/stack_geometry.h"

#include <algorithm>

namespace cenke {

namespace {

// Pixels of [left, left + width) that lie outside the screen's columns.
int overhang(int left, int width, const Rect& screen) {
    return std::max(0, screen.left - left) + std::max(0, left + width - screen.right());
}

// `lower` stands right under `upper`, sharing some of its columns.
bool joinedBelow(const Rect& upper, const Rect& lower) {
    return upper.bottom() == lower.top && upper.left < lower.right() && lower.left < upper.right();
}

// placeSidePanel reads the old side as its preference, so the side is updated only afterwards. A
// panel pushed to the other side then prefers to stay there.
void placeSidePanelBeside(StackGeometry& s) {
    s.settings = placeSidePanel(s);
    s.settingsSide = sideOf(s.settings, s.keypad);
}

}  // namespace

int displayLeft(const Rect& keypad, int width, const Rect& screen) {
    int left = keypad.right() - width;
    if (hasArea(screen)) {
        // Written as min and max because std::clamp needs ordered bounds, which a display wider
        // than the screen would not give.
        left = std::min(std::max(left, screen.left), screen.right() - width);
    }
    // Joined to the keypad beats the screen: a display wider than the screen covers the keypad.
    const int low = std::min(keypad.right() - width, keypad.left);
    // For a keypad from 50 to 250, a display 300 wide and a screen starting at 0, flush right
    // gives -50 and the screen moves it to 0. The bounds here are -50 and 50, so 0 stands and the
    // display still covers the keypad.
    const int high = std::max(keypad.right() - width, keypad.left);
    return std::clamp(left, low, high);
}

SidePlace besideColumn(const Rect& column, int width, int gap, Side preferred, const Rect& screen) {
    const SidePlace left{Side::Left, column.left - gap - width};
    const SidePlace right{Side::Right, column.right() + gap};
    if (!hasArea(screen)) return preferred == Side::Left ? left : right;
    const SidePlace& first = preferred == Side::Left ? left : right;
    const SidePlace& second = preferred == Side::Left ? right : left;
    const int firstOver = overhang(first.left, width, screen);
    const int secondOver = overhang(second.left, width, screen);
    // A tie keeps the preferred side. With a column from 100 to 300, width 232, gap 2 and a screen
    // from 0 to 500, the right side overhangs by 34 and the left by 134, so right is taken.
    return secondOver < firstOver ? second : first;
}

Rect placeSidePanel(const StackGeometry& s) {
    const Side current = s.settingsShown ? s.settingsSide : Side::Right;
    const Rect column = unite(unite(s.keypad, s.display), s.title);
    const SidePlace place =
        besideColumn(column, s.settings.width, kSidePanelGap, current, s.screen);
    return {place.left, s.display.top - kTitleHeight, s.settings.width, s.settings.height};
}

Side sideOf(const Rect& beside, const Rect& keypad) {
    return beside.left < keypad.left ? Side::Left : Side::Right;
}

Rect placeBesideStack(const StackGeometry& s, int width, Side preferred) {
    const int top = s.display.top - kTitleHeight;
    const Rect stack = unite(unite(s.keypad, s.display), s.title);
    const Rect column = s.settingsShown ? unite(stack, s.settings) : stack;
    SidePlace place = besideColumn(column, width, kSidePanelGap, preferred, s.screen);
    // An overhang of the full width means that no column of the window is on the screen.
    if (hasArea(s.screen) && overhang(place.left, width, s.screen) >= width)
        place = besideColumn(stack, width, kSidePanelGap, preferred, s.screen);
    return {place.left, top, width, s.keypad.bottom() - top};
}

StackGeometry followKeypad(StackGeometry s) {
    s.display.left = displayLeft(s.keypad, s.display.width, s.screen);
    s.display.top = s.keypad.top - kDisplayHeight;
    s.title.left = s.keypad.right() - s.title.width;
    s.title.top = s.display.top - s.title.height;
    s.settings.width = kSidePanelWidth;
    s.settings.height = s.keypad.height + s.display.height + s.title.height;
    placeSidePanelBeside(s);
    return s;
}

// The offset is the display's left minus the keypad's, so it is negative when the display reaches
// out to the left: a display at 80 with offset -20 puts the keypad at 100.
StackGeometry followDisplay(StackGeometry s, int displayOffset) {
    s.keypad.left = s.display.left - displayOffset;
    s.keypad.top = s.display.top + kDisplayHeight;
    s.title.left = s.keypad.right() - s.title.width;
    s.title.top = s.display.top - s.title.height;
    placeSidePanelBeside(s);
    return s;
}

// The keypad goes first, since displayLeft needs its new place.
StackGeometry followTitle(StackGeometry s) {
    s.keypad.left = s.title.right() - s.keypad.width;
    s.keypad.top = s.title.bottom() + s.display.height;
    s.display.left = displayLeft(s.keypad, s.display.width, s.screen);
    s.display.top = s.title.bottom();
    placeSidePanelBeside(s);
    return s;
}

Rect messageAnchor(const std::optional<Rect>& title, const std::optional<Rect>& display,
                   const std::optional<Rect>& keypad) {
    Rect best;
    int bestCount = 0;
    Rect run;
    int count = 0;
    const Rect* above = nullptr;
    // Hidden windows are skipped, so a title and a keypad with the display hidden between them do
    // not join. With a stray title, the display starts a new run and the keypad makes it two,
    // which beats the title's one. With no window shown the result is the default Rect.
    for (const std::optional<Rect>& window : {title, display, keypad}) {
        if (!window) continue;
        if (above != nullptr && joinedBelow(*above, *window)) {
            run = unite(run, *window);
            ++count;
        } else {
            run = *window;
            count = 1;
        }
        above = &*window;
        if (count >= bestCount) {
            best = run;
            bestCount = count;
        }
    }
    return best;
}

std::optional<Rect> strayDisplay(const StackGeometry& s) {
    if (joinedBelow(s.display, s.keypad)) return std::nullopt;
    return followKeypad(s).display;
}

std::optional<Rect> strayCaptionStrip(const StackGeometry& s) {
    if (!joinedBelow(s.display, s.keypad) || joinedBelow(s.title, s.display)) return std::nullopt;
    // followKeypad works on a copy, so just the strip's place is taken from it and the other
    // windows stay put.
    return followKeypad(s).title;
}

}  // namespace cenke
