#pragma once

// The engine's state texts, by meaning. The texts themselves are what the state holds and
// what `cenke-keys --json` prints; docs/glossary.md explains each one.

#include <string_view>

namespace cenke {

// CalcState::lastAction: what the last key did.
namespace action {
inline constexpr std::string_view kStart = "启动";            // nothing keyed since start, AC, CE
inline constexpr std::string_view kNumber = "数字";           // a number is being keyed
inline constexpr std::string_view kOperator = "运算";         // an operator key
inline constexpr std::string_view kEquals = "等于";           // equals
inline constexpr std::string_view kPercent = "百分";          // percent
inline constexpr std::string_view kRoot = "根号";             // √
inline constexpr std::string_view kFraction = "分母";         // 1/x: a fraction is on show
inline constexpr std::string_view kBackspace = "退位";        // backspace
inline constexpr std::string_view kGrandTotalRecall = "调G";  // GT recalled the grand total
inline constexpr std::string_view kMemoryRecall = "调M";      // MRC recalled the memory
inline constexpr std::string_view kMemoryAdd = "M加";         // M＋
inline constexpr std::string_view kMemorySubtract = "M减";    // M－
}  // namespace action

// CalcState::subAction: a qualifier of the root, fraction, percent and memory keys.
namespace qualifier {
inline constexpr std::string_view kNone = "0";
inline constexpr std::string_view kPercent = "百分";               // percent made the result
inline constexpr std::string_view kRootOfEntry = "数根";           // √ of the entry
inline constexpr std::string_view kRootOfResult = "等根";          // √ of the running result
inline constexpr std::string_view kFractionOfEntry = "数分";       // 1/x of the entry
inline constexpr std::string_view kFractionAfterOperator = "运分"; // 1/x after an operator
inline constexpr std::string_view kFractionAfterEquals = "等分";   // 1/x after equals
inline constexpr std::string_view kFractionAfterMemoryAdd = "M加分";
inline constexpr std::string_view kFractionAfterMemorySubtract = "M减分";
inline constexpr std::string_view kRecalledIntoEntry = "数独";   // MRC into a number being keyed
inline constexpr std::string_view kRecalledAsResult = "等独";    // MRC in place of a result
}  // namespace qualifier

// The one-text marks of CalcState.
namespace mark {
inline constexpr std::string_view kNone = "0";
inline constexpr std::string_view kConstantArmed = "符号加等号";  // constantMark
inline constexpr std::string_view kMemoryAdding = "加";           // memoryMark during M＋
inline constexpr std::string_view kMemorySubtracting = "减";      // memoryMark during M－
inline constexpr std::string_view kStepNone = "空";               // percentMark, stepMark
inline constexpr std::string_view kStepOperator = "运";
inline constexpr std::string_view kStepEquals = "等";
inline constexpr std::string_view kStepPercent = "百";
inline constexpr std::string_view kNumeratorShown = "分子";       // symbolHint after x/x
inline constexpr std::string_view kGrandTotalCleared = "调G";     // symbolHint
inline constexpr std::string_view kMemoryCleared = "调M";         // symbolHint
}  // namespace mark

}  // namespace cenke
