/*
 * Replays key events into a CaptureField and checks the text it shows and the text it would store.
 * A table drives most of it: each row opens a new field with a text, feeds it the downs and ups in
 * order, and looks only at the final state. A last test opens the same field twice, because
 * modifiers held in one session must not leak into the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shortcuts/capture_field.h"

namespace cenke::shortcuts {
namespace {

// One key event: down or up, its code, and for a key going down the modifiers the event reports.
struct KeyEvent {
    bool down;
    int code;
    // A sum of bits: 1 for Ctrl, 2 for Shift, 4 for Alt, so 5 is Ctrl with Alt. When a modifier
    // itself goes down, its own bit may be missing or already set; the cases hold both forms.
    int modifiers = 0;
};

// These are key codes, not the bits used in modifiers.
constexpr int kShiftKey = 16, kCtrlKey = 17, kAltKey = 18;

KeyEvent down(int code, int modifiers = 0) {
    return {true, code, modifiers};
}
KeyEvent up(int code) {
    return {false, code, 0};
}

struct CaptureCase {
    const char* what;
    std::string opened;
    std::vector<KeyEvent> events;
    // The shown text has spaces around the full-width plus, the stored one has none. An empty
    // field has nothing to store, hence the optional.
    std::string shown;
    std::optional<std::string> stored;
};

TEST(CaptureField, EventSequencesGiveTheFieldText) {
    // The modifiers come out as Ctrl, Shift, Alt whatever the order of pressing. Until a named
    // main key goes down, each release takes its modifier out of the text, and the last one leaves
    // 无. After the main key, releases change nothing. A main key without a name, such as 101, does
    // not finish the combination: alone it empties the field, and with Ctrl it leaves "Ctrl ＋ "
    // open, so letting go of Ctrl still gives 无.
    const CaptureCase cases[] = {
        {"Ctrl then C",
         "F1",
         {down(kCtrlKey), down('C', 1), up('C'), up(kCtrlKey)},
         "Ctrl ＋ C",
         "Ctrl＋C"},
        {"Alt, Shift, F5",
         "",
         {down(kAltKey, 4), down(kShiftKey, 4), down(116, 6)},
         "Shift ＋ Alt ＋ F5",
         "Shift＋Alt＋F5"},
        {"Shift, Alt, F5",
         "",
         {down(kShiftKey), down(kAltKey, 2), down(116, 6)},
         "Shift ＋ Alt ＋ F5",
         "Shift＋Alt＋F5"},
        {"Alt, Ctrl, Shift with repeats, X",
         "",
         {down(kAltKey), down(kCtrlKey, 4), down(kShiftKey, 5), down(kShiftKey, 7),
          down(kShiftKey, 7), down('X', 7)},
         "Ctrl ＋ Shift ＋ Alt ＋ X",
         "Ctrl＋Shift＋Alt＋X"},
        {"Shift, Ctrl, Alt",
         "",
         {down(kShiftKey), down(kCtrlKey, 2), down(kAltKey, 3)},
         "Ctrl ＋ Shift ＋ Alt ＋ ",
         "Ctrl＋Shift＋Alt＋"},
        {"Ctrl, Page Up", "", {down(kCtrlKey), down(33, 1)}, "Ctrl ＋ Page Up", "Ctrl＋Page Up"},
        {"Shift alone",
         "Ctrl＋C",
         {down(kShiftKey), down(kShiftKey, 2), up(kShiftKey)},
         "无",
         "无"},
        {"two modifiers released in any order",
         "",
         {down(kCtrlKey), down(kAltKey, 1), up(kCtrlKey), up(kAltKey)},
         "无",
         "无"},
        {"one of two modifiers released shows the one still held",
         "",
         {down(kCtrlKey), down(kAltKey, 1), up(kCtrlKey)},
         "Alt ＋ ",
         "Alt＋"},
        {"a modifier released before the main key",
         "",
         {down(kCtrlKey), down(kAltKey, 1), up(kCtrlKey), down('X', 4)},
         "Alt ＋ X",
         "Alt＋X"},
        {"all modifiers released before the main key",
         "",
         {down(kCtrlKey), up(kCtrlKey), down('X')},
         "X",
         "X"},
        {"modifier released after the main key keeps the combination",
         "",
         {down(kCtrlKey), down('X', 1), up(kCtrlKey), up('X')},
         "Ctrl ＋ X",
         "Ctrl＋X"},
        {"a modifier after a finished combination starts over",
         "",
         {down(kCtrlKey), down('X', 1), up('X'), down(kShiftKey, 1)},
         "Ctrl ＋ Shift ＋ ",
         "Ctrl＋Shift＋"},
        {"keypad 5 has no name", "Ctrl＋C", {down(101)}, "", std::nullopt},
        {"Ctrl with keypad 5", "", {down(kCtrlKey), down(101, 1)}, "Ctrl ＋ ", "Ctrl＋"},
        {"Ctrl with keypad 5, released",
         "",
         {down(kCtrlKey), down(101, 1), up(101), up(kCtrlKey)},
         "无",
         "无"},
        {"A alone", "", {down('A')}, "A", "A"},
        {"Back Space alone", "", {down(8)}, "Back Space", "Back Space"},
        {"space with Ctrl", "", {down(kCtrlKey), down(32, 1)}, "Ctrl ＋ 空格", "Ctrl＋空格"},
        {"the keypad plus", "", {down(107)}, "+", "+"},
        {"unchanged field", "Ctrl＋K", {}, "Ctrl＋K", "Ctrl＋K"},
        {"empty field", "", {}, "", std::nullopt},
        {"a key without a code changes nothing",
         "Ctrl＋K",
         {down(0), down(255, 1)},
         "Ctrl＋K",
         "Ctrl＋K"},
        {"a modifier held before the field had the focus",
         "",
         {down('C', 1), up(kCtrlKey)},
         "Ctrl ＋ C",
         "Ctrl＋C"},
        {"main key repeats",
         "",
         {down(kCtrlKey), down('C', 1), down('C', 1), down('C', 1)},
         "Ctrl ＋ C",
         "Ctrl＋C"},
    };
    for (const CaptureCase& c : cases) {
        CaptureField field;
        field.open(c.opened);
        for (const KeyEvent& e : c.events) {
            if (e.down) {
                field.keyDown(e.code, e.modifiers);
            } else {
                field.keyUp(e.code);
            }
        }
        EXPECT_EQ(field.text(), c.shown) << c.what;
        // Unfinished combinations are stored too, with their trailing plus, as in
        // "Ctrl＋Shift＋Alt＋".
        EXPECT_EQ(field.confirmedText(), c.stored) << c.what;
    }
}

TEST(CaptureField, OpeningAgainForgetsTheHeldModifiers) {
    CaptureField field;
    field.open("F1");
    field.keyDown(kCtrlKey, 0);
    // No key up for Ctrl arrives before this, so open itself has to drop it; otherwise the text
    // below would be "Ctrl ＋ Alt ＋ ".
    field.open("F2");
    field.keyDown(kAltKey, 0);
    EXPECT_EQ(field.text(), "Alt ＋ ");
    EXPECT_EQ(field.capturedKeyName(), "Alt");
}

}  // namespace
}  // namespace cenke::shortcuts
