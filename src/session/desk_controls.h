#pragma once

#include <array>
#include <string_view>

#include "engine/key_table.h"

namespace cenke {

// What a control beside the calculator keys does.
enum class DeskAction { SoundSwitch, Settings, About, Help, Tape, Copy, Paste };

// How such a control is drawn on the keypad.
enum class DeskLook {
    None,   // a key combination only, no button
    Small,  // a small round key of the top row
    Label,  // a text label-button
};

// A control that is no calculator key: a keypad button of the top row, or a key combination
// of its own. The keypad makes the buttons from this table, the keyboard dispatch runs the
// combinations from it.
struct DeskControl {
    DeskAction action;
    std::string_view button;  // object name of its keypad control; empty: no button
    KeyPlace place;           // within the keypad
    DeskLook look;
    std::string_view caption;     // drawn on the button
    std::string_view spokenName;  // what a screen reader says for it
    std::string_view help;        // one line on what it does
    // Its fixed shortcut text (the shortcut texts' format) that runs only when no slot takes
    // the combination, or empty.
    std::string_view shortcut;
    int slot;  // a shortcut slot of its own that the user can change, or 0
};

// In the order the keypad makes the buttons: ≡ comes after 设置 so that it lies over the empty
// left end of that label-button.
inline constexpr auto kDeskControls = std::to_array<DeskControl>({
    // clang-format off
    {DeskAction::SoundSwitch, "按键声", {100, 11, 13, 13}, DeskLook::Small, "♪", "按键声音开关",
     "打开或关闭按键的声音", "", 0},
    {DeskAction::Settings, "设置", {139, 12, 40, 12}, DeskLook::Label, "设置", "设置",
     "打开或关闭设置面板", "", 0},
    {DeskAction::About, "关于", {182, 12, 40, 12}, DeskLook::Label, "关于", "关于",
     "打开或关闭关于面板", "", 0},
    {DeskAction::Help, "帮助", {118, 11, 13, 13}, DeskLook::Small, "?", "帮助",
     "打开帮助文件", "", kHelpShortcutSlot},
    {DeskAction::Tape, "纸带", {134, 11, 13, 13}, DeskLook::Small, "≡", "纸带",
     "显示或隐藏纸带", "Ctrl＋T", 0},
    {DeskAction::Copy, "", {}, DeskLook::None, "", "复制", "复制显示的数", "Ctrl＋Insert", 0},
    {DeskAction::Paste, "", {}, DeskLook::None, "", "粘贴", "把剪贴板上的数当作按键输入",
     "Shift＋Insert", 0},
    // clang-format on
});

}  // namespace cenke
