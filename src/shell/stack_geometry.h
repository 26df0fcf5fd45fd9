#pragma once

#include <optional>

#include "kit/geometry.h"
#include "kit/screen_fit.h"

namespace cenke {

// Which side of the stack a window beside it stands on.
enum class Side { Left, Right };

// The calculator's column of windows: title strip on top, display below it, keypad at the
// bottom, all touching, and the side panel 2 pixels beside them (on the right where it fits).
// A display wider than the keypad covers the keypad's width and reaches out to one side.
struct StackGeometry {
    Rect keypad;
    Rect display;
    Rect title;
    Rect settings;
    Rect screen;  // the available area of the stack's screen; empty: no bounds known
    bool settingsShown = false;
    Side settingsSide = Side::Right;  // where the shown panel stands
    bool operator==(const StackGeometry&) const = default;
};

inline constexpr int kDisplayHeight = 53;
inline constexpr int kSidePanelGap = 2;
inline constexpr int kSidePanelWidth = 232;
inline constexpr int kTitleHeight = 17;

// Where the display's left edge goes for a display `width` pixels wide above `keypad`: flush
// right with the keypad, unless that would leave the screen; then it widens to the side that
// has room. It always stays joined to the keypad (covering its width, or within it).
int displayLeft(const Rect& keypad, int width, const Rect& screen);

// A window `width` wide beside `column` with `gap` pixels between: on `preferred` where it fits
// on the screen, else on the other side where it fits there, else on the side where it overlaps
// the screen edge least. Only the left edge and the side are chosen; the caller sets the rest.
struct SidePlace {
    Side side = Side::Right;
    int left = 0;
    bool operator==(const SidePlace&) const = default;
};
SidePlace besideColumn(const Rect& column, int width, int gap, Side preferred, const Rect& screen);

// Where the other windows go when the keypad, the display or the title strip has moved.
// Following the keypad or the title strip places the display by displayLeft; following the
// display keeps the keypad `displayOffset` pixels right of the display's left edge (the offset
// the display was last placed at), so that the body moves as one. Only followKeypad also
// sizes the side panel.
StackGeometry followKeypad(StackGeometry s);
StackGeometry followDisplay(StackGeometry s, int displayOffset);
StackGeometry followTitle(StackGeometry s);

// The side panel beside the stack: a shown panel keeps its side while it fits there, a hidden
// one is placed for its next opening, on the right where it fits.
// sideOf tells which side a placed panel stands on.
Rect placeSidePanel(const StackGeometry& s);
Side sideOf(const Rect& beside, const Rect& keypad);

// A window `width` wide beside the stack and clear of a shown side panel, from the title
// strip's top to the keypad's foot (the paper tape), by besideColumn. Where that would put it
// wholly off the screen (a small screen with the panel open) it stands beside the stack alone,
// over the panel, so that it stays in reach.
Rect placeBesideStack(const StackGeometry& s, int width, Side preferred);

// What a message opens over: the stack's shown windows (empty: hidden), top to bottom. The
// toolkit can be left with a wrong place for one of them once a window manager has mapped it
// (now and then the caption strip at 0, 0 under openbox, until it is moved): the message then
// goes by the largest run of windows joined as the stack keeps them, the lowest of equal runs,
// rather than over a rectangle reaching out to that place.
Rect messageAnchor(const std::optional<Rect>& title, const std::optional<Rect>& display,
                   const std::optional<Rect>& keypad);

// Where the caption strip belongs when the toolkit holds it out of the column that the display
// and the keypad still form (the wrong place above, once the windows are mapped): on the
// display. Empty when it is joined, or when the display is not joined to the keypad either.
std::optional<Rect> strayCaptionStrip(const StackGeometry& s);
// Where the display belongs when the toolkit holds it out of the column once the windows are
// mapped (a window manager busy with the maps may report it at the screen's corner): on the
// keypad, as followKeypad places it. Empty when it is joined.
std::optional<Rect> strayDisplay(const StackGeometry& s);

}  // namespace cenke
