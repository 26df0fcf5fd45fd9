/*
 * Carries out the percent key by choosing, from the previous key, whether the entry, the running
 * result or nothing at all is to be calculated. Where an entry is the operand, applyPercent folds
 * it into the accumulator under the waiting operation and finish rounds and shows the result. A
 * refused division skips finish and returns to the state after an operator key, so the next number
 * becomes the new divisor.
 */
#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

void finish(CalcState& s) {
    s.lastAction = LastAction::Percent;
    s.rawCaptured = false;
    roundResult(s);
    s.displayText = s.accumulator;
}

// Back in the state after the "÷" key, the division having been refused.
void returnToDivision(CalcState& s) {
    // The waiting operation is restored from the last operator key, and Operator as last action
    // makes numberEntry clear the old entry before the next digit.
    adoptOperator(s, false);
    s.lastAction = LastAction::Operator;
    s.displayText = s.accumulator;
}

// Returns false when a refused division ends the key early.
bool applyPercent(CalcState& s, ErrorSink& errors) {
    s.operandFlag = !(s.entry == "0" || (s.entry == "0." && s.pendingOp == PendingOp::Divide));
    const double a = toNumber(s.accumulator);
    const double b = toNumber(s.entry);
    // With 200 in the accumulator and 10 in the entry, Add gives 220, Subtract 180 and Multiply
    // 20. Divide scales the quotient up instead: 50 and 200 give 25.
    switch (s.pendingOp) {
        case PendingOp::Add:
            s.accumulator = toText(a + a * b / 100);
            break;
        case PendingOp::Subtract:
            s.accumulator = toText(a - a * b / 100);
            break;
        case PendingOp::Multiply:
            s.accumulator = toText(a * b / 100);
            break;
        case PendingOp::Divide:
            if (isRefusedDivisor(b)) {
                // This clears operandFlag, which sends control to returnToDivision below even if
                // the entry was not written as a plain zero, such as "0.00".
                refuseDivisor(s, errors);
            } else {
                s.accumulator = toText(a * 100 / b);
            }
            break;
        default:
            break;
    }
    if (s.operandFlag) {
        adoptOperator(s, false);
    } else if (s.pendingOp == PendingOp::Divide) {
        returnToDivision(s);
        return false;
    }
    return true;
}

void entryPercent(CalcState& s, ErrorSink& errors, bool resetsSubAction) {
    // With no running result there is nothing to take a percentage of; the entry is shown and
    // lastAction stays, so keying can go on.
    if (s.accumulator.empty()) {
        s.displayText = s.entry;
        return;
    }
    // subAction is reset only after success; a refused division leaves it as it was.
    if (!applyPercent(s, errors)) return;
    if (resetsSubAction) s.subAction = SubAction::None;
    finish(s);
}

// The keys a op ％: the percentage is taken of the running result itself.
void operatorPercent(CalcState& s, ErrorSink& errors) {
    // Nothing is calculated for these two: the operation keeps waiting and lastAction remains
    // Operator.
    if (s.pendingOp == PendingOp::Add || s.pendingOp == PendingOp::Subtract) {
        s.displayText = s.accumulator;
        return;
    }
    // Kept because the entry is overwritten before the divisor is tested, and a refusal has to put
    // it back.
    const std::string keptEntry = s.entry;
    s.entry = s.accumulator;
    const double a = toNumber(s.accumulator);
    if (s.pendingOp == PendingOp::Multiply) {
        // 20 × ％ gives 4, and in the Divide case below 8 ÷ ％ gives 12.5.
        s.accumulator = toText(a * a / 100);
    } else if (s.pendingOp == PendingOp::Divide) {
        if (isRefusedDivisor(a)) {
            s.operandFlag = false;
            errors.report(EngineError::DivisionByZero);
        } else {
            s.accumulator = toText(100 / a);
            s.operandFlag = true;
        }
    }
    if (!s.operandFlag && s.pendingOp == PendingOp::Divide) {
        s.entry = keptEntry;
        returnToDivision(s);
        return;
    }
    finish(s);
}

}  // namespace

void percentKey(CalcState& s, ErrorSink& errors) {
    const LastAction last = s.lastAction;
    const SubAction sub = s.subAction;
    if (last == LastAction::Number || last == LastAction::GrandTotalRecall) {
        entryPercent(s, errors, false);
    } else if ((last == LastAction::Root && sub == SubAction::RootOfEntry) ||
               (last == LastAction::Fraction && sub == SubAction::FractionOfEntry) ||
               (last == LastAction::MemoryRecall && sub == SubAction::RecalledIntoEntry)) {
        entryPercent(s, errors, true);
    } else if (last == LastAction::Backspace && !s.loadAccumulator) {
        // While loadAccumulator is still set, a backspaced entry matches no branch and the key
        // does nothing.
        entryPercent(s, errors, false);
    } else if (last == LastAction::MemoryRecall) {
        // A recalled value that did not go into the entry is rounded and shown without any
        // percentage being taken.
        s.subAction = SubAction::None;
        finish(s);
    } else if (last == LastAction::Percent) {
        // A repeated percent key applies the entry again to the new result: 220 with an entry of
        // 10 under Add becomes 242.
        if (applyPercent(s, errors)) finish(s);
    } else if (last == LastAction::Operator) {
        operatorPercent(s, errors);
    } else if (last == LastAction::Equals) {
        // After equals the key just leaves marks and shows the result; lastAction stays Equals, so
        // the next number starts a new calculation.
        s.subAction = SubAction::Percent;
        s.percentMark = StepKind::Equals;
        s.displayText = s.accumulator;
    }
}

}  // namespace cenke::ops
