#include "session/key_runner.h"

#include "engine/key_table.h"
#include "tape/tape_model.h"

namespace cenke {

namespace {

// Shows the message for each error the engine reports and keeps its text for the tape.
class ErrorMessages final : public ErrorSink {
  public:
    explicit ErrorMessages(MessageSink& next) : next_(next) {}
    void report(EngineError error) override {
        const EngineMessage message = messageFor(error);
        texts.push_back(message.text);
        next_.showMessage(message);
    }
    std::vector<std::string> texts;

  private:
    MessageSink& next_;
};

bool editsEntry(KeyFamily family) {
    return family == KeyFamily::Number || family == KeyFamily::Sign ||
           family == KeyFamily::Backspace;
}

// What the entry holds after `key` began a number on an empty one: then the number's keys
// start at that key (after → on a result, say, they go on with the result's digits).
std::string_view freshEntryFor(std::string_view key) {
    return key == "0" || key == "00" || key == "." ? std::string_view("0.") : key;
}

const struct {
    std::string Labels::*field;
    LabelBit bit;
} kLabelFields[] = {
    {&Labels::display, kDisplayLabel},
    {&Labels::symbol, kSymbolLabel},
    {&Labels::hint, kHintLabel},
    {&Labels::roundingCaption, kRoundingCaption},
    {&Labels::decimalCaption, kDecimalCaption},
    {&Labels::numeratorCaption, kNumeratorCaption},
    {&Labels::conversionBefore, kConversionBefore},
    {&Labels::conversionAfter, kConversionAfter},
    {&Labels::sourceUnitName, kSourceUnitName},
    {&Labels::targetUnitName, kTargetUnitName},
};

}  // namespace

LabelSet changedLabels(const Labels& a, const Labels& b) {
    LabelSet changed = 0;
    for (const auto& f : kLabelFields) {
        if (a.*f.field != b.*f.field) changed |= f.bit;
    }
    return changed;
}

std::string labelsText(const Labels& labels) {
    std::string text;
    for (const auto& f : kLabelFields) {
        text += labels.*f.field;
        text += '\n';
    }
    return text;
}

void KeyRunner::beginCalculation() {
    keyCount_ = 0;
    typing_ = false;
    spans_.clear();
}

LabelSet KeyRunner::setLabel(std::string Labels::*field, LabelBit bit, std::string&& text) {
    std::string& current = labels.*field;
    if (current == text) return 0;
    current = std::move(text);
    return bit;
}

LabelSet KeyRunner::setLabel(std::string Labels::*field, LabelBit bit, std::string_view text) {
    std::string& current = labels.*field;
    if (current == text) return 0;
    current.assign(text);
    return bit;
}

LabelSet KeyRunner::showConverterLabels() {
    const conversion::ConversionLabels& c = converter.labels();
    return setLabel(&Labels::conversionBefore, kConversionBefore, c.before) |
           setLabel(&Labels::conversionAfter, kConversionAfter, c.after) |
           setLabel(&Labels::sourceUnitName, kSourceUnitName, c.sourceName) |
           setLabel(&Labels::targetUnitName, kTargetUnitName, c.targetName);
}

LabelSet KeyRunner::press(std::string_view key, MessageSink& messages, tape::LineBatch& lines) {
    const KeyInfo* info = findKey(key);
    if (info == nullptr) return 0;  // not a calculator key
    return press(*info, messages, lines);
}

LabelSet KeyRunner::press(const KeyInfo& info, MessageSink& messages, tape::LineBatch& lines) {
    const std::string_view key = info.text;
    const bool typedNumber = typing_ && !editsEntry(info.family);
    // Digits, the point, ＋/－ and → never print: their presses need no state to compare with.
    const bool mayPrint = tape::mayPrintLines(info.family);
    // Of the whole state, only a clear key's line asks whether the key changed it.
    const bool clears = info.family == KeyFamily::AllClear || info.family == KeyFamily::ClearEntry;
    if (mayPrint) before_.capture(state, info.family);
    if (clears) wholeBefore_ = state;
    ErrorMessages errors(messages);
    KeyButtonResult r = runKeyButton(state, info, mode, errors);

    if (mayPrint) {
        const bool changedState = !clears || wholeBefore_ != state;
        const tape::KeyEvent event{info,   before_,     state,       errors.texts,
                                   r.text, typedNumber, changedState};
        const std::size_t first = lines.size();
        tape::appendLinesForKey(event, {}, lines);
        for (std::size_t i = first; i < lines.size(); ++i) {
            if (lines[i].keyedNumber > 0) {
                spans_.push_back({spanStart_, keyCount_ - spanStart_});
                lines[i].keyedNumber = static_cast<int>(spans_.size());
            }
        }
    }
    followTyping(info.family, key, typedNumber);
    ++keyCount_;

    LabelSet changed = 0;
    if (r.target == TextTarget::Display) {
        changed |= setLabel(&Labels::display, kDisplayLabel, std::move(r.text));
    } else {
        // The "after" row follows every key, so it never shows the value of an older entry.
        converter.showKeyResult(r);
        changed |= showConverterLabels();
    }
    if (r.symbol) changed |= setLabel(&Labels::symbol, kSymbolLabel, *r.symbol);
    if (r.hint) changed |= setLabel(&Labels::hint, kHintLabel, *r.hint);
    if (r.conversionAfter)
        changed |= setLabel(&Labels::conversionAfter, kConversionAfter, *r.conversionAfter);
    if (r.roundingCaption)
        changed |= setLabel(&Labels::roundingCaption, kRoundingCaption, *r.roundingCaption);
    if (r.decimalCaption)
        changed |= setLabel(&Labels::decimalCaption, kDecimalCaption, *r.decimalCaption);
    if (r.numeratorCaption)
        changed |= setLabel(&Labels::numeratorCaption, kNumeratorCaption, *r.numeratorCaption);
    return changed;
}

void KeyRunner::followTyping(KeyFamily family, std::string_view key, bool numberTaken) {
    if (numberTaken || !editsEntry(family)) {
        typing_ = false;
    } else if (family == KeyFamily::Number && !typing_ && state.entry == freshEntryFor(key)) {
        typing_ = true;
        spanStart_ = keyCount_;
    }
    // → and ＋/－ go on with the number being typed; on a result they begin none.
}

}  // namespace cenke
