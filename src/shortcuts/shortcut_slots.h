#pragma once

#include <array>
#include <string_view>

#include "engine/key_table.h"

namespace cenke::shortcuts {

// What a slot's shortcut runs: a calculator key through the key-button handler, or the help
// button, which has no key of its own.
enum class SlotAction { CalculatorKey, Help };

struct ShortcutSlotInfo {
    int slot;  // 1 to 32
    SlotAction action;
    std::string_view key;        // KeyText, or "AC" / "CE"; empty for the help button
    std::string_view valueName;  // name of the stored value under "kuaijiejian"
    std::string_view rowCaption;
    std::string_view keyId;        // name of the slot's value control on the shortcut page
    std::string_view displayName;  // named in the capture dialog's title and prompt
    std::string_view defaultText;
};

// In slot order; each calculator key's row must agree with the key's own slot in kKeys (checked
// below), so a key is added in both tables or the build fails.
inline constexpr auto kShortcutSlots = std::to_array<ShortcutSlotInfo>({
    {1, SlotAction::CalculatorKey, "AC", "AC", "归零键［AC］", "AC", "AC", "Num Lock"},
    {2, SlotAction::CalculatorKey, "CE", "CE", "清除显示键［CE］", "CE", "CE", "Ctrl＋C"},
    {3, SlotAction::CalculatorKey, "EX", "EX", "返回键［EX］", "EX", "EX", "Ctrl＋E"},
    {4, SlotAction::CalculatorKey, "GT", "GT", "总和运算键［GT］", "GT", "GT", "Ctrl＋G"},
    {5, SlotAction::CalculatorKey, "→", "tuiwei", "退位键［→］", "退格", "→", "Back Space"},
    {6, SlotAction::CalculatorKey, "＋/－", "zhengfu", "正负数转换键［+/-］", "负", "+/-",
     "Ctrl＋F"},
    {7, SlotAction::CalculatorKey, "M－", "mjian", "记忆减法键［M-］", "减M", "M-", "Ctrl＋J"},
    {8, SlotAction::CalculatorKey, "M＋", "mjia", "记忆加法键［M+］", "加M", "M+", "Ctrl＋K"},
    {9, SlotAction::CalculatorKey, "MRC", "MRC", "记忆清除键［MRC］", "MRC", "MRC", "Ctrl＋M"},
    {10, SlotAction::CalculatorKey, "x/x", "fenzi", "分子键［x/］", "子", "分子", "Ctrl＋Z"},
    {11, SlotAction::CalculatorKey, "1/x", "fenmu", "分母键［/x］", "母", "分母", "Ctrl＋X"},
    {12, SlotAction::CalculatorKey, "√", "pingfanggen", "平方根键［√x］", "根", "平方根",
     "Ctrl＋V"},
    {13, SlotAction::CalculatorKey, "％", "baifenbi", "百分比键［%］", "百", "百分比", "Ctrl＋B"},
    {14, SlotAction::CalculatorKey, "5/4", "sishewuru", "4舍5入键［5/4］", "舍入", "5/4",
     "Ctrl＋S"},
    {15, SlotAction::CalculatorKey, "...", "baoliuweishu", "小数点位数键［F］", "位数",
     "小数点位数", "Ctrl＋W"},
    {16, SlotAction::Help, "", "bangzhu", "帮助键［?］", "帮助", "F1", "F1"},
    {17, SlotAction::CalculatorKey, "＋", "jia", "加号键［＋］", "加", "＋", "+"},
    {18, SlotAction::CalculatorKey, "－", "jian", "减号键［－］", "减", "－", "-"},
    {19, SlotAction::CalculatorKey, "×", "cheng", "乘号键［×］", "乘", "×", "*"},
    {20, SlotAction::CalculatorKey, "÷", "chu", "除号键［÷］", "除", "÷", "/"},
    {21, SlotAction::CalculatorKey, "＝", "deng", "等号键［＝］", "等", "＝", "Enter"},
    {22, SlotAction::CalculatorKey, "0", "ling", "数字0键［0］", "零", "0", "0"},
    {23, SlotAction::CalculatorKey, "1", "yi", "数字1键［1］", "壹", "1", "1"},
    {24, SlotAction::CalculatorKey, "2", "er", "数字2键［2］", "贰", "2", "2"},
    {25, SlotAction::CalculatorKey, "3", "san", "数字3键［3］", "叁", "3", "3"},
    {26, SlotAction::CalculatorKey, "4", "si", "数字4键［4］", "肆", "4", "4"},
    {27, SlotAction::CalculatorKey, "5", "wu", "数字5键［5］", "伍", "5", "5"},
    {28, SlotAction::CalculatorKey, "6", "liu", "数字6键［6］", "陆", "6", "6"},
    {29, SlotAction::CalculatorKey, "7", "qi", "数字7键［7］", "柒", "7", "7"},
    {30, SlotAction::CalculatorKey, "8", "ba", "数字8键［8］", "捌", "8", "8"},
    {31, SlotAction::CalculatorKey, "9", "jiu", "数字9键［9］", "玖", "9", "9"},
    {32, SlotAction::CalculatorKey, ".", "dian", "小数点.键［.］", "点", ".", "."},
});

inline constexpr int kSlotCount = static_cast<int>(kShortcutSlots.size());

// The slot with number `slot` (1 to 32).
constexpr const ShortcutSlotInfo& slotInfo(int slot) {
    return kShortcutSlots[slot - 1];
}

// The slot whose value control is named `keyId`, or 0 when none is.
constexpr int slotForKeyId(std::string_view keyId) {
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        if (s.keyId == keyId) return s.slot;
    }
    return 0;
}

// The checks that keep the slot table and the key table one set of facts.
namespace checks {

constexpr bool slotsNumberedInOrder() {
    for (int i = 0; i < kSlotCount; ++i) {
        if (kShortcutSlots[static_cast<std::size_t>(i)].slot != i + 1) return false;
    }
    return true;
}

// Each calculator key's slot names the key back, and each key slot names a key that points to it.
constexpr bool keysAndSlotsAgree() {
    for (const KeyInfo& key : kKeys) {
        if (key.slot == 0) continue;
        if (key.slot < 1 || key.slot > kSlotCount) return false;
        const ShortcutSlotInfo& s = slotInfo(key.slot);
        if (s.action != SlotAction::CalculatorKey || s.key != key.text) return false;
    }
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        if (s.action != SlotAction::CalculatorKey) continue;
        const KeyInfo* key = findKey(s.key);
        if (key == nullptr || key->slot != s.slot) return false;
    }
    return true;
}

constexpr bool helpSlotIsTheOnlyOtherSlot() {
    int helpSlots = 0;
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        if (s.action == SlotAction::Help) ++helpSlots;
    }
    return helpSlots == 1 && slotInfo(kHelpShortcutSlot).action == SlotAction::Help;
}

// The settings file keeps one value per slot under its value name.
constexpr bool valueNamesUnique() {
    for (std::size_t i = 0; i < kShortcutSlots.size(); ++i) {
        for (std::size_t j = i + 1; j < kShortcutSlots.size(); ++j) {
            if (kShortcutSlots[i].valueName == kShortcutSlots[j].valueName) return false;
        }
    }
    return true;
}

static_assert(slotsNumberedInOrder(), "kShortcutSlots must list slots 1, 2, 3... in order");
// GCC's sanitizer instrumentation makes the string comparisons no constant expression; the
// ordinary build checks the tables.
#if !defined(__SANITIZE_ADDRESS__)
static_assert(keysAndSlotsAgree(), "kKeys[i].slot and kShortcutSlots[slot].key must agree");
#endif
static_assert(helpSlotIsTheOnlyOtherSlot(), "kHelpShortcutSlot must be the one help slot");
static_assert(valueNamesUnique(), "two shortcut slots share a stored value name");

}  // namespace checks

}  // namespace cenke::shortcuts
