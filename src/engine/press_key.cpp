#include <array>

#include "engine.h"
#include "key_ops.h"

namespace cenke {

namespace {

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
};

struct KeyEntry {
    std::string_view text;
    KeyFamily family;
};

// In dispatch order; the first match wins.
constexpr std::array<KeyEntry, 30> kKeys = {{
    {"0", KeyFamily::Number},    {"1", KeyFamily::Number},      {"2", KeyFamily::Number},
    {"3", KeyFamily::Number},    {"4", KeyFamily::Number},      {"5", KeyFamily::Number},
    {"6", KeyFamily::Number},    {"7", KeyFamily::Number},      {"8", KeyFamily::Number},
    {"9", KeyFamily::Number},    {"00", KeyFamily::Number},     {".", KeyFamily::Number},
    {"＋", KeyFamily::Operator}, {"－", KeyFamily::Operator},   {"×", KeyFamily::Operator},
    {"÷", KeyFamily::Operator},  {"＝", KeyFamily::Equals},     {"％", KeyFamily::Percent},
    {"√", KeyFamily::Root},      {"1/x", KeyFamily::Fraction},  {"x/x", KeyFamily::Numerator},
    {"＋/－", KeyFamily::Sign},  {"→", KeyFamily::Backspace},   {"GT", KeyFamily::GrandTotal},
    {"MRC", KeyFamily::Memory},  {"M＋", KeyFamily::MemoryAdd}, {"M－", KeyFamily::MemorySubtract},
    {"EX", KeyFamily::StepBack}, {"5/4", KeyFamily::Rounding},  {"...", KeyFamily::Decimals},
}};

const KeyEntry* findKey(std::string_view key) {
    for (const KeyEntry& entry : kKeys) {
        if (entry.text == key) return &entry;
    }
    return nullptr;
}

}  // namespace

bool isKeyText(std::string_view key) {
    return findKey(key) != nullptr;
}

std::string pressKey(CalcState& s, std::string_view key, MessageSink& messages) {
    const KeyEntry* entry = findKey(key);
    if (entry == nullptr) return "";

    switch (entry->family) {
        case KeyFamily::Number:
            ops::numberEntry(s, key);
            break;
        case KeyFamily::Operator:
            ops::operatorKey(s, key, messages);
            break;
        case KeyFamily::Equals:
            ops::equalsKey(s, messages);
            break;
        case KeyFamily::Percent:
            ops::percentKey(s, messages);
            break;
        case KeyFamily::Root:
            ops::squareRoot(s);
            break;
        case KeyFamily::Fraction:
            ops::fraction(s);
            break;
        case KeyFamily::Numerator:
            ops::nextNumerator(s);
            break;
        case KeyFamily::Sign:
            ops::changeSign(s);
            break;
        case KeyFamily::Backspace:
            ops::backspace(s);
            break;
        case KeyFamily::GrandTotal:
            ops::recallGrandTotal(s);
            break;
        case KeyFamily::Memory:
            ops::recallMemory(s);
            break;
        case KeyFamily::MemoryAdd:
            ops::memoryKey(s, true, messages);
            break;
        case KeyFamily::MemorySubtract:
            ops::memoryKey(s, false, messages);
            break;
        case KeyFamily::StepBack:
            ops::stepBackOrForward(s);
            break;
        case KeyFamily::Rounding:
            ops::nextRoundingMode(s);
            break;
        case KeyFamily::Decimals:
            ops::nextDecimalSetting(s);
            break;
    }
    return s.displayText;
}

}  // namespace cenke
