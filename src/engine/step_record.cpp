#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace {

void shiftRecord(CalcState& s, const std::string& result, const std::string& op) {
    s.priorStepResult = s.stepResult;
    s.priorStepOperator = s.stepOperator;
    s.stepResult = result;
    s.stepOperator = op;
}

void setPendingFrom(CalcState& s, const std::string& symbol) {
    const PendingOp op = pendingOpFor(symbol);
    if (op != PendingOp::None) s.pendingOp = op;
}

// A refused division leaves the "0." divisor in the entry with "÷" still waiting.
bool divisionWasRefused(const CalcState& s) {
    return s.pendingOp == PendingOp::Divide && s.entry == "0.";
}

// The last recorded step was the first of the calculation. An empty prior result says the same:
// a step back has emptied it, or the first step was never recorded (a keyed "0." before "÷"
// looks like a refused division to the record).
bool noEarlierStep(const CalcState& s) {
    return s.priorStepResult == "0." || s.priorStepResult.empty();
}

void dropOneStep(CalcState& s) {
    if (s.priorStepResult.empty()) {
        // Nothing before the dropped step: the record starts afresh, as after CE.
        s.stepResult = "0.";
        s.stepOperator = "0";
    } else {
        s.stepResult = s.priorStepResult;
        s.stepOperator = s.priorStepOperator;
    }
    s.priorStepResult.clear();
    s.priorStepOperator.clear();
}

void saveForRedo(CalcState& s, const std::string& op) {
    s.exSavedAccumulator = s.accumulator;
    s.exSavedEntry = s.entry;
    s.exSavedOperator = op;
}

void backToStart(CalcState& s) {
    s.lastAction = action::kStart;
    s.loadAccumulator = 1;
    s.pendingOp = PendingOp::None;
    s.accumulator.clear();
    s.entry.clear();
    s.displayText = "0.";
    dropOneStep(s);
}

void backOneStep(CalcState& s) {
    s.accumulator = s.priorStepResult;
    s.entry = s.accumulator;
    s.lastAction = action::kOperator;
    s.displayText = s.accumulator;
    dropOneStep(s);
    s.lastOperatorKey = s.stepOperator;
    setPendingFrom(s, s.stepOperator);
}

void restoreSaved(CalcState& s, std::string_view lastAction) {
    s.accumulator = s.exSavedAccumulator;
    s.entry = s.exSavedEntry;
    s.lastAction = lastAction;
    s.displayText = s.accumulator;
}

void redo(CalcState& s) {
    const int step = s.exStep;
    s.exStep = 0;
    switch (step) {
        case 1:
        case 2:
            s.lastAction = action::kNumber;
            s.entry = s.exSavedEntry;
            s.displayText = s.entry;
            break;
        case 3:
            s.loadAccumulator = 0;
            restoreSaved(s, action::kOperator);
            shiftRecord(s, s.accumulator, s.lastOperatorKey);
            s.lastOperatorKey = s.exSavedOperator;
            setPendingFrom(s, s.exSavedOperator);
            break;
        case 4:
            restoreSaved(s, action::kOperator);
            shiftRecord(s, s.accumulator, s.exSavedOperator);
            s.lastOperatorKey = s.exSavedOperator;
            setPendingFrom(s, s.exSavedOperator);
            break;
        case 5:
            s.loadAccumulator = 0;
            restoreSaved(s, action::kEquals);
            shiftRecord(s, s.accumulator, "＝");
            break;
        case 6:
            restoreSaved(s, action::kEquals);
            shiftRecord(s, s.accumulator, s.exSavedOperator);
            break;
        case 7:
            restoreSaved(s, action::kPercent);
            shiftRecord(s, s.accumulator, s.exSavedOperator);
            break;
        default:
            break;
    }
}

void stepBack(CalcState& s) {
    const std::string last = s.lastAction;
    if (last == action::kStart) {
        s.displayText = "0.";
    } else if (last == action::kNumber) {
        s.exSavedEntry = s.entry;
        if (s.loadAccumulator == 1 && s.accumulator.empty()) {
            s.lastAction = action::kStart;
            s.entry.clear();
            s.exStep = 1;
            s.displayText = "0.";
        } else {
            s.entry = s.stepResult;
            s.exStep = 2;
            s.displayText = s.entry;
            s.lastAction = action::kOperator;
        }
    } else if (last == action::kOperator || last == action::kEquals) {
        const bool operatorStep = last == action::kOperator;
        saveForRedo(s, operatorStep ? s.lastOperatorKey : "＝");
        if (noEarlierStep(s)) {
            backToStart(s);
            s.exStep = operatorStep ? 3 : 5;
        } else {
            backOneStep(s);
            s.exStep = operatorStep ? 4 : 6;
        }
    } else if (last == action::kPercent) {
        saveForRedo(s, "％");
        if (s.priorStepResult.empty()) {
            backToStart(s);
        } else {
            backOneStep(s);
        }
        s.exStep = 7;
    }
}

}  // namespace

void recordStep(CalcState& s) {
    const std::string& last = s.lastAction;
    if (last == action::kOperator) {
        if (divisionWasRefused(s)) return;
        if (s.stepMark == mark::kStepOperator) {
            s.stepOperator = s.lastOperatorKey;
        } else {
            shiftRecord(s, s.accumulator, s.lastOperatorKey);
            s.stepMark = mark::kStepOperator;
        }
    } else if (last == action::kEquals) {
        if (divisionWasRefused(s)) return;
        if (s.percentMark == mark::kStepEquals) {
            s.percentMark = mark::kStepNone;
        } else if (s.stepOperator == "%") {
        } else if (s.stepMark == mark::kStepEquals) {
            if (s.priorStepResult != "0.") {
                s.priorStepResult = s.stepResult;
                s.stepResult = s.accumulator;
            }
        } else {
            shiftRecord(s, s.accumulator, "＝");
            s.stepMark = mark::kStepEquals;
        }
    } else if (last == action::kPercent) {
        adoptOperator(s, false);
        if (divisionWasRefused(s)) return;
        if (s.percentMark == mark::kStepPercent) {
            s.percentMark = mark::kStepNone;
        } else if (s.stepOperator == "＝") {
        } else if (s.stepMark == mark::kStepPercent) {
            s.priorStepResult = s.stepResult;
            s.stepResult = s.accumulator;
        } else {
            shiftRecord(s, s.accumulator, "%");
            s.stepMark = mark::kStepPercent;
        }
    }
}

namespace ops {

void stepBackOrForward(CalcState& s) {
    if (s.exStep != 0) {
        redo(s);
    } else {
        stepBack(s);
    }
}

}  // namespace ops

}  // namespace cenke
