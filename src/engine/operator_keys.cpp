#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace ops {

bool beginKeyAtRest(CalcState& s) {
    s.stepMark = mark::kStepNone;
    s.rawCaptured = 0;
    if (s.lastAction != action::kStart) return false;
    s.displayText = "0.";
    return true;
}

void startAfresh(CalcState& s) {
    s.pendingOp = PendingOp::None;
    s.accumulator.clear();
    s.loadAccumulator = 1;
}

void applyOperatorToItself(CalcState& s, MessageSink& messages) {
    const double a = toNumber(s.accumulator);
    if (s.pendingOp != PendingOp::None) s.entry = s.accumulator;
    switch (s.pendingOp) {
        case PendingOp::Add:
            s.accumulator = toText(0 + a);
            break;
        case PendingOp::Subtract:
            s.accumulator = toText(0 - a);
            break;
        case PendingOp::Multiply:
            s.accumulator = toText(a * a);
            break;
        case PendingOp::Divide:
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
    if (last == action::kStart) {
        s.displayText = "0.";
        return;
    }
    if (last == action::kOperator) {
        // A second operator key only replaces the waiting operation.
        s.pendingOp = pendingOpFor(key);
        s.previousOperatorSymbol = s.operatorSymbol;
        s.operatorSymbol = std::string(key);
        scaleAdd2(s, s.accumulator);
        s.displayText = s.accumulator;
        return;
    }
    if (last == action::kNumber) {
        s.constantMark = mark::kNone;
    } else if (last == action::kEquals || last == action::kPercent) {
        s.pendingOp = PendingOp::None;
        s.entry = s.accumulator;
    } else if (last == action::kRoot) {
        if (s.subAction == qualifier::kRootOfResult) {
            s.pendingOp = PendingOp::None;
            s.entry = s.accumulator;
        }
        s.subAction = qualifier::kNone;
    } else if (last == action::kFraction || last == action::kMemoryRecall) {
        s.subAction = qualifier::kNone;
    } else if (last == action::kMemoryAdd || last == action::kMemorySubtract) {
        s.entry = s.accumulator;
        s.pendingOp = PendingOp::None;
    }

    s.operandFlag = (s.entry == "0." && !s.accumulator.empty()) ? 0 : 1;
    scaleAdd2(s, s.entry);
    combine(s, messages);
    // After a refused division by a keyed "0." the "÷" keeps waiting for a new divisor.
    if (!(s.operandFlag == 0 && s.pendingOp == PendingOp::Divide)) adoptOperator(s, true);
    s.lastAction = action::kOperator;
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
        case PendingOp::Add:
            s.accumulator = toText(a + b);
            break;
        case PendingOp::Subtract:
            s.accumulator = toText(a - b);
            break;
        case PendingOp::Multiply:
            s.accumulator = toText(a * b);
            break;
        case PendingOp::Divide:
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
    if (s.pendingOp == PendingOp::Multiply || s.pendingOp == PendingOp::Divide) return;
    const double v = toNumber(value);
    // The first factor of × or ÷ is scaled down and straight back up: only its text is redone.
    const bool firstFactor =
        s.pendingOp == PendingOp::None && (s.lastOperatorKey == "×" || s.lastOperatorKey == "÷");
    value = toText(firstFactor ? v : v / 100);
}

void adoptOperator(CalcState& s, bool keepPreviousSymbol) {
    const PendingOp op = pendingOpFor(s.lastOperatorKey);
    if (op == PendingOp::None) return;
    s.pendingOp = op;
    if (keepPreviousSymbol) s.previousOperatorSymbol = s.operatorSymbol;
    s.operatorSymbol = s.lastOperatorKey;
}

}  // namespace cenke
