#pragma once

// The values of the engine state's marks and selectors. The code compares enum values; the
// Chinese texts are only what the state shows (`forEachField`, `cenke-keys --json`), one table
// per enum, in the enum's order. docs/glossary.md explains each text.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace cenke {

// CalcState::lastAction: what the last key did.
enum class LastAction {
    Start,             // nothing keyed since start, AC, CE
    Number,            // a number is being keyed
    Operator,          // an operator key
    Equals,            // equals
    Percent,           // percent
    Root,              // √
    Fraction,          // 1/x: a fraction is on show
    Backspace,         // backspace
    GrandTotalRecall,  // GT recalled the grand total
    MemoryRecall,      // MRC recalled the memory
    MemoryAdd,         // M＋
    MemorySubtract,    // M－
};

// CalcState::subAction: a qualifier of the root, fraction, percent and memory keys.
enum class SubAction {
    None,
    Percent,                      // percent made the result
    RootOfEntry,                  // √ of the entry
    RootOfResult,                 // √ of the running result
    FractionOfEntry,              // 1/x of the entry
    FractionAfterOperator,        // 1/x after an operator
    FractionAfterEquals,          // 1/x after equals
    FractionAfterMemoryAdd,       // 1/x after M＋
    FractionAfterMemorySubtract,  // 1/x after M－
    RecalledIntoEntry,            // MRC into a number being keyed
    RecalledAsResult,             // MRC in place of a result
};

// CalcState::constantMark: whether equals runs a constant calculation.
enum class ConstantMark { None, Armed };

// CalcState::symbolHint: a one-shot mark for the symbol label.
enum class SymbolHint {
    None,
    NumeratorShown,     // after x/x
    GrandTotalCleared,  // a second GT emptied the grand total
    MemoryCleared,      // a second MRC emptied the memory
};

// CalcState::memoryMark: which memory key is running.
enum class MemoryMark { None, Adding, Subtracting };

// CalcState::percentMark and stepMark: the kind of a recorded calculation step.
enum class StepKind { None, Operator, Equals, Percent };

// CalcState::exStep: where EX stands in its undo/redo cycle, and so what a redo restores.
enum class ExStep {
    Idle,                // no redo armed
    NumberToStart,       // a first number was taken back
    NumberToResult,      // a number was taken back to the result before it
    OperatorToStart,     // the first operator step was taken back
    OperatorToPrevious,  // an operator step was taken back to the step before it
    EqualsToStart,       // the first equals step was taken back
    EqualsToPrevious,    // an equals step was taken back to the step before it
    Percent,             // a percent step was taken back
};

// CalcState::roundingMode: the rounding selector.
enum class RoundingMode { HalfUp, Up, Cut };

// CalcState::decimalSetting: the decimal selector; Places0..Places6 are in order.
enum class DecimalSetting {
    Floating,
    Places0,
    Places1,
    Places2,
    Places3,
    Places4,
    Places5,
    Places6,
    Add2
};

// The texts each enum is shown as, indexed by its values.
template <typename E>
struct StateTexts;

template <>
struct StateTexts<LastAction> {
    static constexpr std::array<std::string_view, 12> texts = {
        "启动", "数字", "运算", "等于", "百分", "根号", "分母", "退位", "调G", "调M", "M加", "M减"};
};
template <>
struct StateTexts<SubAction> {
    static constexpr std::array<std::string_view, 11> texts = {
        "0", "百分", "数根", "等根", "数分", "运分", "等分", "M加分", "M减分", "数独", "等独"};
};
template <>
struct StateTexts<ConstantMark> {
    static constexpr std::array<std::string_view, 2> texts = {"0", "符号加等号"};
};
template <>
struct StateTexts<SymbolHint> {
    static constexpr std::array<std::string_view, 4> texts = {"0", "分子", "调G", "调M"};
};
template <>
struct StateTexts<MemoryMark> {
    static constexpr std::array<std::string_view, 3> texts = {"0", "加", "减"};
};
template <>
struct StateTexts<StepKind> {
    static constexpr std::array<std::string_view, 4> texts = {"空", "运", "等", "百"};
};
template <>
struct StateTexts<RoundingMode> {
    static constexpr std::array<std::string_view, 3> texts = {"1", "2", "3"};
};
template <>
struct StateTexts<DecimalSetting> {
    static constexpr std::array<std::string_view, 9> texts = {"1", "2", "3", "4", "5",
                                                              "6", "7", "8", "9"};
};

// A value added to an enum without its text fails here.
static_assert(StateTexts<LastAction>::texts.size() == 1 + int(LastAction::MemorySubtract));
static_assert(StateTexts<SubAction>::texts.size() == 1 + int(SubAction::RecalledAsResult));
static_assert(StateTexts<ConstantMark>::texts.size() == 1 + int(ConstantMark::Armed));
static_assert(StateTexts<SymbolHint>::texts.size() == 1 + int(SymbolHint::MemoryCleared));
static_assert(StateTexts<MemoryMark>::texts.size() == 1 + int(MemoryMark::Subtracting));
static_assert(StateTexts<StepKind>::texts.size() == 1 + int(StepKind::Percent));
static_assert(StateTexts<RoundingMode>::texts.size() == 1 + int(RoundingMode::Cut));
static_assert(StateTexts<DecimalSetting>::texts.size() == 1 + int(DecimalSetting::Add2));

template <typename E>
constexpr std::string_view stateText(E value) {
    return StateTexts<E>::texts[static_cast<std::size_t>(value)];
}

// Every value of an enum, in order: for loops over them.
template <typename E>
constexpr std::size_t stateValueCount() {
    return StateTexts<E>::texts.size();
}

template <typename E>
constexpr std::optional<E> stateFromText(std::string_view text) {
    for (std::size_t i = 0; i < stateValueCount<E>(); ++i) {
        if (StateTexts<E>::texts[i] == text) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace cenke
