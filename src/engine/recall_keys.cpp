#include "engine/key_ops.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

bool isFinishedResult(const std::string& last) {
    return last == action::kEquals || last == action::kPercent || last == action::kMemoryAdd ||
           last == action::kMemorySubtract;
}

// An empty register recalls as 0, as if 0 had been keyed: the entry never ends up empty, which
// would let the next operator take up an earlier result.
std::string recalled(const std::string& reg) {
    return reg.empty() ? "0." : reg;
}

}  // namespace

void recallGrandTotal(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const std::string last = s.lastAction;
    if (last == action::kNumber || last == action::kOperator) {
        if (s.grandTotal.empty()) return;
    } else if (isFinishedResult(last)) {
        startAfresh(s);
    } else if (last == action::kRoot || last == action::kFraction) {
        const std::string_view onEntry =
            last == action::kRoot ? qualifier::kRootOfEntry : qualifier::kFractionOfEntry;
        if (s.subAction != onEntry) startAfresh(s);
        s.subAction = qualifier::kNone;
    } else if (last == action::kMemoryRecall) {
        s.subAction = qualifier::kNone;
    } else if (last == action::kGrandTotalRecall) {
        s.grandTotal.clear();
        s.symbolHint = mark::kGrandTotalCleared;
        s.lastAction = action::kGrandTotalRecall;
        return;
    }
    s.entry = recalled(s.grandTotal);
    s.displayText = s.entry;
    s.lastAction = action::kGrandTotalRecall;
}

void recallMemory(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const std::string last = s.lastAction;
    if (last == action::kNumber || last == action::kOperator) {
        if (s.memory.empty()) return;
        s.entry = recalled(s.memory);
        s.subAction = qualifier::kRecalledIntoEntry;
    } else if (last == action::kRoot || last == action::kFraction) {
        const std::string_view onEntry =
            last == action::kRoot ? qualifier::kRootOfEntry : qualifier::kFractionOfEntry;
        s.entry = recalled(s.memory);
        if (s.subAction == onEntry) {
            s.subAction = qualifier::kRecalledIntoEntry;
        } else {
            startAfresh(s);
            s.subAction = qualifier::kRecalledAsResult;
        }
    } else if (last == action::kEquals || last == action::kPercent) {
        startAfresh(s);
        s.entry = recalled(s.memory);
        s.subAction = qualifier::kRecalledAsResult;
    } else if (last == action::kBackspace || last == action::kGrandTotalRecall) {
        s.entry = recalled(s.memory);
    } else if (last == action::kMemoryAdd || last == action::kMemorySubtract) {
        startAfresh(s);
        s.entry = recalled(s.memory);
    } else if (last == action::kMemoryRecall) {
        s.memory.clear();
        s.symbolHint = mark::kMemoryCleared;
    }
    s.lastAction = action::kMemoryRecall;
    s.displayText = s.entry;
}

void nextRoundingMode(CalcState& s) {
    s.stepMark = mark::kStepNone;
    static const char* const kNext[][2] = {{"1", "2"}, {"2", "3"}, {"3", "1"}};
    for (const auto& [from, to] : kNext) {
        if (s.roundingMode == from) {
            s.roundingMode = to;
            roundResult(s);
            return;
        }
    }
}

void nextDecimalSetting(CalcState& s) {
    s.stepMark = mark::kStepNone;
    const std::string& d = s.decimalSetting;
    if (d.size() == 1 && d[0] >= '1' && d[0] <= '9') {
        s.decimalSetting = d[0] == '9' ? "1" : std::string(1, static_cast<char>(d[0] + 1));
        roundResult(s);
    }
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
