#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_state.h"
#include "engine/key_button.h"
#include "engine/messages.h"
#include "shortcuts/settings_store.h"
#include "shortcuts/shortcut_slots.h"
#include "shortcuts/shortcut_table.h"
#include "tape/tape_model.h"
#include "conversion/unit_converter.h"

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

// The calculator as its user sees it, without any window: the engine state, the texts of
// every label and caption, the display mode and the sound switch. The desktop presses keys
// here and draws what changed; the key-replay tool prints it.
class Session {
  public:
    // `clock` stamps the tape's lines (tests pass a fixed one).
    explicit Session(tape::TapeModel::Clock clock = tape::localTimeStamp);

    const CalcState& state() const { return state_; }
    const Labels& labels() const { return labels_; }
    DisplayMode mode() const { return mode_; }

    bool soundOn() const { return soundOn_; }
    void setSoundOn(bool on) { soundOn_ = on; }

    // As a settings load does: shows the captions and sets the codes behind the ones it knows.
    // Returns the captions that changed.
    LabelSet setSelectorCaptions(std::string_view rounding, std::string_view decimals);

    // The shortcuts of the 32 keys: the texts the shortcut page shows and the settings save,
    // with the codes and masks the keyboard runs on. An edited text takes effect only when
    // the texts are applied (or at the next start), so the old combination works until then.
    const shortcuts::ShortcutTable& shortcuts() const { return shortcuts_; }
    void setShortcutText(int slot, std::string text);
    void applyShortcutTexts();
    void applyDefaultShortcuts();
    // The slots a key press runs, in the order to run them.
    std::vector<const shortcuts::ShortcutSlotInfo*> shortcutsFor(int keyCode, int modifiers) const;

    // The settings a start-up load found (or the defaults): sound switch, selector captions
    // with the codes behind them, and the shortcuts. Returns the labels that changed.
    LabelSet applySettings(const shortcuts::LoadedSettings& loaded);
    // What a save writes: the settings as the windows show them now.
    shortcuts::SettingsSnapshot settingsSnapshot() const;

    // The sound a key press plays now: none when sounds are off or the text is no key.
    std::optional<KeySound> soundFor(std::string_view key) const;

    // Runs one calculator key ("AC" and "CE" included) through the key-button sequence and
    // returns the labels whose text changed. A division by zero is reported to `messages`
    // before the key goes on. A text that is no key changes nothing.
    LabelSet press(std::string_view key, MessageSink& messages);

    // Opens the unit converter's display mode: the first time only, the calculation is
    // cleared and the keys' results go to the "before" row from then on.
    LabelSet enterConverter();

    // The paper tape: every number that entered a calculation and every result, as a
    // printing calculator prints them. Its listener sees each line as it is printed.
    tape::TapeModel& tape() { return tape_; }
    const tape::TapeModel& tape() const { return tape_; }

    // The converter page: its category and unit buttons (captions, marks, pressed states).
    const conversion::UnitConverter& converter() const { return converter_; }
    // A click on a category button of the converter page.
    void selectCategory(std::string_view caption, int tag);
    // A click on a unit button: marks the source, then the target. Clears the calculation
    // as AC does. Returns the labels that changed; nothing for a blank button.
    LabelSet pickUnit(int firstTag, int lastTag, int clickedTag);

  private:
    LabelSet setLabel(std::string Labels::*field, LabelBit bit, std::string text);
    LabelSet showConverterLabels();

    CalcState state_;
    Labels labels_;
    DisplayMode mode_ = DisplayMode::Calculator;
    conversion::UnitConverter converter_;
    tape::TapeModel tape_;
    bool soundOn_ = false;
    shortcuts::ShortcutTable shortcuts_;
};

}  // namespace cenke
