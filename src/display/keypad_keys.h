#pragma once

#include <array>
#include <string_view>

#include "geometry.h"

namespace cenke {

enum class KeyStyle {
    Digit,     // 0-9 and the point
    Operator,  // ＋ － × ÷ ＝
    Function,  // √ ％ 1/x and the small top-row keys
    Clear,     // AC and CE
    Selector,  // the label-buttons 舍入, 位数 and 子: text captions, no pictures
};

// One calculator key of the keypad: its control name, place, the key it sends and how it looks.
struct KeypadKey {
    std::string_view name;     // object name of the control
    Rect rect;                 // within KeypadWindow
    std::string_view key;      // key text for the key-button handler ("AC" and "CE" included)
    std::string_view caption;  // drawn on the key, or the start caption of a label-button
    KeyStyle style;
    int slot;  // keyboard shortcut slot (1..32), kept as the control's tag
};

// Every calculator key on the keypad, in reading order; the keypad loops over this table.
inline constexpr std::array<KeypadKey, 31> kKeypadKeys = {{
    {"舍入", {15, 12, 30, 12}, "5/4", "5/4", KeyStyle::Selector, 14},
    {"位数", {58, 12, 30, 12}, "...", "F", KeyStyle::Selector, 15},
    {"GT", {53, 29, 40, 25}, "GT", "GT", KeyStyle::Function, 4},
    {"EX", {96, 29, 40, 25}, "EX", "EX", KeyStyle::Function, 3},
    {"CE", {139, 29, 40, 25}, "CE", "CE", KeyStyle::Clear, 2},
    {"AC", {182, 29, 40, 25}, "AC", "AC", KeyStyle::Clear, 1},
    {"MRC", {10, 58, 40, 25}, "MRC", "MRC", KeyStyle::Function, 9},
    {"加M", {53, 58, 40, 25}, "M＋", "M+", KeyStyle::Function, 8},
    {"减M", {96, 58, 40, 25}, "M－", "M−", KeyStyle::Function, 7},
    {"负", {139, 58, 40, 25}, "＋/－", "+/−", KeyStyle::Function, 6},
    {"退", {182, 58, 40, 25}, "→", "→", KeyStyle::Function, 5},
    {"除", {10, 89, 40, 40}, "÷", "÷", KeyStyle::Operator, 20},
    {"柒", {53, 89, 40, 40}, "7", "7", KeyStyle::Digit, 29},
    {"捌", {96, 89, 40, 40}, "8", "8", KeyStyle::Digit, 30},
    {"玖", {139, 89, 40, 40}, "9", "9", KeyStyle::Digit, 31},
    {"母", {182, 89, 40, 40}, "1/x", "  /x", KeyStyle::Function, 11},
    {"子", {189, 99, 10, 10}, "x/x", "1", KeyStyle::Selector, 10},
    {"乘", {10, 135, 40, 40}, "×", "×", KeyStyle::Operator, 19},
    {"肆", {53, 135, 40, 40}, "4", "4", KeyStyle::Digit, 26},
    {"伍", {96, 135, 40, 40}, "5", "5", KeyStyle::Digit, 27},
    {"陆", {139, 135, 40, 40}, "6", "6", KeyStyle::Digit, 28},
    {"根", {182, 135, 40, 40}, "√", "√", KeyStyle::Function, 12},
    {"减", {10, 180, 40, 40}, "－", "−", KeyStyle::Operator, 18},
    {"壹", {53, 180, 40, 40}, "1", "1", KeyStyle::Digit, 23},
    {"贰", {96, 180, 40, 40}, "2", "2", KeyStyle::Digit, 24},
    {"叁", {139, 180, 40, 40}, "3", "3", KeyStyle::Digit, 25},
    {"百", {182, 180, 40, 40}, "％", "%", KeyStyle::Function, 13},
    {"加", {10, 225, 40, 40}, "＋", "+", KeyStyle::Operator, 17},
    {"零", {53, 225, 40, 40}, "0", "0", KeyStyle::Digit, 22},
    {"点", {96, 225, 40, 40}, ".", "·", KeyStyle::Digit, 32},
    {"等", {139, 225, 83, 40}, "＝", "=", KeyStyle::Operator, 21},
}};

inline constexpr int kKeypadWidth = 232;
inline constexpr int kKeypadHeight = 295;

}  // namespace cenke
