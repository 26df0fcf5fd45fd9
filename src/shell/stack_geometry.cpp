#include "shell/stack_geometry.h"

namespace cenke {

namespace {

void placeSidePanel(StackGeometry& s) {
    s.settings.left = s.keypad.right() + kSidePanelGap;
    s.settings.top = s.display.top - kTitleHeight;
}

}  // namespace

StackGeometry followKeypad(StackGeometry s) {
    s.display.left = s.keypad.right() - s.display.width;
    s.display.top = s.keypad.top - kDisplayHeight;
    s.title.left = s.keypad.right() - s.title.width;
    s.title.top = s.display.top - s.title.height;
    placeSidePanel(s);
    s.settings.width = kSidePanelWidth;
    s.settings.height = s.keypad.height + s.display.height + s.title.height;
    return s;
}

StackGeometry followDisplay(StackGeometry s) {
    s.keypad.left = s.display.right() - s.keypad.width;
    s.keypad.top = s.display.top + kDisplayHeight;
    s.title.left = s.display.right() - s.title.width;
    s.title.top = s.display.top - s.title.height;
    placeSidePanel(s);
    return s;
}

StackGeometry followTitle(StackGeometry s) {
    s.display.left = s.title.right() - s.display.width;
    s.display.top = s.title.bottom();
    s.keypad.left = s.title.right() - s.keypad.width;
    s.keypad.top = s.title.bottom() + s.display.height;
    placeSidePanel(s);
    return s;
}

}  // namespace cenke
