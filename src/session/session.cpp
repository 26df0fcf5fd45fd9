#include "session/session.h"

#include <chrono>

#include "engine/engine.h"
#include "engine/rounding.h"
#include "shortcuts/shortcut_dispatch.h"
#include "tape/clipboard_number.h"

namespace cenke {

namespace {

// "2026-12-13T21:15:03+08:00" as the heading line shows it: "2026-12-13 21:15:03".
std::string headingTime(const std::string& stamp) {
    std::string text = stamp.substr(0, 19);
    if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
    return text;
}

}  // namespace

Session::Session(tape::TapeModel::Clock clock, std::size_t linesHeld)
    : clock_(clock),
      tape_(std::move(clock), linesHeld),
      // Ids stay unique across runs without reading the file first: each run counts from
      // its own start microsecond.
      nextId_(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count()) *
                  1000u +
              1) {
    runner_.labels.display = resetEngine(runner_.state);
    runner_.labels.roundingCaption = roundingCaption(runner_.state.roundingMode);
    runner_.labels.decimalCaption = decimalCaption(runner_.state.decimalSetting);
    runner_.labels.numeratorCaption = numeratorCaption(runner_.state);
}

LabelSet Session::setSelectorCaptions(std::string_view rounding, std::string_view decimals) {
    // A caption the calculator does not know is shown as it stands and changes no code.
    CalcState& state = runner_.state;
    if (const auto mode = roundingModeForCaption(rounding)) state.roundingMode = *mode;
    if (const auto setting = decimalSettingForCaption(decimals)) state.decimalSetting = *setting;
    endCalculation();  // the next key starts from the new selectors
    return runner_.setLabel(&Labels::roundingCaption, kRoundingCaption, std::string(rounding)) |
           runner_.setLabel(&Labels::decimalCaption, kDecimalCaption, std::string(decimals));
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

LabelSet Session::applySettings(const settings::LoadedSettings& loaded) {
    applyShortcuts(loaded.shortcuts);
    return applyShownSettings(loaded);
}

LabelSet Session::applyShownSettings(const settings::ShownSettings& shown) {
    soundOn_ = shown.soundOn;
    return setSelectorCaptions(shown.roundingCaption, shown.decimalCaption);
}

void Session::applyShortcuts(shortcuts::ShortcutTable table) {
    shortcuts_ = std::move(table);
}

settings::SettingsSnapshot Session::settingsSnapshot() const {
    settings::SettingsSnapshot snapshot;
    snapshot.soundOn = soundOn_;
    snapshot.roundingCaption = labels().roundingCaption;
    snapshot.decimalCaption = labels().decimalCaption;
    snapshot.shortcutTexts = shortcuts_.texts;
    return snapshot;
}

std::optional<KeySound> Session::soundFor(std::string_view key) const {
    if (!soundOn_ || !isButtonKey(key)) return std::nullopt;
    return soundForKey(key);
}

Calculation& Session::currentCalculation() {
    if (current_ == nullptr) {
        while (calculations_.count(nextId_) != 0) ++nextId_;
        const std::uint64_t id = nextId_++;
        runner_.beginCalculation();
        currentStart_ = runner_;
        // The map keeps its elements in place as it grows: the pointer stays good until the
        // calculation is erased, which clearing the tape never does to this one.
        current_ = &calculations_[id];
        current_->id = id;
        current_->start = startOf(runner_.state, runner_.mode);
    }
    return *current_;
}

void Session::endCalculation() {
    if (current_ == nullptr) return;
    if (current_->linesHeld == 0) {
        // It printed nothing the tape still holds: there is no line to correct it from.
        lastForgotten_ = nullptr;
        calculations_.erase(current_->id);
    }
    current_ = nullptr;
}

void Session::forgetLine(const tape::TapeLine& line) {
    if (line.calculation == 0) return;  // a heading, of no calculation
    // The tape lets its lines go oldest first, and a calculation's lines lie together: the line
    // before was most often of the same one.
    Calculation* calculation = lastForgotten_;
    if (calculation == nullptr || calculation->id != line.calculation) {
        const auto found = calculations_.find(line.calculation);
        if (found == calculations_.end()) return;
        calculation = &found->second;
    }
    lastForgotten_ = calculation;
    if (calculation->linesHeld > 0) --calculation->linesHeld;
    if (calculation->linesHeld == 0 && calculation != current_) {
        lastForgotten_ = nullptr;
        calculations_.erase(calculation->id);
    }
}

void Session::recountLinesHeld() {
    for (auto& [id, calculation] : calculations_) calculation.linesHeld = 0;
    for (const tape::TapeLine& line : tape_.lines()) {
        if (const auto found = calculations_.find(line.calculation); found != calculations_.end())
            ++found->second.linesHeld;
    }
    lastForgotten_ = nullptr;
    std::erase_if(calculations_, [this](const auto& entry) {
        return entry.second.linesHeld == 0 && &entry.second != current_;
    });
}

void Session::printLines(Calculation& calculation, tape::LineBatch& lines) {
    if (lines.empty()) return;
    for (tape::TapeLine& line : lines) line.calculation = calculation.id;
    // Counted before they are printed: a line the tape lets go for them may be the
    // calculation's own.
    calculation.linesHeld += lines.size();
    tape::TapeLine& first = lines.front();
    if (!calculation.startPrinted && calculation.start) {
        first.start = encodeStart(*calculation.start);
        calculation.startPrinted = true;
    }
    if (first.keys.empty()) {
        joinKeysInto(first.keys, calculation.keys, calculation.keysPrinted);
        calculation.keysPrinted = calculation.keys.size();
    }
    if (headerDue_) {
        headerDue_ = false;
        tape::TapeLine& header = lines.addFront();
        header.marker = std::string(tape::kRunMarker);
        header.key = header.marker;
        std::string stamp;
        if (clock_) clock_(stamp);
        header.printed = tape::printLine({}, headingTime(stamp), tape::kRunMarker);
    }
    tape_.printFrom(lines, forgetDropped_);
}

LabelSet Session::press(std::string_view key, MessageSink& messages) {
    const KeyInfo* info = findKey(key);
    if (info == nullptr) return 0;  // not a calculator key
    Calculation& calculation = currentCalculation();
    // Filled and emptied by every key: its room is kept from one key to the next.
    tape::LineBatch& lines = keyLines_;
    const LabelSet changed = runner_.press(*info, messages, lines);
    calculation.keys.push_back(info);
    // What the keys printed is on the tape already; a correction runs the old keys again to
    // compare with rather than keep a second copy of every line.
    calculation.lastRun.reset();
    printLines(calculation, lines);
    if (info->family == KeyFamily::AllClear) endCalculation();
    return changed;
}

void Session::restoreTape(std::vector<tape::TapeLine> lines) {
    for (const tape::TapeLine& line : lines) {
        if (line.calculation == 0 || line.calculation == calculationInProgress()) continue;
        Calculation& c = calculations_[line.calculation];
        c.id = line.calculation;
        if (!line.start.empty()) {
            c.start = decodeStart(line.start);
            c.keys.clear();
        }
        appendKeys(c.keys, splitKeys(line.keys));
        c.keysPrinted = c.keys.size();
        c.startPrinted = true;
    }
    tape_.restore(std::move(lines));
    recountLinesHeld();
}

void Session::clearTape() {
    tape_.clear();
    headerDue_ = runHeadings_;
    lastForgotten_ = nullptr;
    for (auto it = calculations_.begin(); it != calculations_.end();) {
        if (&it->second == current_) {
            it->second.keysPrinted = 0;
            it->second.startPrinted = false;
            it->second.linesHeld = 0;
            ++it;
        } else {
            it = calculations_.erase(it);
        }
    }
}

std::string Session::correctionRefusal(const tape::TapeLine& line) const {
    if (std::string refusal = refusalForLine(line); !refusal.empty()) return refusal;
    const auto found = calculations_.find(line.calculation);
    if (found == calculations_.end() || !found->second.start)
        return std::string(kUnknownCalculationNotice);
    return {};
}

Session::Correction Session::correct(const tape::TapeLine& line, std::string_view number) {
    Correction out;
    out.notice = correctionRefusal(line);
    if (!out.notice.empty()) return out;
    const tape::PasteResult paste = tape::parsePaste(number);
    if (!paste.error.empty()) {
        out.notice = paste.error;
        return out;
    }
    Calculation& calculation = calculations_.at(line.calculation);
    const bool inProgress = &calculation == current_;
    Recalculation again =
        recalculate(calculation, inProgress ? currentStart_ : runnerAt(*calculation.start),
                    line.keyedNumber, paste.keys);
    if (!again.notice.empty()) {
        out.notice = std::move(again.notice);
        return out;
    }
    calculation.keys = std::move(again.keys);
    calculation.lastRun = std::move(again.run);
    calculation.keysPrinted = calculation.keys.size();
    calculation.startPrinted = true;
    if (inProgress) {
        out.changed = changedLabels(runner_.labels, again.runner.labels);
        runner_ = std::move(again.runner);
    }
    printLines(calculation, again.block);
    out.applied = true;
    return out;
}

void Session::selectCategory(std::string_view caption, int tag) {
    runner_.converter.selectCategory(caption, tag);
}

LabelSet Session::pickUnit(int firstTag, int lastTag, int clickedTag) {
    if (!runner_.converter.pickUnit(firstTag, lastTag, clickedTag, runner_.state)) return 0;
    endCalculation();  // the calculation was cleared as AC does
    return runner_.showConverterLabels();
}

LabelSet Session::enterConverter() {
    if (runner_.mode == DisplayMode::Converter) return 0;
    runner_.mode = DisplayMode::Converter;
    endCalculation();
    LabelSet changed = runner_.setLabel(&Labels::display, kDisplayLabel, allClear(runner_.state));
    changed |= runner_.setLabel(&Labels::symbol, kSymbolLabel, symbolText(runner_.state));
    changed |= runner_.setLabel(&Labels::hint, kHintLabel, hintText(runner_.state));
    // The engine was cleared: a number typed before the converter was left is gone.
    runner_.converter.showMarkedPair();
    return changed | runner_.showConverterLabels();
}

LabelSet Session::leaveConverter() {
    if (runner_.mode == DisplayMode::Calculator) return 0;
    runner_.mode = DisplayMode::Calculator;
    endCalculation();  // the keys that follow go to the calculator again
    // The hint was last written by keys whose line was out of view; it is made afresh from
    // the registers, so it never reads a bare " G=".
    return runner_.setLabel(&Labels::display, kDisplayLabel, runner_.state.displayText) |
           runner_.setLabel(&Labels::hint, kHintLabel, heldTotalsText(runner_.state));
}

}  // namespace cenke
