#include "engine.h"
#include "key_ops.h"
#include "number_text.h"
#include "rounding.h"

namespace cenke {

namespace ops {

int operatorCode(std::string_view symbol) {
    if (symbol == "＋") return 1;
    if (symbol == "－") return 2;
    if (symbol == "×") return 3;
    if (symbol == "÷") return 4;
    return 0;
}

bool beginKeyAtRest(CalcState& s) {
    s.stepMark = "空";
    s.rawCaptured = 0;
    if (s.lastAction != "启动") return false;
    s.displayText = "0.";
    return true;
}

void applyOperatorToItself(CalcState& s, MessageSink& messages) {
    const double a = toNumber(s.accumulator);
    if (s.pendingOp >= 1 && s.pendingOp <= 4) s.entry = s.accumulator;
    switch (s.pendingOp) {
        case 1:
            s.accumulator = toText(0 + a);
            break;
        case 2:
            s.accumulator = toText(0 - a);
            break;
        case 3:
            s.accumulator = toText(a * a);
            break;
        case 4:
            if (isRefusedDivisor(a)) {
                s.operandFlag = 0;
                reportDivideByZero(messages, DialogKind::Standard);
            } else {
                s.accumulator = toText(1 / a);
                s.operandFlag = 1;
            }
            break;
        default:
            break;
    }
}

bool keyedWithoutPoint(std::string_view value) {
    return value.find_first_of(".eE") == std::string_view::npos;
}

void reportDivideByZero(MessageSink& messages, DialogKind dialog) {
    messages.showMessage({kDivideByZeroTitle, kDivideByZeroText, dialog});
}

void operatorKey(CalcState& s, std::string_view key, MessageSink& messages) {
    s.lastOperatorKey = std::string(key);
    const std::string last = s.lastAction;
    if (last == "启动") {
        s.displayText = "0.";
        return;
    }
    if (last == "运算") {
        // A second operator key only replaces the waiting operation.
        s.pendingOp = operatorCode(key);
        s.previousOperatorSymbol = s.operatorSymbol;
        s.operatorSymbol = std::string(key);
        scaleAdd2(s, s.accumulator);
        s.displayText = s.accumulator;
        return;
    }
    if (last == "数字") {
        s.constantMark = "0";
    } else if (last == "等于" || last == "百分") {
        s.pendingOp = 0;
        s.entry = s.accumulator;
    } else if (last == "根号") {
        if (s.subAction == "等根") {
            s.pendingOp = 0;
            s.entry = s.accumulator;
        }
        s.subAction = "0";
    } else if (last == "分母" || last == "调M") {
        s.subAction = "0";
    } else if (last == "M加" || last == "M减") {
        s.entry = s.accumulator;
        s.pendingOp = 0;
    }

    s.operandFlag = (s.entry == "0." && !s.accumulator.empty()) ? 0 : 1;
    scaleAdd2(s, s.entry);
    combine(s, messages);
    // After a refused division by a keyed "0." the "÷" keeps waiting for a new divisor.
    if (!(s.operandFlag == 0 && s.pendingOp == 4)) adoptOperator(s, true);
    s.lastAction = "运算";
    s.rawCaptured = 0;
    roundResult(s);
    s.displayText = s.accumulator;
}

}  // namespace ops

void combine(CalcState& s, MessageSink& messages) {
    if (s.loadAccumulator == 1) {
        // The keyed number is the result as typed, except that a "-0." keyed before its digits
        // is plain zero, and an entry emptied by backspace or a text that is no number (the
        // author credit) is the 0 it reads as: a result is never empty.
        if (s.entry.empty()) {
            s.accumulator = "0.";
        } else if (isNumberText(s.entry)) {
            s.accumulator = withoutNegativeZero(s.entry);
        } else {
            s.accumulator = toText(toNumber(s.entry));
        }
        s.loadAccumulator = 0;
        return;
    }
    const double a = toNumber(s.accumulator);
    const double b = toNumber(s.entry);
    switch (s.pendingOp) {
        case 1:
            s.accumulator = toText(a + b);
            break;
        case 2:
            s.accumulator = toText(a - b);
            break;
        case 3:
            s.accumulator = toText(a * b);
            break;
        case 4:
            if (isRefusedDivisor(b)) {
                ops::reportDivideByZero(messages, DialogKind::Skinned);
            } else {
                s.accumulator = toText(a / b);
            }
            break;
        default:
            break;
    }
}

void scaleAdd2(CalcState& s, std::string& value) {
    if (s.decimalSetting != "9" || !ops::keyedWithoutPoint(value)) return;
    if (s.pendingOp < 0 || s.pendingOp > 2) return;
    const double v = toNumber(value);
    // The first factor of × or ÷ is scaled down and straight back up: only its text is redone.
    const bool firstFactor =
        s.pendingOp == 0 && (s.lastOperatorKey == "×" || s.lastOperatorKey == "÷");
    value = toText(firstFactor ? v : v / 100);
}

void adoptOperator(CalcState& s, bool keepPreviousSymbol) {
    const int code = ops::operatorCode(s.lastOperatorKey);
    if (code == 0) return;
    s.pendingOp = code;
    if (keepPreviousSymbol) s.previousOperatorSymbol = s.operatorSymbol;
    s.operatorSymbol = s.lastOperatorKey;
}

}  // namespace cenke
