/*
 * Runs the unit tables, the name lookup and the converter start-up against fixed expectations.
 * lookupConversion turns three exact names into either a choice of button tags or an error text.
 * The last test hands such a choice to converterAfterClicks together with an engine state, then
 * reads the labels of the converter that comes back.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "conversion/unit_listing.h"
#include "conversion/unit_tables.h"

namespace cenke::conversion {
namespace {

TEST(UnitListing, ListsEveryUnitOfEveryCategoryInButtonOrder) {
    const auto lines = unitListingLines();
    // The 19 length units come first and the 13 area units follow, so index 18 is the last length
    // line and index 19 the first area line. The assertion stops the test before a short list
    // could be indexed out of range.
    ASSERT_EQ(lines.size(), 19u + 13u);
    EXPECT_EQ(lines.front(), "长度换算\t1\t公里(km)");
    EXPECT_EQ(lines[1], "长度换算\t2\t米(m)");
    EXPECT_EQ(lines[18], "长度换算\t19\t英寸(in)");
    EXPECT_EQ(lines[19], "面积换算\t1\t平方公里(km2)");
    EXPECT_EQ(lines.back(), "面积换算\t13\t平方英寸(sq in)");
}

TEST(UnitListing, TwoCategoriesAndTwentyFourBlankSlots) {
    EXPECT_EQ(categoryCaption(1), "长度换算");
    EXPECT_EQ(categoryCaption(2), "面积换算");
    for (int slot = 3; slot <= kCategorySlots; ++slot) EXPECT_EQ(categoryCaption(slot), "") << slot;
    EXPECT_EQ(categoryCaption(0), "");
    // Slots count from 1. Numbers just outside both ends give a blank caption as well, so a caller
    // needs no range check of its own.
    EXPECT_EQ(categoryCaption(kCategorySlots + 1), "");
    // Unused slots have a blank caption, yet a blank name must not find one of them.
    EXPECT_EQ(findCategory(""), nullptr);
}

TEST(UnitListing, LookupFindsTheButtonsByExactName) {
    const ConversionLookup found = lookupConversion("长度换算", "米(m)", "英尺(ft)");
    ASSERT_TRUE(found.choice) << found.error;
    // Unit tags are 250 plus the position within the category: 米(m) is second and gets 252.
    // Numbering restarts for area, where positions 13 and 1 give 263 and 251, so a unit tag means
    // nothing without its category tag.
    EXPECT_EQ(found.choice->categoryTag, 201);
    EXPECT_EQ(found.choice->sourceTag, 252);
    EXPECT_EQ(found.choice->targetTag, 268);

    const ConversionLookup area = lookupConversion("面积换算", "平方英寸(sq in)", "平方公里(km2)");
    ASSERT_TRUE(area.choice) << area.error;
    EXPECT_EQ(area.choice->categoryTag, 202);
    EXPECT_EQ(area.choice->sourceTag, 263);
    EXPECT_EQ(area.choice->targetTag, 251);
}

TEST(UnitListing, LookupReportsWhatItCannotFind) {
    // Names must match in full, including the abbreviation in brackets. The category is judged
    // first, then the units, and equal units are refused even though both exist.
    const struct {
        const char* category;
        const char* source;
        const char* target;
        const char* error;
    } cases[] = {
        {"体积换算", "米(m)", "英尺(ft)",
         "unknown category '体积换算' (known: 长度换算, 面积换算)"},
        {"", "米(m)", "英尺(ft)", "unknown category '' (known: 长度换算, 面积换算)"},
        {"长度换算", "米", "英尺(ft)", "unknown unit '米' in '长度换算'"},
        {"长度换算", "米(m)", "ft", "unknown unit 'ft' in '长度换算'"},
        {"面积换算", "米(m)", "市亩", "unknown unit '米(m)' in '面积换算'"},
        {"长度换算", "米(m)", "米(m)", "source and target are the same unit '米(m)'"},
    };
    for (const auto& c : cases) {
        const ConversionLookup result = lookupConversion(c.category, c.source, c.target);
        EXPECT_FALSE(result.choice) << c.category << " " << c.source << " " << c.target;
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(UnitListing, ConverterStartsWithOneSourceUnitConverted) {
    const struct {
        const char* category;
        const char* source;
        const char* target;
        const char* after;
    } cases[] = {
        {"长度换算", "米(m)", "英尺(ft)", "3.2808399"},
        {"长度换算", "英尺(ft)", "米(m)", "0.3048"},
        {"面积换算", "公顷(ha)", "市亩", "15"},
    };
    for (const auto& c : cases) {
        const ConversionLookup found = lookupConversion(c.category, c.source, c.target);
        ASSERT_TRUE(found.choice) << found.error;
        CalcState engine;
        // A leftover memory value makes the final check meaningful: the clicks must have emptied
        // it in the caller's engine.
        engine.memory = "9";
        const UnitConverter converter = converterAfterClicks(*found.choice, engine);
        EXPECT_EQ(converter.currentCategory(), c.category);
        EXPECT_EQ(converter.labels().before, "1");
        EXPECT_EQ(converter.labels().sourceName, c.source);
        EXPECT_EQ(converter.labels().after, c.after);
        EXPECT_EQ(converter.labels().targetName, c.target);
        EXPECT_FALSE(converter.awaitingTarget());
        EXPECT_EQ(engine.memory, "");
    }
}

}  // namespace
}  // namespace cenke::conversion
