/*
 * Runs one calculator key and returns the text to show. A key given as text is looked up in the
 * key table, and the entry found goes to the second pressKey, which picks the operation in ops by
 * the key's family. Each operation works on the shared CalcState, and what stands in displayText
 * afterwards is the result of the press.
 */
#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/key_table.h"

namespace cenke {

bool isKeyText(std::string_view key) {
    const KeyInfo* info = findKey(key);
    // Both a table entry and isEngineKey are needed, so a key that is in the table can still be
    // refused here.
    return info != nullptr && isEngineKey(*info);
}

std::string pressKey(CalcState& s, std::string_view key, ErrorSink& errors) {
    const KeyInfo* info = findKey(key);
    // An unknown key gives an empty text and leaves the state untouched.
    if (info == nullptr) return "";
    return pressKey(s, *info, errors);
}

std::string pressKey(CalcState& s, const KeyInfo& info, ErrorSink& errors) {
    const std::string_view key = info.text;
    switch (info.family) {
        case KeyFamily::Number:
            ops::numberEntry(s, key);
            break;
        case KeyFamily::Operator:
            ops::operatorKey(s, key, errors);
            break;
        case KeyFamily::Equals:
            ops::equalsKey(s, errors);
            break;
        case KeyFamily::Percent:
            ops::percentKey(s, errors);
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
        // Both memory keys share memoryKey; the flag is true for adding and false for subtracting.
        case KeyFamily::MemoryAdd:
            ops::memoryKey(s, true, errors);
            break;
        case KeyFamily::MemorySubtract:
            ops::memoryKey(s, false, errors);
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
        case KeyFamily::AllClear:
        case KeyFamily::ClearEntry:
            // Not engine keys: the key-button sequence calls allClear and clearEntry itself.
            return "";
    }
    return s.displayText;
}

}  // namespace cenke
