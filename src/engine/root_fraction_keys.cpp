#include <cmath>

#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

void takeRoot(CalcState& s, std::string& target) {
    target = toText(std::sqrt(toNumber(target)));
    s.displayText = target;
}

void takeFraction(CalcState& s, std::string& target) {
    // An entry emptied by backspace is the 0 it reads as; undoing the fraction brings back "0.".
    s.fractionBase = target.empty() ? "0." : target;
    target = toText(toNumber(s.numerator) / toNumber(target));
    s.displayText = target;
}

// The waiting operation is set aside while a fraction of the running result is on show.
void suspendOperation(CalcState& s) {
    if (s.pendingOp != PendingOp::None) s.savedOperatorSymbol = operatorKeyText(s.pendingOp);
    s.pendingOp = PendingOp::None;
}

void undoFraction(CalcState& s) {
    struct Undo {
        std::string_view subAction;
        bool restoresEntry;
        bool keepsSubAction;
        std::string_view lastAction;
    };
    static const Undo kUndo[] = {
        {qualifier::kFractionOfEntry, true, false, action::kNumber},
        {qualifier::kFractionAfterOperator, false, false, action::kOperator},
        {qualifier::kFractionAfterEquals, false, false, action::kEquals},
        {qualifier::kPercent, false, false, action::kPercent},
        {qualifier::kRootOfEntry, true, true, action::kRoot},
        {qualifier::kRootOfResult, false, true, action::kRoot},
        {qualifier::kFractionAfterMemoryAdd, false, false, action::kMemoryAdd},
        {qualifier::kFractionAfterMemorySubtract, false, false, action::kMemorySubtract},
    };
    for (const Undo& u : kUndo) {
        if (s.subAction != u.subAction) continue;
        std::string& target = u.restoresEntry ? s.entry : s.accumulator;
        target = s.fractionBase;
        if (!u.keepsSubAction) s.subAction = qualifier::kNone;
        s.lastAction = u.lastAction;
        s.fractionBase.clear();
        s.displayText = target;
        if (s.lastAction != action::kNumber) {
            const PendingOp op = pendingOpFor(s.savedOperatorSymbol);
            if (op != PendingOp::None) s.pendingOp = op;
        }
        return;
    }
}

}  // namespace

void squareRoot(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const std::string last = s.lastAction;
    if (last == action::kNumber || last == action::kBackspace || last == action::kMemoryRecall ||
        last == action::kGrandTotalRecall) {
        takeRoot(s, s.entry);
        s.subAction = qualifier::kRootOfEntry;
    } else if (last == action::kOperator || last == action::kEquals || last == action::kPercent ||
               last == action::kMemoryAdd || last == action::kMemorySubtract) {
        takeRoot(s, s.accumulator);
        s.subAction = qualifier::kRootOfResult;
    } else if (last == action::kRoot) {
        if (s.subAction == qualifier::kRootOfResult) {
            takeRoot(s, s.accumulator);
        } else if (s.subAction == qualifier::kRootOfEntry) {
            takeRoot(s, s.entry);
        }
    } else if (last == action::kFraction) {
        if (s.subAction == qualifier::kFractionOfEntry) {
            takeRoot(s, s.entry);
            s.subAction = qualifier::kRootOfEntry;
        } else {
            takeRoot(s, s.accumulator);
            s.subAction = qualifier::kRootOfResult;
        }
    }
    s.lastAction = action::kRoot;
}

void fraction(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const std::string last = s.lastAction;
    if (last == action::kFraction) {
        undoFraction(s);
        return;
    }
    if (last == action::kNumber || last == action::kBackspace || last == action::kMemoryRecall ||
        last == action::kGrandTotalRecall) {
        takeFraction(s, s.entry);
        s.subAction = qualifier::kFractionOfEntry;
    } else if (last == action::kRoot) {
        if (s.subAction == qualifier::kRootOfEntry) {
            takeFraction(s, s.entry);
        } else if (s.subAction == qualifier::kRootOfResult) {
            takeFraction(s, s.accumulator);
            suspendOperation(s);
        }
    } else {
        static const std::pair<std::string_view, std::string_view> kOnResult[] = {
            {action::kOperator, qualifier::kFractionAfterOperator},
            {action::kEquals, qualifier::kFractionAfterEquals},
            {action::kPercent, qualifier::kPercent},
            {action::kMemoryAdd, qualifier::kFractionAfterMemoryAdd},
            {action::kMemorySubtract, qualifier::kFractionAfterMemorySubtract},
        };
        bool matched = false;
        for (const auto& [action, sub] : kOnResult) {
            if (last == action) {
                takeFraction(s, s.accumulator);
                s.subAction = sub;
                suspendOperation(s);
                matched = true;
            }
        }
        if (!matched) return;
    }
    s.lastAction = action::kFraction;
}

void nextNumerator(CalcState& s) {
    s.stepMark = mark::kStepNone;
    s.rawCaptured = 0;
    const int current = s.numerator.size() == 1 ? s.numerator[0] - '0' : 0;
    s.numerator = std::to_string(current >= 1 && current <= 8 ? current + 1 : 1);
    if (s.lastAction == action::kStart) {
        s.displayText = "0.";
    } else if (s.lastAction == action::kFraction) {
        // Every fraction on show follows the new numerator, whichever number it was taken of.
        const std::string& sub = s.subAction;
        std::string* target = nullptr;
        if (sub == qualifier::kFractionOfEntry || sub == qualifier::kRootOfEntry) {
            target = &s.entry;
        } else if (sub == qualifier::kFractionAfterOperator ||
                   sub == qualifier::kFractionAfterEquals || sub == qualifier::kPercent ||
                   sub == qualifier::kRootOfResult || sub == qualifier::kFractionAfterMemoryAdd ||
                   sub == qualifier::kFractionAfterMemorySubtract) {
            target = &s.accumulator;
        }
        if (target != nullptr) {
            *target = toText(toNumber(s.numerator) / toNumber(s.fractionBase));
            s.displayText = *target;
        }
    }
    s.symbolHint = mark::kNumeratorShown;
}

}  // namespace cenke::ops
