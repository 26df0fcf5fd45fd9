#include "keyboard/key_event_codes.h"

#include <array>
#include <string_view>

#include "shortcuts/key_names.h"

namespace cenke::keyboard {
namespace {

using shortcuts::kAlt;
using shortcuts::kCtrl;
using shortcuts::kShift;

// A key off the numeric keypad. The first row of a code is the one a synthesised press uses.
struct MainKey {
    int qtKey;
    int code;
    std::string_view keysym;  // X keysym name; empty where another row of the code has it
};

constexpr auto kMainKeys = std::to_array<MainKey>({
    {Qt::Key_Backspace, 8, "BackSpace"},
    {Qt::Key_Tab, 9, "Tab"},
    {Qt::Key_Backtab, 9, ""},
    {Qt::Key_Clear, 12, "Clear"},
    {Qt::Key_Return, 13, "Return"},
    {Qt::Key_Enter, 13, ""},
    {Qt::Key_Shift, 16, "Shift_L"},
    {Qt::Key_Control, 17, "Control_L"},
    {Qt::Key_Alt, 18, "Alt_L"},
    {Qt::Key_Pause, 19, "Pause"},
    {Qt::Key_CapsLock, 20, "Caps_Lock"},
    {Qt::Key_Escape, 27, "Escape"},
    {Qt::Key_Space, 32, "space"},
    {Qt::Key_PageUp, 33, "Prior"},
    {Qt::Key_PageDown, 34, "Next"},
    {Qt::Key_End, 35, "End"},
    {Qt::Key_Home, 36, "Home"},
    {Qt::Key_Left, 37, "Left"},
    {Qt::Key_Up, 38, "Up"},
    {Qt::Key_Right, 39, "Right"},
    {Qt::Key_Down, 40, "Down"},
    {Qt::Key_Print, 44, "Print"},
    {Qt::Key_SysReq, 44, ""},
    {Qt::Key_Insert, 45, "Insert"},
    {Qt::Key_Delete, 46, "Delete"},
    {Qt::Key_0, 48, "0"},
    {Qt::Key_ParenRight, 48, ""},
    {Qt::Key_1, 49, "1"},
    {Qt::Key_Exclam, 49, ""},
    {Qt::Key_2, 50, "2"},
    {Qt::Key_At, 50, ""},
    {Qt::Key_3, 51, "3"},
    {Qt::Key_NumberSign, 51, ""},
    {Qt::Key_4, 52, "4"},
    {Qt::Key_Dollar, 52, ""},
    {Qt::Key_5, 53, "5"},
    {Qt::Key_Percent, 53, ""},
    {Qt::Key_6, 54, "6"},
    {Qt::Key_AsciiCircum, 54, ""},
    {Qt::Key_7, 55, "7"},
    {Qt::Key_Ampersand, 55, ""},
    {Qt::Key_8, 56, "8"},
    {Qt::Key_Asterisk, 56, ""},
    {Qt::Key_9, 57, "9"},
    {Qt::Key_ParenLeft, 57, ""},
    {Qt::Key_Super_L, 91, "Super_L"},
    {Qt::Key_Meta, 91, ""},
    {Qt::Key_Super_R, 92, "Super_R"},
    {Qt::Key_Menu, 93, "Menu"},
    {Qt::Key_NumLock, 144, "Num_Lock"},
    {Qt::Key_ScrollLock, 145, "Scroll_Lock"},
    {Qt::Key_Semicolon, 186, "semicolon"},
    {Qt::Key_Colon, 186, ""},
    {Qt::Key_Equal, 187, "equal"},
    {Qt::Key_Plus, 187, ""},
    {Qt::Key_Comma, 188, "comma"},
    {Qt::Key_Less, 188, ""},
    {Qt::Key_Minus, 189, "minus"},
    {Qt::Key_Underscore, 189, ""},
    {Qt::Key_Period, 190, "period"},
    {Qt::Key_Greater, 190, ""},
    {Qt::Key_Slash, 191, "slash"},
    {Qt::Key_Question, 191, ""},
    {Qt::Key_QuoteLeft, 192, "grave"},
    {Qt::Key_AsciiTilde, 192, ""},
    {Qt::Key_BracketLeft, 219, "bracketleft"},
    {Qt::Key_BraceLeft, 219, ""},
    {Qt::Key_Backslash, 220, "backslash"},
    {Qt::Key_Bar, 220, ""},
    {Qt::Key_BracketRight, 221, "bracketright"},
    {Qt::Key_BraceRight, 221, ""},
    {Qt::Key_Apostrophe, 222, "apostrophe"},
    {Qt::Key_QuoteDbl, 222, ""},
    // Keys Windows gives no code of their own: AltGr is no Alt.
    {Qt::Key_AltGr, 0, ""},
});

// A numeric-keypad key with Num Lock on, or one of its operators.
struct KeypadKey {
    int qtKey;
    std::uint32_t keysym;
    int code;
    std::string_view keysymName;
};

constexpr auto kKeypadKeys = std::to_array<KeypadKey>({
    {Qt::Key_0, 0xffb0, 96, "KP_0"},
    {Qt::Key_1, 0xffb1, 97, "KP_1"},
    {Qt::Key_2, 0xffb2, 98, "KP_2"},
    {Qt::Key_3, 0xffb3, 99, "KP_3"},
    {Qt::Key_4, 0xffb4, 100, "KP_4"},
    {Qt::Key_5, 0xffb5, 101, "KP_5"},
    {Qt::Key_6, 0xffb6, 102, "KP_6"},
    {Qt::Key_7, 0xffb7, 103, "KP_7"},
    {Qt::Key_8, 0xffb8, 104, "KP_8"},
    {Qt::Key_9, 0xffb9, 105, "KP_9"},
    {Qt::Key_Asterisk, 0xffaa, 106, "KP_Multiply"},
    {Qt::Key_Plus, 0xffab, 107, "KP_Add"},
    {Qt::Key_Minus, 0xffad, 109, "KP_Subtract"},
    {Qt::Key_Period, 0xffae, 110, "KP_Decimal"},
    {Qt::Key_Comma, 0xffae, 110, ""},
    {Qt::Key_Slash, 0xffaf, 111, "KP_Divide"},
    {Qt::Key_Enter, 0xff8d, 13, ""},
});

// The keypad's navigation keysyms (Num Lock off) give the codes of the keys they stand for.
struct KeypadNavigation {
    std::uint32_t keysym;
    int code;
};

constexpr auto kKeypadNavigation = std::to_array<KeypadNavigation>({
    {0xff95, 36},  // KP_Home
    {0xff96, 37},  // KP_Left
    {0xff97, 38},  // KP_Up
    {0xff98, 39},  // KP_Right
    {0xff99, 40},  // KP_Down
    {0xff9a, 33},  // KP_Prior
    {0xff9b, 34},  // KP_Next
    {0xff9c, 35},  // KP_End
    {0xff9d, 12},  // KP_Begin
    {0xff9e, 45},  // KP_Insert
    {0xff9f, 46},  // KP_Delete
    {0xff8d, 13},  // KP_Enter
});

// Physical keys by X11 keycode (evdev code + 8) and the code Windows gives each on a US-style
// keyboard: the digit row and the punctuation keys, then the letter keys for layouts whose
// letters are not Latin.
struct PhysicalKey {
    std::uint32_t x11Keycode;
    int code;
};

constexpr auto kPhysicalDigitsAndPunctuation = std::to_array<PhysicalKey>({
    {10, 49},  {11, 50},  {12, 51},  {13, 52},  {14, 53},  {15, 54},  {16, 55},
    {17, 56},  {18, 57},  {19, 48},  {20, 189}, {21, 187}, {34, 219}, {35, 221},
    {47, 186}, {48, 222}, {49, 192}, {51, 220}, {59, 188}, {60, 190}, {61, 191},
});

constexpr auto kPhysicalLetters = std::to_array<PhysicalKey>({
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'},
    {31, 'I'}, {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'},
    {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'},
    {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
});

constexpr int kFunctionKeyCount = 24;
constexpr int kF1Code = 112;

int modifierMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ControlModifier) mask |= kCtrl;
    if (modifiers & Qt::ShiftModifier) mask |= kShift;
    if (modifiers & Qt::AltModifier) mask |= kAlt;
    return mask;
}

template <typename Table>
int physicalCode(const Table& table, std::uint32_t x11Keycode) {
    for (const PhysicalKey& k : table) {
        if (k.x11Keycode == x11Keycode) return k.code;
    }
    return 0;
}

int keypadCode(int qtKey, std::uint32_t keysym) {
    for (const KeypadKey& k : kKeypadKeys) {
        if (keysym != 0 && k.keysym == keysym) return k.code;
    }
    for (const KeypadNavigation& k : kKeypadNavigation) {
        if (keysym != 0 && k.keysym == keysym) return k.code;
    }
    for (const KeypadKey& k : kKeypadKeys) {
        if (k.qtKey == qtKey) return k.code;
    }
    return 0;
}

int mainKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt and Windows agree here
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount) {
        return kF1Code + (qtKey - Qt::Key_F1);
    }
    for (const MainKey& k : kMainKeys) {
        if (k.qtKey == qtKey && k.qtKey != 0) return k.code;
    }
    return 0;
}

int keyCode(int qtKey, std::uint32_t scanCode, std::uint32_t virtualKey, bool keypad) {
    if (keypad) {
        if (const int code = keypadCode(qtKey, virtualKey)) return code;
        return mainKeyCode(qtKey);  // navigation keys with Num Lock off
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (scanCode != 0) {
        if (const int code = physicalCode(kPhysicalDigitsAndPunctuation, scanCode)) return code;
        // A letter key that shows no Latin letter (another script, or AltGr's symbol).
        if (const int code = physicalCode(kPhysicalLetters, scanCode)) return code;
    }
    return mainKeyCode(qtKey);
}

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

QtKeyPress qtKeyPressFor(int code, int modifiers) {
    const Qt::KeyboardModifiers qtMods = qtModifiers(modifiers);
    for (const KeypadKey& k : kKeypadKeys) {
        if (k.code == code && code != 13) return {k.qtKey, qtMods | Qt::KeypadModifier};
    }
    if (code >= 'A' && code <= 'Z') return {code, qtMods};
    if (code >= kF1Code && code < kF1Code + kFunctionKeyCount) {
        return {Qt::Key_F1 + (code - kF1Code), qtMods};
    }
    for (const MainKey& k : kMainKeys) {
        if (k.code == code && code != 0) return {k.qtKey, qtMods};
    }
    return {0, qtMods};
}

QString xdotoolKeyFor(int code, int modifiers) {
    QString keysym;
    if (code >= 'A' && code <= 'Z') {
        keysym = QChar(code).toLower();
    } else if (code >= kF1Code && code < kF1Code + kFunctionKeyCount) {
        keysym = QStringLiteral("F%1").arg(code - kF1Code + 1);
    } else {
        for (const KeypadKey& k : kKeypadKeys) {
            if (k.code == code && !k.keysymName.empty()) {
                keysym = QString::fromLatin1(k.keysymName.data(), k.keysymName.size());
                break;
            }
        }
        for (const MainKey& k : kMainKeys) {
            if (!keysym.isEmpty()) break;
            if (k.code == code && !k.keysym.empty()) {
                keysym = QString::fromLatin1(k.keysym.data(), k.keysym.size());
            }
        }
    }
    if (keysym.isEmpty()) return {};
    QString combination;
    if (modifiers & kCtrl) combination += QStringLiteral("ctrl+");
    if (modifiers & kShift) combination += QStringLiteral("shift+");
    if (modifiers & kAlt) combination += QStringLiteral("alt+");
    return combination + keysym;
}

}  // namespace cenke::keyboard
