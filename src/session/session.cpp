#include "session/session.h"

#include "engine/engine.h"
#include "engine/rounding.h"
#include "shortcuts/shortcut_dispatch.h"

namespace cenke {

namespace {

// Passes the engine's messages on to the caller and keeps them for the tape.
class TeeMessages final : public MessageSink {
  public:
    explicit TeeMessages(MessageSink& next) : next_(next) {}
    void showMessage(const EngineMessage& message) override {
        kept.push_back(message);
        next_.showMessage(message);
    }
    std::vector<EngineMessage> kept;

  private:
    MessageSink& next_;
};

}  // namespace

Session::Session(tape::TapeModel::Clock clock) : tape_(std::move(clock)) {
    labels_.display = resetEngine(state_);
    labels_.roundingCaption = roundingCaption(state_.roundingMode);
    labels_.decimalCaption = decimalCaption(state_.decimalSetting);
    labels_.numeratorCaption = numeratorCaption(state_);
}

LabelSet Session::setSelectorCaptions(std::string_view rounding, std::string_view decimals) {
    // A caption the calculator does not know is shown as it stands and changes no code.
    if (const std::string code = roundingCodeForCaption(rounding); !code.empty())
        state_.roundingMode = code;
    if (const std::string code = decimalCodeForCaption(decimals); !code.empty())
        state_.decimalSetting = code;
    return setLabel(&Labels::roundingCaption, kRoundingCaption, std::string(rounding)) |
           setLabel(&Labels::decimalCaption, kDecimalCaption, std::string(decimals));
}

void Session::setShortcutText(int slot, std::string text) {
    if (slot < 1 || slot > shortcuts::kSlotCount) return;
    shortcuts_.texts[static_cast<std::size_t>(slot - 1)] = std::move(text);
}

void Session::applyShortcutTexts() {
    shortcuts::parseShortcutTexts(shortcuts_, 1, shortcuts::kSlotCount);
}

void Session::applyDefaultShortcuts() {
    shortcuts::applyDefaultShortcuts(shortcuts_);
}

std::vector<const shortcuts::ShortcutSlotInfo*> Session::shortcutsFor(int keyCode,
                                                                      int modifiers) const {
    return shortcuts::dispatchShortcut(shortcuts_, keyCode, modifiers);
}

LabelSet Session::applySettings(const shortcuts::LoadedSettings& loaded) {
    soundOn_ = loaded.soundOn;
    shortcuts_ = loaded.shortcuts;
    return setSelectorCaptions(loaded.roundingCaption, loaded.decimalCaption);
}

shortcuts::SettingsSnapshot Session::settingsSnapshot() const {
    shortcuts::SettingsSnapshot snapshot;
    snapshot.soundOn = soundOn_;
    snapshot.roundingCaption = labels_.roundingCaption;
    snapshot.decimalCaption = labels_.decimalCaption;
    snapshot.shortcutTexts = shortcuts_.texts;
    return snapshot;
}

std::optional<KeySound> Session::soundFor(std::string_view key) const {
    if (!soundOn_ || !isButtonKey(key)) return std::nullopt;
    return soundForKey(key);
}

LabelSet Session::setLabel(std::string Labels::*field, LabelBit bit, std::string text) {
    std::string& current = labels_.*field;
    if (current == text) return 0;
    current = std::move(text);
    return bit;
}

LabelSet Session::press(std::string_view key, MessageSink& messages) {
    if (!isButtonKey(key)) return 0;
    const CalcState before = state_;
    TeeMessages tee(messages);
    KeyButtonResult r = runKeyButton(state_, key, mode_, tee);
    tape_.feed({key, before, state_, tee.kept, r.text});
    LabelSet changed = 0;
    if (r.target == TextTarget::Display) {
        changed |= setLabel(&Labels::display, kDisplayLabel, std::move(r.text));
    } else {
        // The "after" row follows every key, so it never shows the value of an older entry.
        converter_.showKeyResult(r);
        changed |= showConverterLabels();
    }
    if (r.symbol) changed |= setLabel(&Labels::symbol, kSymbolLabel, std::move(*r.symbol));
    if (r.hint) changed |= setLabel(&Labels::hint, kHintLabel, std::move(*r.hint));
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

LabelSet Session::showConverterLabels() {
    const conversion::ConversionLabels& c = converter_.labels();
    return setLabel(&Labels::conversionBefore, kConversionBefore, c.before) |
           setLabel(&Labels::conversionAfter, kConversionAfter, c.after) |
           setLabel(&Labels::sourceUnitName, kSourceUnitName, c.sourceName) |
           setLabel(&Labels::targetUnitName, kTargetUnitName, c.targetName);
}

void Session::selectCategory(std::string_view caption, int tag) {
    converter_.selectCategory(caption, tag);
}

LabelSet Session::pickUnit(int firstTag, int lastTag, int clickedTag) {
    if (!converter_.pickUnit(firstTag, lastTag, clickedTag, state_)) return 0;
    return showConverterLabels();
}

LabelSet Session::enterConverter() {
    if (mode_ == DisplayMode::Converter) return 0;
    mode_ = DisplayMode::Converter;
    LabelSet changed = setLabel(&Labels::display, kDisplayLabel, allClear(state_));
    changed |= setLabel(&Labels::symbol, kSymbolLabel, symbolText(state_));
    changed |= setLabel(&Labels::hint, kHintLabel, hintText(state_));
    return changed;
}

}  // namespace cenke
