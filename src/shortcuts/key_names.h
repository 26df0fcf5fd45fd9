#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "shortcuts/key_codes.h"

namespace cenke::shortcuts {

// Modifier bits of a key press and of a shortcut, as the key-down event reports them.
enum ModifierMask : int { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

// The three modifier keys.
inline constexpr int kShiftKeyCode = vk::Shift;
inline constexpr int kCtrlKeyCode = vk::Ctrl;
inline constexpr int kAltKeyCode = vk::Alt;

struct KeyName {
    int code;
    std::string_view name;
};

// Names of the keys a shortcut can use, by Windows virtual-key code. Letters are not listed:
// a letter key is named by its capital letter. "Shift", "Ctrl" and "Alt" only name the keys
// while a combination is being captured; shortcut texts never look them up.
inline constexpr auto kKeyNameTable = std::to_array<KeyName>({
    {vk::Backspace, "Back Space"},
    {vk::Tab, "Tab"},
    {vk::Enter, "Enter"},
    {vk::Shift, "Shift"},
    {vk::Ctrl, "Ctrl"},
    {vk::Alt, "Alt"},
    {vk::Pause, "Pause Break"},
    {vk::CapsLock, "Caps Lock"},
    {vk::Escape, "Esc"},
    {vk::Space, "空格"},
    {vk::PageUp, "Page Up"},
    {vk::PageDown, "Page Down"},
    {vk::End, "End"},
    {vk::Home, "Home"},
    {vk::Left, "←"},
    {vk::Up, "↑"},
    {vk::Right, "→"},
    {vk::Down, "↓"},
    {vk::PrintScreen, "Screen"},
    {vk::Insert, "Insert"},
    {vk::Delete, "Delete"},
    {vk::Digit0, "0"},
    {vk::Digit0 + 1, "1"},
    {vk::Digit0 + 2, "2"},
    {vk::Digit0 + 3, "3"},
    {vk::Digit0 + 4, "4"},
    {vk::Digit0 + 5, "5"},
    {vk::Digit0 + 6, "6"},
    {vk::Digit0 + 7, "7"},
    {vk::Digit0 + 8, "8"},
    {vk::Digit0 + 9, "9"},
    {vk::LeftWin, "左Win"},
    {vk::RightWin, "右Win"},
    {vk::Menu, "菜单"},
    {vk::KeypadMultiply, "*"},
    {vk::KeypadAdd, "+"},
    {vk::F1, "F1"},
    {vk::F1 + 1, "F2"},
    {vk::F1 + 2, "F3"},
    {vk::F1 + 3, "F4"},
    {vk::F1 + 4, "F5"},
    {vk::F1 + 5, "F6"},
    {vk::F1 + 6, "F7"},
    {vk::F1 + 7, "F8"},
    {vk::F1 + 8, "F9"},
    {vk::F1 + 9, "F10"},
    {vk::F1 + 10, "F11"},
    {vk::F1 + 11, "F12"},
    {vk::F1 + 12, "F13"},
    {vk::F1 + 13, "F14"},
    {vk::F1 + 14, "F15"},
    {vk::F1 + 15, "F16"},
    {vk::F1 + 16, "F17"},
    {vk::F1 + 17, "F18"},
    {vk::F1 + 18, "F19"},
    {vk::F1 + 19, "F20"},
    {vk::F1 + 20, "F21"},
    {vk::F1 + 21, "F22"},
    {vk::F1 + 22, "F23"},
    {vk::F1 + 23, "F24"},
    {vk::NumLock, "Num Lock"},
    {vk::ScrollLock, "Scroll"},
    {vk::Semicolon, ";"},
    {vk::Equals, "="},
    {vk::Comma, ","},
    {vk::Minus, "-"},
    {vk::Period, "."},
    {vk::Slash, "/"},
    {vk::Grave, "`"},
    {vk::LeftBracket, "["},
    {vk::Backslash, "\\"},
    {vk::RightBracket, "]"},
    {vk::Apostrophe, "'"},
});

// The names above that stand for a key of the numeric keypad, and how the shortcut page shows
// them, so that "+" is not taken for the main keyboard's "=" key with Shift.
inline constexpr auto kKeypadKeyNames =
    std::to_array<std::pair<std::string_view, std::string_view>>({
        {"+", "小键盘＋"},
        {"*", "小键盘＊"},
    });

// A stored shortcut text as the shortcut page shows it: the key name of a numeric-keypad key
// says so ("Ctrl＋+" shows "Ctrl＋小键盘＋"); every other text shows as it is stored.
std::string shownShortcutText(std::string_view stored);

// The capture dialog's name array: 322 texts indexed by key code from 1 (index 0 unused),
// holding the table's names at their codes and the empty text everywhere else.
using KeyNameArray = std::array<std::string_view, 323>;
const KeyNameArray& keyNames();

// The capture dialog's look-up. For a code from 1 to 254, sets `capturedKeyName` to the
// capital letter (65 to 90) or to keyNames()[code], possibly empty, and returns the code.
// Any other code leaves `capturedKeyName` as it was and returns 255.
int keyNameOf(int code, std::string& capturedKeyName);

// The code a shortcut text names: a name of the table (except "Shift", "Ctrl" and "Alt"),
// else the value of the text's first byte in the Chinese code page (so "A" gives 65 and "无"
// gives 206), 0 for the empty text.
int keyCodeOfName(std::string_view name);

// The first byte of the UTF-8 text's first character written in the Chinese code page (GBK).
// A character that GBK cannot hold, or a broken UTF-8 sequence, counts as "?" (63), which is
// what the code page's conversion writes for it. 0 for the empty text.
int firstGbkByte(std::string_view utf8);

}  // namespace cenke::shortcuts
