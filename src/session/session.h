#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cstdint>
#include <unordered_map>

#include "conversion/unit_converter.h"
#include "engine/calc_state.h"
#include "engine/key_button.h"
#include "session/correction.h"
#include "session/key_runner.h"
#include "session/messages.h"
#include "settings/settings_store.h"
#include "shortcuts/shortcut_slots.h"
#include "shortcuts/shortcut_table.h"
#include "tape/tape_model.h"

namespace cenke {

// The calculator as its user sees it, without any window: the engine state, the texts of
// every label and caption, the display mode and the sound switch. The desktop presses keys
// here and draws what changed; the key-replay tool prints it.
class Session {
  public:
    // `clock` stamps the tape's lines (tests pass a fixed one); the tape keeps the newest
    // `linesHeld` lines in memory.
    explicit Session(tape::TapeModel::Clock clock = tape::stampLocalTime,
                     std::size_t linesHeld = tape::kLinesHeld);
    // It points into itself (the calculation in progress, what the tape calls back): a copy
    // would go on changing the original's.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const CalcState& state() const { return runner_.state; }
    const Labels& labels() const { return runner_.labels; }
    DisplayMode mode() const { return runner_.mode; }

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
    LabelSet applySettings(const settings::LoadedSettings& loaded);
    // The same in two steps: what the windows show (sound switch and selector captions), and
    // the shortcuts, which nothing on screen shows.
    LabelSet applyShownSettings(const settings::ShownSettings& shown);
    void applyShortcuts(shortcuts::ShortcutTable table);
    // What a save writes: the settings as the windows show them now.
    settings::SettingsSnapshot settingsSnapshot() const;

    // The sound a key press plays now: none when sounds are off or the text is no key.
    std::optional<KeySound> soundFor(std::string_view key) const;

    // Runs one calculator key ("AC" and "CE" included) through the key-button sequence and
    // returns the labels whose text changed. A division by zero is reported to `messages`
    // before the key goes on. A text that is no key changes nothing.
    LabelSet press(std::string_view key, MessageSink& messages);

    // Opens the unit converter's display mode: the calculation, memory and grand total are
    // cleared and the keys' results go to the "before" row until the converter is left. An
    // open converter stays as it is. The rows start again from the marked units.
    LabelSet enterConverter();
    // Gives the display back to the calculator: it shows the engine's number, and the hint
    // the memory and grand total it holds. A closed converter stays as it is.
    LabelSet leaveConverter();

    // The paper tape: every number that entered a calculation and every result, as a
    // printing calculator prints them. Its listener sees each line as it is printed.
    tape::TapeModel& tape() { return tape_; }
    const tape::TapeModel& tape() const { return tape_; }
    // Lines read from the tape file at start, placed before the lines printed since; the
    // calculations they hold the keys of can be corrected.
    void restoreTape(std::vector<tape::TapeLine> lines);
    // Forgets every line (the user cleared the tape); the next line is headed afresh, and
    // the calculation in progress writes its start and keys again.
    void clearTape();
    // Whether a dated line heads the tape of a run and of a cleared tape (on by default).
    void setRunHeadings(bool on) {
        headerDue_ = on;
        runHeadings_ = on;
    }

    // How many calculations the session keeps for correcting: the one in progress and those
    // with a line among the tape's lines in memory.
    std::size_t calculationsKept() const { return calculations_.size(); }
    // The id of the calculation in progress (TapeLine::calculation), 0 before its first key.
    std::uint64_t calculationInProgress() const { return current_ ? current_->id : 0; }
    // Why the number on `line` cannot be corrected, or the empty text when it can.
    std::string correctionRefusal(const tape::TapeLine& line) const;
    struct Correction {
        bool applied = false;
        std::string notice;  // why not, when not applied
        LabelSet changed = 0;
    };
    // Changes the keyed number on `line` to `number` (as a paste reads it) and works its
    // calculation again: the tape prints the correction block; when the calculation is the
    // one in progress, the calculator then stands where the corrected keys lead.
    Correction correct(const tape::TapeLine& line, std::string_view number);

    // The converter page: its category and unit buttons (captions, marks, pressed states).
    const conversion::UnitConverter& converter() const { return runner_.converter; }
    // A click on a category button of the converter page.
    void selectCategory(std::string_view caption, int tag);
    // A click on a unit button: marks the source, then the target. Clears the calculation
    // as AC does. Returns the labels that changed; nothing for a blank button.
    LabelSet pickUnit(int firstTag, int lastTag, int clickedTag);

  private:
    Calculation& currentCalculation();
    void endCalculation();
    // Prints `lines` (leaving the batch empty) as lines of `calculation`.
    void printLines(Calculation& calculation, tape::LineBatch& lines);
    // A line the tape let go: a finished calculation none of whose lines it holds any more can
    // no longer be corrected, and is forgotten.
    void forgetLine(const tape::TapeLine& line);
    // Counts each calculation's lines among those the tape holds, and forgets the finished
    // calculations without any.
    void recountLinesHeld();

    KeyRunner runner_;
    tape::TapeModel::Clock clock_;
    tape::TapeModel tape_;
    // Every calculation whose lines the tape holds, by id; ids are unique across runs.
    std::unordered_map<std::uint64_t, Calculation> calculations_;
    Calculation* current_ = nullptr;  // the calculation in progress; none: the next key begins one
    // The calculation of the line the tape let go last; none once any calculation is erased.
    Calculation* lastForgotten_ = nullptr;
    KeyRunner currentStart_;  // where it started, exactly
    std::uint64_t nextId_;
    bool runHeadings_ = true;
    bool headerDue_ = true;     // the next line is the first of a run or of a cleared tape
    tape::LineBatch keyLines_;  // the lines of the key being pressed
    // Handed to the tape with each key's lines: made once, not for every key that prints.
    tape::TapeModel::Listener forgetDropped_ = [this](const tape::TapeLine& line) {
        forgetLine(line);
    };
    bool soundOn_ = false;
    shortcuts::ShortcutTable shortcuts_;
};

}  // namespace cenke
