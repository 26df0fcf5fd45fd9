/*
 * Offers the unit tables by name instead of by button. The listing gives the captions that
 * lookupConversion() accepts; the lookup turns three captions into button tags, and
 * converterAfterClicks() replays those tags on a new converter, so the result follows the same
 * path as real clicks.
 */
#include "conversion/unit_listing.h"

#include "conversion/unit_tables.h"

namespace cenke::conversion {

namespace {

std::string quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

std::string knownCategories() {
    std::string known;
    for (const UnitCategory& c : unitCategories()) {
        if (!known.empty()) known += ", ";
        known += c.caption;
    }
    return known;
}

}  // namespace

std::vector<std::string> unitListingLines() {
    std::vector<std::string> lines;
    for (const UnitCategory& c : unitCategories()) {
        for (std::size_t i = 0; i < c.units.size(); ++i) {
            // Slots count from 1, the index from 0.
            lines.push_back(std::string(c.caption) + "\t" + std::to_string(i + 1) + "\t" +
                            std::string(c.units[i].caption));
        }
    }
    return lines;
}

ConversionLookup lookupConversion(std::string_view category, std::string_view source,
                                  std::string_view target) {
    const auto categories = unitCategories();
    for (std::size_t slot = 0; slot < categories.size(); ++slot) {
        const UnitCategory& c = categories[slot];
        if (c.caption != category) continue;
        // The source is checked before the target, so when both are unknown the error names the
        // source.
        const int from = c.unitIndex(source);
        if (from < 0)
            return {std::nullopt, "unknown unit " + quoted(source) + " in " + quoted(category)};
        const int to = c.unitIndex(target);
        if (to < 0)
            return {std::nullopt, "unknown unit " + quoted(target) + " in " + quoted(category)};
        if (from == to) {
            return {std::nullopt, "source and target are the same unit " + quoted(source)};
        }
        // Table order is button order, so an index added to the first tag gives the button's tag.
        return {ConversionChoice{kFirstCategoryTag + static_cast<int>(slot), kFirstUnitTag + from,
                                 kFirstUnitTag + to},
                {}};
    }
    return {std::nullopt,
            "unknown category " + quoted(category) + " (known: " + knownCategories() + ")"};
}

UnitConverter converterAfterClicks(const ConversionChoice& choice, CalcState& engine) {
    UnitConverter converter;
    // Turns the tag back into a slot counted from 1: the second category has the tag
    // kFirstCategoryTag + 1 and so slot 2.
    converter.selectCategory(categoryCaption(choice.categoryTag - kFirstCategoryTag + 1),
                             choice.categoryTag);
    // The order matters: a new converter awaits no target, so the first click marks the source and
    // the second the target.
    converter.pickUnit(kFirstUnitTag, kLastUnitTag, choice.sourceTag, engine);
    converter.pickUnit(kFirstUnitTag, kLastUnitTag, choice.targetTag, engine);
    return converter;
}

}  // namespace cenke::conversion
