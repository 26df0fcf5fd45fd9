/*
 * Checks the translation of Qt key events into Windows key codes with a modifier mask, and the way
 * back to Qt keys and xdotool names. Two tables go through expectCases: one has X11 scan codes and
 * keysyms, the other has zeros there, so that the Qt key has to decide. Two sweeps follow: the
 * keys tried may not give the code 206, and codes sent through qtKeyPressFor must come back from
 * windowsKeyPress unchanged.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <vector>

#include "keyboard/key_event_codes.h"
#include "shortcuts/key_names.h"

namespace cenke::keyboard {
namespace {

// One Qt key event and the press Windows reports for it.
struct EventCase {
    // Only names the row in a failure message.
    const char* what;
    // Qt reports the key after Shift and the layout have acted, so Shift+5 arrives as Key_Percent
    // and not Key_5.
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // Tells the physical key whatever the layout or Shift: the 5 key is 6 in evdev, so X11 gives
    // 14 for both "5" and "%".
    std::uint32_t scanCode;  // X11 keycode (evdev + 8); 0 when the platform gives none
    // What the layout and locks make of the key. Keycode 84 comes with 0xffb5 when Num Lock is on
    // and 0xff9d when it is off, and the expected codes are 101 and 12.
    std::uint32_t keysym;
    // Tells apart keys that share a Qt key: Key_5 is 53 on the main row and 101 on the keypad.
    bool keypad;
    // The Windows virtual-key code, or 0 when the event gives none, as for AltGr.
    int code;
    // Adds 1 for Ctrl, 2 for Shift and 4 for Alt, so the three together are 7. The keypad and
    // AltGr group flags add nothing.
    int mask;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// Events as the X11 platform delivers them on a US keyboard.
const EventCase kX11Events[] = {
    {"5", Qt::Key_5, kNone, 14, 0x35, false, 53, 0},
    {"Shift+5 is the 5 key, not %", Qt::Key_Percent, kShift, 14, 0x25, false, 53, 2},
    {"Shift+0", Qt::Key_ParenRight, kShift, 19, 0x29, false, 48, 2},
    {"Shift+=", Qt::Key_Plus, kShift, 21, 0x2b, false, 187, 2},
    {"-", Qt::Key_Minus, kNone, 20, 0x2d, false, 189, 0},
    {"Shift+/", Qt::Key_Question, kShift, 61, 0x3f, false, 191, 2},
    {"Shift+;", Qt::Key_Colon, kShift, 47, 0x3a, false, 186, 2},
    {"\\", Qt::Key_Backslash, kNone, 51, 0x5c, false, 220, 0},
    {"`", Qt::Key_QuoteLeft, kNone, 49, 0x60, false, 192, 0},
    {"'", Qt::Key_Apostrophe, kNone, 48, 0x27, false, 222, 0},
    {"[ ]", Qt::Key_BracketRight, kNone, 35, 0x5d, false, 221, 0},
    {"Ctrl+C", Qt::Key_C, kCtrl, 54, 0x63, false, 67, 1},
    {"Shift+A", Qt::Key_A, kShift, 38, 0x41, false, 65, 2},
    {"AZERTY A on the US Q key", Qt::Key_A, kNone, 24, 0x61, false, 65, 0},
    {"AZERTY M on the US ; key", Qt::Key_M, kNone, 47, 0x6d, false, 77, 0},
    {"AZERTY & on the 1 key", Qt::Key_Ampersand, kNone, 10, 0x26, false, 49, 0},
    {"Cyrillic letter on the C key", 0x0441, kNone, 54, 0x6d3, false, 67, 0},
    {"keypad 5, Num Lock on", Qt::Key_5, kKeypad, 84, 0xffb5, true, 101, 0},
    {"keypad 0", Qt::Key_0, kKeypad, 90, 0xffb0, true, 96, 0},
    {"keypad 9", Qt::Key_9, kKeypad, 81, 0xffb9, true, 105, 0},
    {"keypad 5, Num Lock off", Qt::Key_Clear, kKeypad, 84, 0xff9d, true, 12, 0},
    {"keypad End, Num Lock off", Qt::Key_End, kKeypad, 87, 0xff9c, true, 35, 0},
    {"keypad Insert", Qt::Key_Insert, kKeypad, 90, 0xff9e, true, 45, 0},
    {"keypad +", Qt::Key_Plus, kKeypad, 86, 0xffab, true, 107, 0},
    {"keypad -", Qt::Key_Minus, kKeypad, 82, 0xffad, true, 109, 0},
    {"keypad *", Qt::Key_Asterisk, kKeypad, 63, 0xffaa, true, 106, 0},
    {"keypad /", Qt::Key_Slash, kKeypad, 106, 0xffaf, true, 111, 0},
    {"keypad .", Qt::Key_Period, kKeypad, 91, 0xffae, true, 110, 0},
    {"keypad Enter", Qt::Key_Enter, kKeypad, 104, 0xff8d, true, 13, 0},
    {"Ctrl+keypad +", Qt::Key_Plus, kCtrl | kKeypad, 86, 0xffab, true, 107, 1},
    {"Enter", Qt::Key_Return, kNone, 36, 0xff0d, false, 13, 0},
    {"Back Space", Qt::Key_Backspace, kNone, 22, 0xff08, false, 8, 0},
    {"Shift+Tab", Qt::Key_Backtab, kShift, 23, 0xfe20, false, 9, 2},
    {"space", Qt::Key_Space, kNone, 65, 0x20, false, 32, 0},
    {"Esc", Qt::Key_Escape, kNone, 9, 0xff1b, false, 27, 0},
    {"F1", Qt::Key_F1, kNone, 67, 0xffbe, false, 112, 0},
    {"Alt+F24", Qt::Key_F24, kAlt, 202, 0xffd5, false, 135, 4},
    {"Num Lock", Qt::Key_NumLock, kNone, 77, 0xff7f, false, 144, 0},
    {"Pause", Qt::Key_Pause, kNone, 127, 0xff13, false, 19, 0},
    {"Scroll Lock", Qt::Key_ScrollLock, kNone, 78, 0xff14, false, 145, 0},
    {"Caps Lock", Qt::Key_CapsLock, kNone, 66, 0xffe5, false, 20, 0},
    {"Insert", Qt::Key_Insert, kNone, 118, 0xff63, false, 45, 0},
    {"Delete", Qt::Key_Delete, kNone, 119, 0xffff, false, 46, 0},
    {"Home", Qt::Key_Home, kNone, 110, 0xff50, false, 36, 0},
    {"End", Qt::Key_End, kNone, 115, 0xff57, false, 35, 0},
    {"Page Up", Qt::Key_PageUp, kCtrl, 112, 0xff55, false, 33, 1},
    {"Page Down", Qt::Key_PageDown, kNone, 117, 0xff56, false, 34, 0},
    {"Left", Qt::Key_Left, kNone, 113, 0xff51, false, 37, 0},
    {"Up", Qt::Key_Up, kNone, 111, 0xff52, false, 38, 0},
    {"Right", Qt::Key_Right, kNone, 114, 0xff53, false, 39, 0},
    {"Down", Qt::Key_Down, kNone, 116, 0xff54, false, 40, 0},
    {"left Windows", Qt::Key_Super_L, kNone, 133, 0xffeb, false, 91, 0},
    {"right Windows", Qt::Key_Super_R, kNone, 134, 0xffec, false, 92, 0},
    {"menu", Qt::Key_Menu, kNone, 135, 0xff67, false, 93, 0},
    {"Shift", Qt::Key_Shift, kNone, 50, 0xffe1, false, 16, 0},
    {"Ctrl", Qt::Key_Control, kNone, 37, 0xffe3, false, 17, 0},
    {"Alt", Qt::Key_Alt, kNone, 64, 0xffe9, false, 18, 0},
    {"AltGr is not Alt", Qt::Key_AltGr, kNone, 108, 0xfe03, false, 0, 0},
    {"AltGr+Q gives @: the Q key, no Alt", Qt::Key_At, Qt::GroupSwitchModifier, 24, 0x40, false, 81,
     0},
    {"Ctrl+Shift+Alt+X", Qt::Key_X, kCtrl | kShift | kAlt, 53, 0x58, false, 88, 7},
};

// The same kind of events without native codes, as the offscreen platform delivers them.
const EventCase kEventsWithoutNativeCodes[] = {
    {"5", Qt::Key_5, kNone, 0, 0, false, 53, 0},
    {"Shift+5", Qt::Key_Percent, kShift, 0, 0, false, 53, 2},
    {"Shift+8", Qt::Key_Asterisk, kShift, 0, 0, false, 56, 2},
    {"Shift+=", Qt::Key_Plus, kShift, 0, 0, false, 187, 2},
    {"Shift+,", Qt::Key_Less, kShift, 0, 0, false, 188, 2},
    {".", Qt::Key_Period, kNone, 0, 0, false, 190, 0},
    {"/", Qt::Key_Slash, kNone, 0, 0, false, 191, 0},
    {"Ctrl+C", Qt::Key_C, kCtrl, 0, 0, false, 67, 1},
    {"keypad 5", Qt::Key_5, kKeypad, 0, 0, true, 101, 0},
    {"keypad +", Qt::Key_Plus, kKeypad, 0, 0, true, 107, 0},
    {"keypad -", Qt::Key_Minus, kKeypad, 0, 0, true, 109, 0},
    {"keypad *", Qt::Key_Asterisk, kKeypad, 0, 0, true, 106, 0},
    {"keypad /", Qt::Key_Slash, kKeypad, 0, 0, true, 111, 0},
    {"keypad Enter", Qt::Key_Enter, kKeypad, 0, 0, true, 13, 0},
    {"keypad Home, Num Lock off", Qt::Key_Home, kKeypad, 0, 0, true, 36, 0},
    {"F12", Qt::Key_F12, kNone, 0, 0, false, 123, 0},
    {"unknown key", Qt::Key_LaunchMail, kNone, 0, 0, false, 0, 0},
};

// end is one past the last row. EXPECT lets the loop go on, so one run reports each failing row.
void expectCases(const EventCase* begin, const EventCase* end) {
    for (const EventCase* c = begin; c != end; ++c) {
        const WindowsKeyPress press =
            windowsKeyPress(c->qtKey, c->modifiers, c->scanCode, c->keysym, c->keypad);
        EXPECT_EQ(press.code, c->code) << c->what;
        EXPECT_EQ(press.modifiers, c->mask) << c->what;
    }
}

// Latin letters follow the layout and character keys otherwise follow the position. AZERTY A on
// the US Q key gives 65, the code of A, but AZERTY & on the 1 key gives 49, the code of 1. A
// Cyrillic letter has no Windows code of its own here, so the one on the C key gives 67.
TEST(WindowsKeyPress, X11EventsGiveWindowsCodes) {
    expectCases(std::begin(kX11Events), std::end(kX11Events));
}

// With no scan code, a shifted character has to lead back to its key on the US layout: Key_Percent
// to the 5 key, 53, and Key_Less to the comma key, 188. Key_Asterisk is the 8 key, 56, on the main
// row but 106 on the keypad, so the keypad flag matters as well. Key_LaunchMail has no match and
// gives 0.
TEST(WindowsKeyPress, EventsWithoutNativeCodesFallBackOnTheQtKey) {
    expectCases(std::begin(kEventsWithoutNativeCodes), std::end(kEventsWithoutNativeCodes));
}

TEST(WindowsKeyPress, NoKeyGivesTheCodeOfAClearedShortcut) {
    // "无" parses to 206: no event may give it.
    std::vector<int> keys;
    // Qt uses the character code as the key value in this range, so 206 itself is among the keys
    // tried: it is the letter Î and must not pass through as a Windows code.
    for (int key = 0; key < 0x1ff; ++key) keys.push_back(key);
    // Qt numbers its keys without a character, such as Escape, Tab and the function keys, from
    // Key_Escape on.
    for (int key = Qt::Key_Escape; key < Qt::Key_Escape + 0x1ff; ++key) keys.push_back(key);
    for (int key : keys) {
        // The flag can lead the same Qt key to another code, so both values are tried.
        for (bool keypad : {false, true}) {
            EXPECT_NE(windowsKeyPress(key, kNone, 0, 0, keypad).code, 206) << key;
        }
    }
}

// Goes from code to Qt key and back with no native codes, so it rests on the same fallback as the
// events above.
TEST(QtKeyPressFor, EveryNamedLetterAndKeypadCodeComesBackUnchanged) {
    std::vector<int> codes;
    for (const auto& k : shortcuts::kKeyNameTable) codes.push_back(k.code);
    for (int code = 'A'; code <= 'Z'; ++code) codes.push_back(code);
    for (int code = 96; code <= 111; ++code) {
        // 96 to 111 are the keypad codes, from 0 to the slash. 108, the Windows separator key, is
        // left out of the round trip.
        if (code != 108) codes.push_back(code);
    }
    for (int code : codes) {
        // Runs through the eight combinations of Ctrl, Shift and Alt.
        for (int mask = 0; mask <= 7; ++mask) {
            const QtKeyPress q = qtKeyPressFor(code, mask);
            // A key of 0 means that Qt has nothing for the code; the test stops before translating
            // that back.
            ASSERT_NE(q.key, 0) << code;
            // qtKeyPressFor marks a keypad key in the modifiers, while windowsKeyPress also takes
            // the flag as its own argument. Without it, 101 would go out as Key_5 and could come
            // back as 53.
            const bool keypad = q.modifiers.testFlag(Qt::KeypadModifier);
            EXPECT_EQ(windowsKeyPress(q.key, q.modifiers, 0, 0, keypad),
                      (WindowsKeyPress{code, mask}))
                << code << "/" << mask;
        }
    }
    // The code of a cleared shortcut stands for no key, so there is nothing to press.
    EXPECT_EQ(qtKeyPressFor(206, 0).key, 0);
}

// xdotool takes X keysym names joined by "+", so 190 is "period" and not the character itself.
// Mask 6 is 2 + 4, Shift and Alt, and 116 is F5. The letter is in lower case because the keysym C
// is the shifted one.
TEST(XdotoolKeyFor, KeysymNamesWithModifiers) {
    EXPECT_EQ(xdotoolKeyFor(67, 1), QStringLiteral("ctrl+c"));
    EXPECT_EQ(xdotoolKeyFor(116, 6), QStringLiteral("shift+alt+F5"));
    EXPECT_EQ(xdotoolKeyFor(107, 0), QStringLiteral("KP_Add"));
    EXPECT_EQ(xdotoolKeyFor(101, 0), QStringLiteral("KP_5"));
    // Names the unshifted key and leaves Shift as a modifier, so the result is not "percent".
    EXPECT_EQ(xdotoolKeyFor(53, 2), QStringLiteral("shift+5"));
    EXPECT_EQ(xdotoolKeyFor(8, 0), QStringLiteral("BackSpace"));
    EXPECT_EQ(xdotoolKeyFor(13, 0), QStringLiteral("Return"));
    EXPECT_EQ(xdotoolKeyFor(144, 0), QStringLiteral("Num_Lock"));
    EXPECT_EQ(xdotoolKeyFor(190, 0), QStringLiteral("period"));
    // With no key to name, the result is an empty string, which a caller has to check before using
    // it.
    EXPECT_EQ(xdotoolKeyFor(206, 0), QString());
}

}  // namespace
}  // namespace cenke::keyboard
