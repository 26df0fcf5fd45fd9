/*
 * Translates key presses between Qt events, Windows key codes and xdotool names by searching
 * constant tables, with no state of its own. A Qt event goes through keyCode, which chooses
 * between the keypad tables, the letter shown, the physical key and the main table, while its
 * modifiers go through modifierMask. The two reverse functions search the same tables from the
 * code's side. Searches run from the top and the first match wins, so the order of rows matters
 * wherever a code or a keysym occurs twice. Code 0 stands for no key throughout.
 */
#include "keyboard/key_event_codes.h"

#include <array>
#include <string_view>

#include "shortcuts/key_names.h"

namespace cenke::keyboard {
namespace {

using shortcuts::kAlt;
using shortcuts::kCtrl;
using shortcuts::kShift;
namespace vk = shortcuts::vk;

// A key off the numeric keypad. The first row of a code is the one a synthesised press uses.
struct MainKey {
    int qtKey;
    int code;
    std::string_view keysym;  // X keysym name; empty where another row of the code has it
};

// Several rows may share a code: Key_5 and Key_Percent both give Digit0 + 5, so Shift+5 is still
// the 5 key when only the Qt key is known. The plain key has to stay above its shifted form, or
// qtKeyPressFor would synthesise the shifted one.
constexpr auto kMainKeys = std::to_array<MainKey>({
    {Qt::Key_Backspace, vk::Backspace, "BackSpace"},
    {Qt::Key_Tab, vk::Tab, "Tab"},
    {Qt::Key_Backtab, vk::Tab, ""},
    {Qt::Key_Clear, vk::Clear, "Clear"},
    {Qt::Key_Return, vk::Enter, "Return"},
    {Qt::Key_Enter, vk::Enter, ""},
    {Qt::Key_Shift, vk::Shift, "Shift_L"},
    {Qt::Key_Control, vk::Ctrl, "Control_L"},
    {Qt::Key_Alt, vk::Alt, "Alt_L"},
    {Qt::Key_Pause, vk::Pause, "Pause"},
    {Qt::Key_CapsLock, vk::CapsLock, "Caps_Lock"},
    {Qt::Key_Escape, vk::Escape, "Escape"},
    {Qt::Key_Space, vk::Space, "space"},
    {Qt::Key_PageUp, vk::PageUp, "Prior"},
    {Qt::Key_PageDown, vk::PageDown, "Next"},
    {Qt::Key_End, vk::End, "End"},
    {Qt::Key_Home, vk::Home, "Home"},
    {Qt::Key_Left, vk::Left, "Left"},
    {Qt::Key_Up, vk::Up, "Up"},
    {Qt::Key_Right, vk::Right, "Right"},
    {Qt::Key_Down, vk::Down, "Down"},
    {Qt::Key_Print, vk::PrintScreen, "Print"},
    {Qt::Key_SysReq, vk::PrintScreen, ""},
    {Qt::Key_Insert, vk::Insert, "Insert"},
    {Qt::Key_Delete, vk::Delete, "Delete"},
    {Qt::Key_0, vk::Digit0, "0"},
    {Qt::Key_ParenRight, vk::Digit0, ""},
    {Qt::Key_1, vk::Digit0 + 1, "1"},
    {Qt::Key_Exclam, vk::Digit0 + 1, ""},
    {Qt::Key_2, vk::Digit0 + 2, "2"},
    {Qt::Key_At, vk::Digit0 + 2, ""},
    {Qt::Key_3, vk::Digit0 + 3, "3"},
    {Qt::Key_NumberSign, vk::Digit0 + 3, ""},
    {Qt::Key_4, vk::Digit0 + 4, "4"},
    {Qt::Key_Dollar, vk::Digit0 + 4, ""},
    {Qt::Key_5, vk::Digit0 + 5, "5"},
    {Qt::Key_Percent, vk::Digit0 + 5, ""},
    {Qt::Key_6, vk::Digit0 + 6, "6"},
    {Qt::Key_AsciiCircum, vk::Digit0 + 6, ""},
    {Qt::Key_7, vk::Digit0 + 7, "7"},
    {Qt::Key_Ampersand, vk::Digit0 + 7, ""},
    {Qt::Key_8, vk::Digit0 + 8, "8"},
    {Qt::Key_Asterisk, vk::Digit0 + 8, ""},
    {Qt::Key_9, vk::Digit0 + 9, "9"},
    {Qt::Key_ParenLeft, vk::Digit0 + 9, ""},
    {Qt::Key_Super_L, vk::LeftWin, "Super_L"},
    {Qt::Key_Meta, vk::LeftWin, ""},
    {Qt::Key_Super_R, vk::RightWin, "Super_R"},
    {Qt::Key_Menu, vk::Menu, "Menu"},
    {Qt::Key_NumLock, vk::NumLock, "Num_Lock"},
    {Qt::Key_ScrollLock, vk::ScrollLock, "Scroll_Lock"},
    {Qt::Key_Semicolon, vk::Semicolon, "semicolon"},
    {Qt::Key_Colon, vk::Semicolon, ""},
    {Qt::Key_Equal, vk::Equals, "equal"},
    {Qt::Key_Plus, vk::Equals, ""},
    {Qt::Key_Comma, vk::Comma, "comma"},
    {Qt::Key_Less, vk::Comma, ""},
    {Qt::Key_Minus, vk::Minus, "minus"},
    {Qt::Key_Underscore, vk::Minus, ""},
    {Qt::Key_Period, vk::Period, "period"},
    {Qt::Key_Greater, vk::Period, ""},
    {Qt::Key_Slash, vk::Slash, "slash"},
    {Qt::Key_Question, vk::Slash, ""},
    {Qt::Key_QuoteLeft, vk::Grave, "grave"},
    {Qt::Key_AsciiTilde, vk::Grave, ""},
    {Qt::Key_BracketLeft, vk::LeftBracket, "bracketleft"},
    {Qt::Key_BraceLeft, vk::LeftBracket, ""},
    {Qt::Key_Backslash, vk::Backslash, "backslash"},
    {Qt::Key_Bar, vk::Backslash, ""},
    {Qt::Key_BracketRight, vk::RightBracket, "bracketright"},
    {Qt::Key_BraceRight, vk::RightBracket, ""},
    {Qt::Key_Apostrophe, vk::Apostrophe, "apostrophe"},
    {Qt::Key_QuoteDbl, vk::Apostrophe, ""},
    // Keys Windows gives no code of their own: AltGr is no Alt.
    {Qt::Key_AltGr, 0, ""},
});

// A numeric-keypad key with Num Lock on, or one of its operators.
struct KeypadKey {
    int qtKey;
    // Matched before qtKey, as it tells a keypad key apart more exactly; two rows may share one.
    std::uint32_t keysym;
    int code;
    std::string_view keysymName;
};

// Period stands above Comma because both have keysym 0xffae and one code: a synthesised decimal
// key is then Key_Period, while an event carrying Key_Comma and no keysym is still recognised. An
// empty name, as on Enter, sends xdotoolKeyFor on to the main table.
constexpr auto kKeypadKeys = std::to_array<KeypadKey>({
    {Qt::Key_0, 0xffb0, vk::Keypad0, "KP_0"},
    {Qt::Key_1, 0xffb1, vk::Keypad0 + 1, "KP_1"},
    {Qt::Key_2, 0xffb2, vk::Keypad0 + 2, "KP_2"},
    {Qt::Key_3, 0xffb3, vk::Keypad0 + 3, "KP_3"},
    {Qt::Key_4, 0xffb4, vk::Keypad0 + 4, "KP_4"},
    {Qt::Key_5, 0xffb5, vk::Keypad0 + 5, "KP_5"},
    {Qt::Key_6, 0xffb6, vk::Keypad0 + 6, "KP_6"},
    {Qt::Key_7, 0xffb7, vk::Keypad0 + 7, "KP_7"},
    {Qt::Key_8, 0xffb8, vk::Keypad0 + 8, "KP_8"},
    {Qt::Key_9, 0xffb9, vk::Keypad0 + 9, "KP_9"},
    {Qt::Key_Asterisk, 0xffaa, vk::KeypadMultiply, "KP_Multiply"},
    {Qt::Key_Plus, 0xffab, vk::KeypadAdd, "KP_Add"},
    {Qt::Key_Minus, 0xffad, vk::KeypadSubtract, "KP_Subtract"},
    {Qt::Key_Period, 0xffae, vk::KeypadDecimal, "KP_Decimal"},
    {Qt::Key_Comma, 0xffae, vk::KeypadDecimal, ""},
    {Qt::Key_Slash, 0xffaf, vk::KeypadDivide, "KP_Divide"},
    {Qt::Key_Enter, 0xff8d, vk::Enter, ""},
});

// The keypad's navigation keysyms (Num Lock off) give the codes of the keys they stand for.
struct KeypadNavigation {
    std::uint32_t keysym;
    int code;
};

constexpr auto kKeypadNavigation = std::to_array<KeypadNavigation>({
    {0xff95, vk::Home},      // KP_Home
    {0xff96, vk::Left},      // KP_Left
    {0xff97, vk::Up},        // KP_Up
    {0xff98, vk::Right},     // KP_Right
    {0xff99, vk::Down},      // KP_Down
    {0xff9a, vk::PageUp},    // KP_Prior
    {0xff9b, vk::PageDown},  // KP_Next
    {0xff9c, vk::End},       // KP_End
    {0xff9d, vk::Clear},     // KP_Begin
    {0xff9e, vk::Insert},    // KP_Insert
    {0xff9f, vk::Delete},    // KP_Delete
    {0xff8d, vk::Enter},     // KP_Enter
});

// Physical keys by X11 keycode (evdev code + 8) and the code Windows gives each on a US-style
// keyboard: the digit row and the punctuation keys, then the letter keys for layouts whose
// letters are not Latin.
struct PhysicalKey {
    std::uint32_t x11Keycode;
    int code;
};

// The 5 key has evdev code 6, so its X11 keycode is 14 and its code Digit0 + 5, whatever character
// the layout prints there.
constexpr auto kPhysicalDigitsAndPunctuation = std::to_array<PhysicalKey>({
    {10, vk::Digit0 + 1},  {11, vk::Digit0 + 2},   {12, vk::Digit0 + 3}, {13, vk::Digit0 + 4},
    {14, vk::Digit0 + 5},  {15, vk::Digit0 + 6},   {16, vk::Digit0 + 7}, {17, vk::Digit0 + 8},
    {18, vk::Digit0 + 9},  {19, vk::Digit0},       {20, vk::Minus},      {21, vk::Equals},
    {34, vk::LeftBracket}, {35, vk::RightBracket}, {47, vk::Semicolon},  {48, vk::Apostrophe},
    {49, vk::Grave},       {51, vk::Backslash},    {59, vk::Comma},      {60, vk::Period},
    {61, vk::Slash},
});

// The codes are plain character literals, since the Windows code of a letter key is its ASCII
// capital.
constexpr auto kPhysicalLetters = std::to_array<PhysicalKey>({
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'},
    {31, 'I'}, {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'},
    {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'},
    {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
});

using shortcuts::vk::kFunctionKeyCount;
constexpr int kF1Code = shortcuts::vk::F1;

// Other Qt modifiers, such as Meta and the keypad flag, are dropped, so they never make two
// presses differ.
int modifierMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ControlModifier) mask |= kCtrl;
    if (modifiers & Qt::ShiftModifier) mask |= kShift;
    if (modifiers & Qt::AltModifier) mask |= kAlt;
    return mask;
}

// Returns 0 when no row matches, which lets keyCode try one table after another.
template <typename Table>
int physicalCode(const Table& table, std::uint32_t x11Keycode) {
    for (const PhysicalKey& k : table) {
        if (k.x11Keycode == x11Keycode) return k.code;
    }
    return 0;
}

// The keysym decides first, in both tables, and the Qt key is only a fallback for events without a
// known keysym. With keysym 0xff9c the result is End; with keysym 0 and Key_5 it is Keypad0 + 5. A
// result of 0 leaves the key to mainKeyCode.
int keypadCode(int qtKey, std::uint32_t keysym) {
    for (const KeypadKey& k : kKeypadKeys) {
        if (keysym != 0 && k.keysym == keysym) return k.code;
    }
    for (const KeypadNavigation& k : kKeypadNavigation) {
        if (keysym != 0 && k.keysym == keysym) return k.code;
    }
    // Reached by synthesised events, which carry no keysym.
    for (const KeypadKey& k : kKeypadKeys) {
        if (k.qtKey == qtKey) return k.code;
    }
    return 0;
}

int mainKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt and Windows agree here
    // The function keys are consecutive in both numberings, so the offset carries over: Key_F5 is
    // 4 past Key_F1 and gives kF1Code + 4.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount) {
        return kF1Code + (qtKey - Qt::Key_F1);
    }
    for (const MainKey& k : kMainKeys) {
        if (k.qtKey == qtKey && k.qtKey != 0) return k.code;
    }
    // An unlisted key gives the same 0 as AltGr, whose row holds 0.
    return 0;
}

// The order of the tests is the rule here: keypad first, then a Latin letter as shown, then the
// physical key, and last the Qt key alone.
int keyCode(int qtKey, std::uint32_t scanCode, std::uint32_t virtualKey, bool keypad) {
    if (keypad) {
        if (const int code = keypadCode(qtKey, virtualKey)) return code;
        return mainKeyCode(qtKey);  // navigation keys with Num Lock off
    }
    // Has to precede the physical tables, or a letter would follow its position: on a French
    // layout the key with keycode 24 shows A and must give 'A', not the 'Q' of the table.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    // With Shift+5 the Qt key is Key_Percent, but scan code 14 leads back to Digit0 + 5. A scan
    // code of 0 means none is known, and keys in neither table, such as the arrows, fall through
    // to mainKeyCode.
    if (scanCode != 0) {
        if (const int code = physicalCode(kPhysicalDigitsAndPunctuation, scanCode)) return code;
        // A letter key that shows no Latin letter (another script, or AltGr's symbol).
        if (const int code = physicalCode(kPhysicalLetters, scanCode)) return code;
    }
    return mainKeyCode(qtKey);
}

// The inverse of modifierMask for the three bits it knows; other bits of the mask are ignored.
Qt::KeyboardModifiers qtModifiers(int mask) {
    Qt::KeyboardModifiers modifiers;
    if (mask & kCtrl) modifiers |= Qt::ControlModifier;
    if (mask & kShift) modifiers |= Qt::ShiftModifier;
    if (mask & kAlt) modifiers |= Qt::AltModifier;
    return modifiers;
}

}  // namespace

WindowsKeyPress windowsKeyPress(int qtKey, Qt::KeyboardModifiers modifiers,
                                std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey,
                                bool keypad) {
    return {keyCode(qtKey, nativeScanCode, nativeVirtualKey, keypad), modifierMask(modifiers)};
}

// Keypad codes are tried first because they alone need KeypadModifier; without it windowsKeyPress
// would take the key for a main one and return the digit row's code.
QtKeyPress qtKeyPressFor(int code, int modifiers) {
    const Qt::KeyboardModifiers qtMods = qtModifiers(modifiers);
    for (const KeypadKey& k : kKeypadKeys) {
        // Both Enter keys share one code, so Enter is skipped here and comes out as the main
        // Key_Return, without the keypad flag.
        if (k.code == code && code != vk::Enter) return {k.qtKey, qtMods | Qt::KeypadModifier};
    }
    // Qt's letter keys have the same values as the codes, so the code is passed on unchanged.
    if (code >= vk::LetterA && code <= vk::LetterZ) return {code, qtMods};
    if (code >= kF1Code && code < kF1Code + kFunctionKeyCount) {
        return {Qt::Key_F1 + (code - kF1Code), qtMods};
    }
    for (const MainKey& k : kMainKeys) {
        if (k.code == code && code != 0) return {k.qtKey, qtMods};
    }
    // The modifiers are kept even when the code is unknown; callers tell by key 0.
    return {0, qtMods};
}

QString xdotoolKeyFor(int code, int modifiers) {
    QString keysym;
    if (code >= vk::LetterA && code <= vk::LetterZ) {
        // Lower case names the unshifted key; Shift comes only from the mask, so code 'C' with
        // mask 3 gives "ctrl+shift+c".
        keysym = QChar(code).toLower();
    } else if (code >= kF1Code && code < kF1Code + kFunctionKeyCount) {
        // Names count from 1: kF1Code + 4 gives "F5".
        keysym = QStringLiteral("F%1").arg(code - kF1Code + 1);
    } else {
        for (const KeypadKey& k : kKeypadKeys) {
            if (k.code == code && !k.keysymName.empty()) {
                keysym = QString::fromLatin1(k.keysymName.data(), k.keysymName.size());
                break;
            }
        }
        for (const MainKey& k : kMainKeys) {
            // Keeps a name found in the keypad table and also ends the loop after the first match
            // here. Enter has no keypad name, so it becomes "Return".
            if (!keysym.isEmpty()) break;
            if (k.code == code && !k.keysym.empty()) {
                keysym = QString::fromLatin1(k.keysym.data(), k.keysym.size());
            }
        }
    }
    // Without a key the result is empty, never a bare "ctrl+".
    if (keysym.isEmpty()) return {};
    QString combination;
    if (modifiers & kCtrl) combination += QStringLiteral("ctrl+");
    if (modifiers & kShift) combination += QStringLiteral("shift+");
    if (modifiers & kAlt) combination += QStringLiteral("alt+");
    return combination + keysym;
}

}  // namespace cenke::keyboard
