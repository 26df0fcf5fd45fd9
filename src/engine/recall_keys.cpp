#include "engine/key_ops.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

bool isFinishedResult(LastAction last) {
    return last == LastAction::Equals || last == LastAction::Percent ||
           last == LastAction::MemoryAdd || last == LastAction::MemorySubtract;
}

// An empty register recalls as 0, as if 0 had been keyed: the entry never ends up empty, which
// would let the next operator take up an earlier result. Only a number being keyed is left
// alone by an empty register.
std::string recalled(const std::string& reg) {
    return reg.empty() ? "0." : reg;
}

// The selector keys step through their values and wrap around.
template <typename E>
E nextValue(E value) {
    return static_cast<E>((static_cast<std::size_t>(value) + 1) % stateValueCount<E>());
}

}  // namespace

void recallGrandTotal(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const LastAction last = s.lastAction;
    if (last == LastAction::Number) {
        if (s.grandTotal.empty()) return;
    } else if (isFinishedResult(last)) {
        startAfresh(s);
    } else if (last == LastAction::Root || last == LastAction::Fraction) {
        const SubAction onEntry =
            last == LastAction::Root ? SubAction::RootOfEntry : SubAction::FractionOfEntry;
        if (s.subAction != onEntry) startAfresh(s);
        s.subAction = SubAction::None;
    } else if (last == LastAction::MemoryRecall) {
        s.subAction = SubAction::None;
    } else if (last == LastAction::GrandTotalRecall && !s.grandTotal.empty()) {
        // A second GT clears the total; once it is empty, GT recalls it as 0 again.
        s.grandTotal.clear();
        s.symbolHint = SymbolHint::GrandTotalCleared;
        s.lastAction = LastAction::GrandTotalRecall;
        return;
    }
    s.entry = recalled(s.grandTotal);
    s.displayText = s.entry;
    s.lastAction = LastAction::GrandTotalRecall;
}

void recallMemory(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const LastAction last = s.lastAction;
    if (last == LastAction::Number || last == LastAction::Operator) {
        // After an operator an empty memory is the 0 of the second operand.
        if (last == LastAction::Number && s.memory.empty()) return;
        s.entry = recalled(s.memory);
        s.subAction = SubAction::RecalledIntoEntry;
    } else if (last == LastAction::Root || last == LastAction::Fraction) {
        const SubAction onEntry =
            last == LastAction::Root ? SubAction::RootOfEntry : SubAction::FractionOfEntry;
        s.entry = recalled(s.memory);
        if (s.subAction == onEntry) {
            s.subAction = SubAction::RecalledIntoEntry;
        } else {
            startAfresh(s);
            s.subAction = SubAction::RecalledAsResult;
        }
    } else if (last == LastAction::Equals || last == LastAction::Percent) {
        startAfresh(s);
        s.entry = recalled(s.memory);
        s.subAction = SubAction::RecalledAsResult;
    } else if (last == LastAction::Backspace || last == LastAction::GrandTotalRecall) {
        s.entry = recalled(s.memory);
    } else if (last == LastAction::MemoryAdd || last == LastAction::MemorySubtract) {
        startAfresh(s);
        s.entry = recalled(s.memory);
    } else if (last == LastAction::MemoryRecall) {
        s.memory.clear();
        s.symbolHint = SymbolHint::MemoryCleared;
    }
    s.lastAction = LastAction::MemoryRecall;
    s.displayText = s.entry;
}

void nextRoundingMode(CalcState& s) {
    s.stepMark = StepKind::None;
    s.roundingMode = nextValue(s.roundingMode);
    roundResult(s);
}

void nextDecimalSetting(CalcState& s) {
    s.stepMark = StepKind::None;
    s.decimalSetting = nextValue(s.decimalSetting);
    roundResult(s);
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
