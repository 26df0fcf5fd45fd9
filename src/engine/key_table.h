#pragma once

#include <array>
#include <string_view>

namespace cenke {

// What a key does: the engine dispatches on it.
enum class KeyFamily {
    Number,
    Operator,
    Equals,
    Percent,
    Root,
    Fraction,
    Numerator,
    Sign,
    Backspace,
    GrandTotal,
    Memory,
    MemoryAdd,
    MemorySubtract,
    StepBack,
    Rounding,
    Decimals,
    AllClear,
    ClearEntry,
};

enum class KeySound { Function, Digit, Clear, Selector, Window };

// How a keypad button looks.
enum class KeyStyle {
    Digit,     // 0-9 and the point
    Operator,  // ＋ － × ÷ ＝
    Function,  // √ ％ 1/x and the small top-row keys
    Clear,     // AC and CE
    Selector,  // the label-buttons 舍入, 位数 and 子: text captions, no pictures
};

// Where a keypad button stands within the keypad window.
struct KeyPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Everything the program knows about one calculator key. Dispatch, the key-button sequence,
// the keypad, the key sounds, the script aliases and the help all loop over kKeys.
struct KeyInfo {
    std::string_view text;  // the key text the handlers take ("AC" and "CE" included)
    KeyFamily family;
    KeySound sound;
    bool recordsStep;             // EX can step back over what this key calculated
    bool setsSymbol;              // writes the symbol label in calculator mode
    bool setsHint;                // writes the hint label in calculator mode
    std::string_view button;      // object name of its keypad control
    KeyPlace place;               // within the keypad
    std::string_view caption;     // drawn on the key, or the start caption of a label-button
    std::string_view spokenName;  // what a screen reader says for the key: its meaning in words
    KeyStyle style;
    int slot;                   // keyboard shortcut slot (0: none), kept as the control's tag
    std::string_view alias;     // an ASCII spelling for scripts, or empty
    std::string_view helpKeys;  // heads a row of the help's key table; empty: shares the row
    std::string_view help;      // (above)
};

// The help button is no calculator key but owns a shortcut slot of its own.
inline constexpr int kHelpShortcutSlot = 16;

// In dispatch order: the engine's keys first, then the two clear keys, which are no key texts.
inline constexpr auto kKeys = std::to_array<KeyInfo>({
    // clang-format off
    {"0", KeyFamily::Number, KeySound::Digit, false, true, false, "零", {53, 225, 40, 40}, "0", "零", KeyStyle::Digit, 22, "",
     "0 – 9, .", "输入数字与小数点。整数部分最多 13 位，整个数最多 20 个字符。"},
    {"1", KeyFamily::Number, KeySound::Digit, false, true, false, "壹", {53, 180, 40, 40}, "1", "一", KeyStyle::Digit, 23, "", "", ""},
    {"2", KeyFamily::Number, KeySound::Digit, false, true, false, "贰", {96, 180, 40, 40}, "2", "二", KeyStyle::Digit, 24, "", "", ""},
    {"3", KeyFamily::Number, KeySound::Digit, false, true, false, "叁", {139, 180, 40, 40}, "3", "三", KeyStyle::Digit, 25, "", "", ""},
    {"4", KeyFamily::Number, KeySound::Digit, false, true, false, "肆", {53, 135, 40, 40}, "4", "四", KeyStyle::Digit, 26, "", "", ""},
    {"5", KeyFamily::Number, KeySound::Digit, false, true, false, "伍", {96, 135, 40, 40}, "5", "五", KeyStyle::Digit, 27, "", "", ""},
    {"6", KeyFamily::Number, KeySound::Digit, false, true, false, "陆", {139, 135, 40, 40}, "6", "六", KeyStyle::Digit, 28, "", "", ""},
    {"7", KeyFamily::Number, KeySound::Digit, false, true, false, "柒", {53, 89, 40, 40}, "7", "七", KeyStyle::Digit, 29, "", "", ""},
    {"8", KeyFamily::Number, KeySound::Digit, false, true, false, "捌", {96, 89, 40, 40}, "8", "八", KeyStyle::Digit, 30, "", "", ""},
    {"9", KeyFamily::Number, KeySound::Digit, false, true, false, "玖", {139, 89, 40, 40}, "9", "九", KeyStyle::Digit, 31, "", "", ""},
    // "00" has no button of its own: scripts and the engine know it.
    {"00", KeyFamily::Number, KeySound::Digit, false, true, false, "", {}, "00", "双零", KeyStyle::Digit, 0, "", "", ""},
    {".", KeyFamily::Number, KeySound::Digit, false, true, false, "点", {96, 225, 40, 40}, "·", "小数点", KeyStyle::Digit, 32, "", "", ""},
    {"＋", KeyFamily::Operator, KeySound::Function, true, true, false, "加", {10, 225, 40, 40}, "+", "加", KeyStyle::Operator, 17, "+",
     "＋ － × ÷", "四则运算，严格从左到右计算，没有先乘除后加减：2 ＋ 3 × 4 ＝ 得 20。连按两个运算键时，后一个代替前一个。"},
    {"－", KeyFamily::Operator, KeySound::Function, true, true, false, "减", {10, 180, 40, 40}, "−", "减", KeyStyle::Operator, 18, "-", "", ""},
    {"×", KeyFamily::Operator, KeySound::Function, true, true, false, "乘", {10, 135, 40, 40}, "×", "乘", KeyStyle::Operator, 19, "*", "", ""},
    {"÷", KeyFamily::Operator, KeySound::Function, true, true, false, "除", {10, 89, 40, 40}, "÷", "除", KeyStyle::Operator, 20, "/", "", ""},
    {"＝", KeyFamily::Equals, KeySound::Function, true, true, true, "等", {139, 225, 83, 40}, "=", "等于", KeyStyle::Operator, 21, "=",
     "＝", "完成计算。再按＝重复上一次运算；连按两次同一运算符后，新输入的数与上次结果做常数计算。"},
    {"％", KeyFamily::Percent, KeySound::Function, true, true, true, "百", {182, 180, 40, 40}, "%", "百分比", KeyStyle::Function, 13, "%",
     "％", "商业百分比：a ＋ b ％ 加成，a － b ％ 折扣，a × b ％ 求 b% ，a ÷ b ％ 求 a 占 b 的百分比；再按 ％ 复利累计。"},
    {"√", KeyFamily::Root, KeySound::Function, false, true, false, "根", {182, 135, 40, 40}, "√", "平方根", KeyStyle::Function, 12, "sqrt",
     "√", "求显示数的平方根。"},
    {"1/x", KeyFamily::Fraction, KeySound::Function, false, true, false, "母", {182, 89, 40, 40}, "  /x", "倒数", KeyStyle::Function, 11, "",
     "1/x 与 x/x", "1/x 把显示数 v 换成 n ÷ v（n 为分子，显示在 1/x 键角上的小键）；再按 1/x 复原。x/x 让分子在 1 到 9 之间循环。"},
    // Drawn over the corner of 1/x, so it comes after it.
    {"x/x", KeyFamily::Numerator, KeySound::Function, false, true, false, "子", {189, 99, 10, 10}, "1", "分子 1–9", KeyStyle::Selector, 10, "", "", ""},
    {"＋/－", KeyFamily::Sign, KeySound::Function, false, false, false, "负", {139, 58, 40, 25}, "+/−", "正负号", KeyStyle::Function, 6, "+/-",
     "＋/－", "改变显示数的正负号。"},
    {"→", KeyFamily::Backspace, KeySound::Function, false, true, false, "退", {182, 58, 40, 25}, "→", "退格", KeyStyle::Function, 5, "<-",
     "→", "退位：删去最后一位；在运算结果上使用时，结果变为可编辑的数，等待中的运算取消。"},
    {"GT", KeyFamily::GrandTotal, KeySound::Function, false, true, true, "GT", {53, 29, 40, 25}, "GT", "总和", KeyStyle::Function, 4, "",
     "GT", "调出总和：每次＝和％的结果都计入总和；连按两次清除总和。"},
    {"MRC", KeyFamily::Memory, KeySound::Function, false, true, true, "MRC", {10, 58, 40, 25}, "MRC", "记忆读出与清除", KeyStyle::Function, 9, "",
     "M＋ M－ MRC", "M＋、M－ 先完成等待中的计算，再把结果加入或减出记忆。MRC 调出记忆，连按两次清除记忆。"},
    {"M＋", KeyFamily::MemoryAdd, KeySound::Function, false, true, true, "加M", {53, 58, 40, 25}, "M+", "记忆加", KeyStyle::Function, 8, "M+", "", ""},
    {"M－", KeyFamily::MemorySubtract, KeySound::Function, false, true, true, "减M", {96, 58, 40, 25}, "M−", "记忆减", KeyStyle::Function, 7, "M-", "", ""},
    {"EX", KeyFamily::StepBack, KeySound::Function, false, true, false, "EX", {96, 29, 40, 25}, "EX", "退回一步", KeyStyle::Function, 3, "",
     "EX", "退回一步计算，再按一次重做。"},
    {"5/4", KeyFamily::Rounding, KeySound::Selector, false, false, false, "舍入", {15, 12, 30, 12}, "5/4", "舍入方式", KeyStyle::Selector, 14, "",
     "5/4 · UP · CUT", "舍入方式：四舍五入、进位、去尾。"},
    {"...", KeyFamily::Decimals, KeySound::Selector, false, false, false, "位数", {58, 12, 30, 12}, "F", "小数位数", KeyStyle::Selector, 15, "",
     "F · 0–6 · Add2", "小数位数：F 不舍入；0–6 固定位数；Add2 时不带小数点输入的加减数按分计（1234 即 12.34）。"},
    {"AC", KeyFamily::AllClear, KeySound::Clear, false, true, true, "AC", {182, 29, 40, 25}, "AC", "全部清除", KeyStyle::Clear, 1, "",
     "AC", "全部清除，包括记忆（M）与总和（GT）。"},
    {"CE", KeyFamily::ClearEntry, KeySound::Clear, false, true, false, "CE", {139, 29, 40, 25}, "CE", "清除", KeyStyle::Clear, 2, "",
     "CE", "清除计算，保留记忆与总和。"},
    // clang-format on
});

// The row of kKeys whose text is `key`, or nullptr.
constexpr const KeyInfo* findKey(std::string_view key) {
    if (key.empty()) return nullptr;
    for (const KeyInfo& info : kKeys) {
        // Runs for every key pressed: the length and the last byte tell most rows apart
        // before the texts are compared.
        if (info.text.size() == key.size() && info.text.back() == key.back() && info.text == key)
            return &info;
    }
    return nullptr;
}

// The row whose ASCII alias is `alias`, or nullptr.
constexpr const KeyInfo* findKeyByAlias(std::string_view alias) {
    if (alias.empty()) return nullptr;
    for (const KeyInfo& info : kKeys) {
        if (info.alias == alias) return &info;
    }
    return nullptr;
}

// The key texts of the engine (pressKey); AC and CE are handled beside it.
constexpr bool isEngineKey(const KeyInfo& info) {
    return info.family != KeyFamily::AllClear && info.family != KeyFamily::ClearEntry;
}

}  // namespace cenke
