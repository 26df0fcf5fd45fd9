#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/key_button.h"
#include "conversion/unit_tables.h"

namespace cenke::conversion {

struct UnitButton {
    std::string caption;
    bool pressed = false;
};

// Texts of the four labels of the two-row display.
struct ConversionLabels {
    std::string before;      // `换算前标签`: the value to convert
    std::string after;       // `换算后标签`: the converted value
    std::string sourceName;  // `换算前M`
    std::string targetName;  // `换算后M`
};

// The converter page and its two display rows, without any window: the desktop draws the
// captions, pressed states and label texts that this model holds.
class UnitConverter {
  public:
    // Click on a category button. A caption that is no category (the blank buttons) and the
    // category already shown change nothing; returns whether anything changed.
    bool selectCategory(std::string_view caption, int tag);

    // Click on the unit button `clickedTag`, scanning the buttons firstTag..lastTag. Marks the
    // source, then the target, then starts again; clicking the source while a target is
    // awaited cancels it. Clears `engine` as AC does (the "before" row restarts at "1").
    // A button with an empty caption, or outside the scan, does nothing and returns false;
    // otherwise the caller redraws the display.
    bool pickUnit(int firstTag, int lastTag, int clickedTag, CalcState& engine);

    // The "after" row from the "before" row and the two marked units.
    void refreshConversion();

    // The two rows as a fresh unit choice shows them, the marks kept: the "before" row "1"
    // when a source is marked (else empty), the "after" row converted from it. For a
    // converter opened again after the calculator had the display.
    void showMarkedPair();

    // A key result of the keypad in conversion mode: shows it in the "before" row and
    // converts it again, so the "after" row never shows the value of an older entry.
    // Returns false (and changes nothing) for a result that is not meant for the "before" row.
    bool showKeyResult(const KeyButtonResult& result);

    const std::string& currentCategory() const { return currentCategory_; }
    const std::string& sourceUnit() const { return sourceUnit_; }  // caption with its marks
    const std::string& targetUnit() const { return targetUnit_; }
    bool awaitingTarget() const { return awaitingTarget_; }
    const ConversionLabels& labels() const { return labels_; }

    // Unit buttons by tag, kFirstUnitTag..kLastUnitTag; category pressed states by tag,
    // kFirstCategoryTag..kLastCategoryTag. Other tags throw std::out_of_range.
    const UnitButton& unitButton(int tag) const;
    bool categoryPressed(int tag) const;

  private:
    UnitButton& button(int tag) { return units_.at(static_cast<std::size_t>(tag - kFirstUnitTag)); }
    void highlightCategory(int chosenTag);
    void fillUnitButtons(const UnitCategory& category);
    void markSource(int firstTag, int lastTag, int clickedTag);
    void markTarget(int firstTag, int lastTag, int clickedTag);
    void showMarkedUnits(int firstTag, int lastTag);
    void showMarkedPair(int firstTag, int lastTag);

    std::string currentCategory_;
    std::array<UnitButton, kUnitSlots> units_{};
    std::array<bool, kCategorySlots> categoriesPressed_{};
    std::string sourceUnit_;
    std::string targetUnit_;
    bool awaitingTarget_ = false;
    ConversionLabels labels_;
};

}  // namespace cenke::conversion
