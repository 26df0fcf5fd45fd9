#include "key_ops.h"
#include "rounding.h"

namespace cenke::ops {

namespace {

// A finished result is replaced: a new calculation starts with the recalled number.
void startAfresh(CalcState& s) {
    s.pendingOp = 0;
    s.accumulator.clear();
    s.loadAccumulator = 1;
}

bool isFinishedResult(const std::string& last) {
    return last == "等于" || last == "百分" || last == "M加" || last == "M减";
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
    if (last == "数字" || last == "运算") {
        if (s.grandTotal.empty()) return;
    } else if (isFinishedResult(last)) {
        startAfresh(s);
    } else if (last == "根号" || last == "分母") {
        const char* onEntry = last == "根号" ? "数根" : "数分";
        if (s.subAction != onEntry) startAfresh(s);
        s.subAction = "0";
    } else if (last == "调M") {
        s.subAction = "0";
    } else if (last == "调G") {
        s.grandTotal.clear();
        s.symbolHint = "调G";
        s.lastAction = "调G";
        return;
    }
    s.entry = recalled(s.grandTotal);
    s.displayText = s.entry;
    s.lastAction = "调G";
}

void recallMemory(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const std::string last = s.lastAction;
    if (last == "数字" || last == "运算") {
        if (s.memory.empty()) return;
        s.entry = recalled(s.memory);
        s.subAction = "数独";
    } else if (last == "根号" || last == "分母") {
        const char* onEntry = last == "根号" ? "数根" : "数分";
        s.entry = recalled(s.memory);
        if (s.subAction == onEntry) {
            s.subAction = "数独";
        } else {
            startAfresh(s);
            s.subAction = "等独";
        }
    } else if (last == "等于" || last == "百分") {
        startAfresh(s);
        s.entry = recalled(s.memory);
        s.subAction = "等独";
    } else if (last == "退位" || last == "调G") {
        s.entry = recalled(s.memory);
    } else if (last == "M加" || last == "M减") {
        startAfresh(s);
        s.entry = recalled(s.memory);
    } else if (last == "调M") {
        s.memory.clear();
        s.symbolHint = "调M";
    }
    s.lastAction = "调M";
    s.displayText = s.entry;
}

void nextRoundingMode(CalcState& s) {
    s.stepMark = "空";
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
    s.stepMark = "空";
    const std::string& d = s.decimalSetting;
    if (d.size() == 1 && d[0] >= '1' && d[0] <= '9') {
        s.decimalSetting = d[0] == '9' ? "1" : std::string(1, static_cast<char>(d[0] + 1));
        roundResult(s);
    }
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
