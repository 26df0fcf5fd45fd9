/*
 * Keeps the state of a converter page whose button captions themselves carry the choice of units.
 * A unit click marks a source or, while awaitingTarget_ is set, a target; the marks are then read
 * back from the captions into the two units and the labels, and the "after" row is computed from
 * the "before" row. Key results take a shorter path: they replace the "before" text and convert it
 * with the units already read.
 */
#include "conversion/unit_converter.h"

#include <algorithm>

#include "conversion/convert_units.h"
#include "engine/engine.h"
#include "engine/number_text.h"
#include "conversion/unit_marks.h"

namespace cenke::conversion {

bool UnitConverter::selectCategory(std::string_view caption, int tag) {
    if (currentCategory_ == caption) return false;
    const UnitCategory* category = findCategory(caption);
    if (category == nullptr) return false;
    highlightCategory(tag);
    fillUnitButtons(*category);
    currentCategory_ = caption;
    sourceUnit_.clear();
    targetUnit_.clear();
    return true;
}

void UnitConverter::highlightCategory(int chosenTag) {
    for (int tag = kFirstCategoryTag; tag <= kLastCategoryTag; ++tag) {
        categoriesPressed_[static_cast<std::size_t>(tag - kFirstCategoryTag)] = tag == chosenTag;
    }
}

// The old category's marks and highlights go with its captions: a highlighted button of the
// new list would claim a choice that was never made there.
void UnitConverter::fillUnitButtons(const UnitCategory& category) {
    // Slots beyond the category's last unit get an empty caption, which pickUnit() refuses as a
    // click.
    for (int slot = 1; slot <= kUnitSlots; ++slot) {
        units_[static_cast<std::size_t>(slot - 1)] = {std::string(category.unitCaption(slot)),
                                                      false};
    }
}

bool UnitConverter::pickUnit(int firstTag, int lastTag, int clickedTag, CalcState& engine) {
    // The scan is cut to the tags that have a button, since button() throws for others.
    firstTag = std::max(firstTag, kFirstUnitTag);
    lastTag = std::min(lastTag, kLastUnitTag);
    if (clickedTag < firstTag || clickedTag > lastTag) return false;
    if (button(clickedTag).caption.empty()) return false;

    if (!awaitingTarget_) {
        markSource(firstTag, lastTag, clickedTag);
    } else {
        markTarget(firstTag, lastTag, clickedTag);
    }

    // A new pair of units starts a new conversion: the old entry, memory and grand total go.
    allClear(engine);
    // Runs after the marking, because it rebuilds the units and labels from the captions as they
    // now stand.
    showMarkedPair(firstTag, lastTag);
    return true;
}

void UnitConverter::showMarkedPair() {
    showMarkedPair(kFirstUnitTag, kLastUnitTag);
}

void UnitConverter::showMarkedPair(int firstTag, int lastTag) {
    // showMarkedUnits() sets just what it finds marked, so what an earlier pair left must be
    // cleared first.
    sourceUnit_.clear();
    targetUnit_.clear();
    labels_ = {};
    showMarkedUnits(firstTag, lastTag);
    refreshConversion();
    // With a source but no target the value comes back unchanged; the rows are then equal, and
    // both show the source's name.
    if (labels_.after == labels_.before) labels_.targetName = labels_.sourceName;
}

void UnitConverter::markSource(int firstTag, int lastTag, int clickedTag) {
    for (int tag = firstTag; tag <= lastTag; ++tag) {
        UnitButton& b = button(tag);
        b.pressed = false;
        // Both marks go, since the last pair may still be marked: "★  米(m)  ★" becomes "米(m)"
        // again.
        b.caption = withoutMark(withoutMark(b.caption, kSourceMark), kTargetMark);
    }
    UnitButton& clicked = button(clickedTag);
    clicked.pressed = true;
    clicked.caption = sourceCaption(clicked.caption);
    awaitingTarget_ = true;
}

// The source keeps its star and its pressed state; clicking it again cancels it.
void UnitConverter::markTarget(int firstTag, int lastTag, int clickedTag) {
    for (int tag = firstTag; tag <= lastTag; ++tag) {
        UnitButton& b = button(tag);
        if (!hasSourceMark(b.caption)) b.pressed = false;
        b.caption = withoutMark(b.caption, kTargetMark);
    }
    UnitButton& clicked = button(clickedTag);
    awaitingTarget_ = false;
    // The loop above took off target marks only, so a star found here means that the source itself
    // was clicked again.
    if (!hasSourceMark(clicked.caption)) {
        clicked.pressed = true;
        clicked.caption = targetCaption(clicked.caption);
    } else {
        clicked.pressed = false;
        clicked.caption = withoutMark(clicked.caption, kSourceMark);
    }
}

void UnitConverter::showMarkedUnits(int firstTag, int lastTag) {
    for (int tag = firstTag; tag <= lastTag; ++tag) {
        const std::string& caption = button(tag).caption;
        if (startsWithMark(caption, kSourceMark)) {
            sourceUnit_ = caption;
            labels_.sourceName = unitName(caption);
            labels_.before = "1";
        } else if (startsWithMark(caption, kTargetMark)) {
            targetUnit_ = caption;
            labels_.targetName = unitName(caption);
        }
    }
}

void UnitConverter::refreshConversion() {
    const double value = toNumber(labels_.before);
    // The stored units are captions with their marks, while the unit tables hold plain names
    // compared byte for byte, so the marks must come off first.
    labels_.after =
        toText(convertUnits(unitName(sourceUnit_), unitName(targetUnit_), value, currentCategory_));
}

bool UnitConverter::showKeyResult(const KeyButtonResult& result) {
    if (result.target != TextTarget::ConversionBefore) return false;
    labels_.before = result.text;
    refreshConversion();
    return true;
}

const UnitButton& UnitConverter::unitButton(int tag) const {
    // A tag below kFirstUnitTag wraps to a huge index, so at() throws for it as it does for one
    // too high.
    return units_.at(static_cast<std::size_t>(tag - kFirstUnitTag));
}

bool UnitConverter::categoryPressed(int tag) const {
    return categoriesPressed_.at(static_cast<std::size_t>(tag - kFirstCategoryTag));
}

}  // namespace cenke::conversion
