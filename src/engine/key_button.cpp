#include "key_button.h"

#include "engine.h"
#include "rounding.h"

namespace cenke {

namespace {

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys) {
        if (k == key) return true;
    }
    return false;
}

bool recordsStep(std::string_view key) {
    return isOneOf(key, {"＋", "－", "×", "÷", "＝", "％"});
}

bool setsSymbolInMainMode(std::string_view key) {
    return !isOneOf(key, {"＋/－", "5/4", "..."});
}

bool setsHintInMainMode(std::string_view key) {
    return isOneOf(key, {"＝", "％", "M＋", "M－", "MRC", "GT", "AC"});
}

std::string runEngine(CalcState& s, std::string_view key, MessageSink& messages) {
    if (key == "AC") return allClear(s);
    if (key == "CE") return clearEntry(s);
    return pressKey(s, key, messages);
}

}  // namespace

bool isButtonKey(std::string_view key) {
    return key == "AC" || key == "CE" || isKeyText(key);
}

KeySound soundForKey(std::string_view key) {
    if (key == "." || (key.size() == 1 && key[0] >= '0' && key[0] <= '9') || key == "00") {
        return KeySound::Digit;
    }
    if (key == "AC" || key == "CE") return KeySound::Clear;
    if (key == "5/4" || key == "...") return KeySound::Selector;
    return KeySound::Function;
}

KeyButtonResult runKeyButton(CalcState& s, std::string_view key, int conversionMode,
                             MessageSink& messages) {
    KeyButtonResult result;
    if (conversionMode == 0 || conversionMode == 1) {
        result.text = runEngine(s, key, messages);
        result.target = conversionMode == 0 ? TextTarget::Display : TextTarget::ConversionBefore;
        if (recordsStep(key)) {
            recordStep(s);
            result.stepRecorded = true;
        }
        if (conversionMode == 0) {
            if (setsSymbolInMainMode(key)) result.symbol = symbolText(s);
            if (setsHintInMainMode(key)) result.hint = hintText(s);
        } else {
            if (key == "＝") {
                result.symbol = symbolText(s);
                result.hint = hintText(s);
            }
            if (key == "AC" || key == "CE") result.conversionAfter = "0.";
            result.refreshConversion = key == "1";
        }
    }
    if (key == "...") result.decimalCaption = decimalCaption(s.decimalSetting);
    if (key == "5/4") result.roundingCaption = roundingCaption(s.roundingMode);
    if (key == "x/x") result.numeratorCaption = numeratorCaption(s);
    return result;
}

}  // namespace cenke
