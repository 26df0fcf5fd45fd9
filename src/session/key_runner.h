#pragma once

// The calculator without its windows and without its tape file: the engine state, the text
// of every label, and the one path every key takes through them. The session runs the
// user's keys on one; a correction runs a calculation's keys again on a copy.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/unit_converter.h"
#include "engine/calc_state.h"
#include "engine/key_button.h"
#include "engine/key_table.h"
#include "session/messages.h"
#include "tape/line_batch.h"
#include "tape/tape_line.h"
#include "tape/tape_model.h"

namespace cenke {

// Every text the calculator's windows show, as the session last set it.
struct Labels {
    std::string display;           // 显示标签: the number
    std::string symbol;            // 符号标签: the operation symbol
    std::string hint;              // 提示标签: memory and grand-total hints
    std::string roundingCaption;   // 舍入: 5/4, UP or CUT
    std::string decimalCaption;    // 位数: F, 0-6 or Add2
    std::string numeratorCaption;  // 子: the fraction key's numerator
    std::string conversionBefore;  // 换算前标签: the number to convert
    std::string conversionAfter;   // 换算后标签: the converted number
    std::string sourceUnitName;    // 换算前M: the unit of the number to convert
    std::string targetUnitName;    // 换算后M: the unit of the converted number

    bool operator==(const Labels&) const = default;
};

// One bit per field of Labels: which texts a key changed.
enum LabelBit : unsigned {
    kDisplayLabel = 1u << 0,
    kSymbolLabel = 1u << 1,
    kHintLabel = 1u << 2,
    kRoundingCaption = 1u << 3,
    kDecimalCaption = 1u << 4,
    kNumeratorCaption = 1u << 5,
    kConversionBefore = 1u << 6,
    kConversionAfter = 1u << 7,
    kSourceUnitName = 1u << 8,
    kTargetUnitName = 1u << 9,
};
using LabelSet = unsigned;

// The labels whose text differs between `a` and `b`.
LabelSet changedLabels(const Labels& a, const Labels& b);
// Every label's text, each on a line of its own.
std::string labelsText(const Labels& labels);

// Where the keys of a number the user typed stand among its calculation's keys: the digits
// and points, and the → and ＋/－ keys that edited it before a key took it.
struct KeyedSpan {
    std::size_t first = 0;
    std::size_t count = 0;
};

struct KeyRunner {
    CalcState state;
    Labels labels;
    DisplayMode mode = DisplayMode::Calculator;
    conversion::UnitConverter converter;

    // The next key is the first of a calculation: keys and keyed numbers count from it.
    void beginCalculation();

    // Runs one calculator key ("AC" and "CE" included) through the key-button sequence,
    // appends the tape lines it prints (untimed, keyed numbers numbered within the
    // calculation) to `lines`, and returns the labels whose text changed. A division by zero
    // is reported to `messages` before the key goes on.
    LabelSet press(std::string_view key, MessageSink& messages, tape::LineBatch& lines);
    // The same for a key already found in the key table.
    LabelSet press(const KeyInfo& key, MessageSink& messages, tape::LineBatch& lines);

    // The numbers keyed in the calculation so far that a key took, in tape order.
    const std::vector<KeyedSpan>& keyedSpans() const { return spans_; }

    // Shows `text` on a label; returns `bit` when the label's text changed. A text made for
    // the label is moved in; one kept elsewhere is copied into the label's own room.
    LabelSet setLabel(std::string Labels::*field, LabelBit bit, std::string&& text);
    LabelSet setLabel(std::string Labels::*field, LabelBit bit, std::string_view text);
    LabelSet showConverterLabels();

  private:
    void followTyping(KeyFamily family, std::string_view key, bool numberTaken);

    std::size_t keyCount_ = 0;  // keys of the calculation run so far
    bool typing_ = false;       // the entry holds a number typed by the keys since spanStart_
    std::size_t spanStart_ = 0;
    std::vector<KeyedSpan> spans_;
    // What the tape reads of the state before the key being pressed, and the whole state
    // before a clear key; members, so that their texts' room is used again.
    tape::StateBefore before_;
    CalcState wholeBefore_;
};

}  // namespace cenke
