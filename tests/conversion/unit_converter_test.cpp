/*
 * Drives the converter as a user would, through a page object that holds a UnitConverter and the
 * engine state it works with. Unit clicks choose a source and then a target, and clear the engine;
 * key presses run through the engine in converter mode, and their result is handed to the
 * converter, which refreshes the two rows. Marks, rows and the awaiting state carry over from
 * click to click, so results depend on the whole sequence and independent cases need a fresh page.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/number_text.h"
#include "conversion/unit_converter.h"
#include "conversion/unit_marks.h"

namespace cenke::conversion {
namespace {

// The position gives the button tag, counted from 251: 米(m) is second and so 252, 英尺(ft) is
// eighteenth and so 268. The sets of pressed tags expected below rest on this order.
const std::vector<std::string> kLengthCaptions = {
    "公里(km)", "米(m)",     "分米(dm)", "厘米(cm)", "毫米(mm)", "微米(um)",  "里",
    "丈",       "尺",        "寸",       "分",       "厘",       "海里(nmi)", "英寻",
    "英里(mi)", "弗隆(fur)", "码(yd)",   "英尺(ft)", "英寸(in)",
};
const std::vector<std::string> kAreaCaptions = {
    "平方公里(km2)",   "公顷(ha)",        "市亩",
    "平方米(m2)",      "平方分米(dm2)",   "平方厘米(cm2)",
    "平方毫米(mm2)",   "平方英里(sq mi)", "英亩",
    "平方竿(sq rd)",   "平方码(sq yd)",   "平方英尺(sq ft)",
    "平方英寸(sq in)",
};

// Whatever is not the length caption maps to 202, so this suits just the two known captions; the
// test of unknown categories passes a tag of its own.
int categoryTag(std::string_view caption) {
    return caption == "长度换算" ? 201 : 202;
}

// A person at the converter page: a step is a category caption or the plain name of a unit
// button on show.
class ConverterPage {
  public:
    void click(std::string_view step) {
        if (step == "长度换算" || step == "面积换算") {
            converter.selectCategory(step, categoryTag(step));
            return;
        }
        // The scan sees the captions of the category on show, so a sequence has to select a
        // category before it names a unit.
        for (int tag = kFirstUnitTag; tag <= kLastUnitTag; ++tag) {
            // Comparing through unitName lets steps use plain names such as 米(m), without the
            // marks that sourceUnit() and targetUnit() carry.
            if (unitName(converter.unitButton(tag).caption) == step) {
                converter.pickUnit(kFirstUnitTag, kLastUnitTag, tag, engine);
                return;
            }
        }
        // Records the failure without stopping the test, so the remaining steps still run.
        ADD_FAILURE() << "no unit button shows " << step;
    }

    std::string press(std::string_view key) {
        IgnoreErrors messages;
        // The mode decides whether the result counts: one produced for DisplayMode::Calculator is
        // refused by showKeyResult and would leave the rows as they were.
        converter.showKeyResult(runKeyButton(engine, key, DisplayMode::Converter, messages));
        return converter.labels().before;
    }

    std::set<int> pressedUnitTags() const {
        std::set<int> tags;
        for (int tag = kFirstUnitTag; tag <= kLastUnitTag; ++tag) {
            if (converter.unitButton(tag).pressed) tags.insert(tag);
        }
        return tags;
    }

    UnitConverter converter;
    // Handed to pickUnit by reference to be cleared, and shared with press(), so digits typed
    // after a unit click start a new number.
    CalcState engine;
};

// Source and target are expected with their marks, the row names without. An empty after row and a
// 0 are different outcomes: a category alone leaves the row empty, while clicking 米(m) twice
// cancels the source and leaves 0. The text 2.54e-05 is the factor 0.0000254 in the engine's
// number format.
TEST(UnitConverter, ClickSequencesMarkUnitsAndFillTheTwoRows) {
    const struct {
        std::vector<std::string> clicks;
        std::string source, target;
        bool awaitingTarget;
        std::string before, sourceName, after, targetName;
        std::set<int> pressed;
    } cases[] = {
        // Choosing a category alone marks nothing and leaves the rows empty.
        {{"长度换算"}, "", "", false, "", "", "", "", {}},
        // Source only: the after row repeats the value and borrows the source name.
        {{"长度换算", "米(m)"}, "★  米(m)  ★", "", true, "1", "米(m)", "1", "米(m)", {252}},
        {{"长度换算", "米(m)", "英尺(ft)"},
         "★  米(m)  ★",
         "☆  英尺(ft)  ☆",
         false,
         "1",
         "米(m)",
         "3.2808399",
         "英尺(ft)",
         {252, 268}},
        // The target may stand before the source in button order.
        {{"长度换算", "英寸(in)", "公里(km)"},
         "★  英寸(in)  ★",
         "☆  公里(km)  ☆",
         false,
         "1",
         "英寸(in)",
         "2.54e-05",
         "公里(km)",
         {251, 269}},
        {{"长度换算", "公里(km)", "英寸(in)"},
         "★  公里(km)  ★",
         "☆  英寸(in)  ☆",
         false,
         "1",
         "公里(km)",
         "39370.0787402",
         "英寸(in)",
         {251, 269}},
        // A third click starts again with a new source.
        {{"长度换算", "米(m)", "英尺(ft)", "公里(km)"},
         "★  公里(km)  ★",
         "",
         true,
         "1",
         "公里(km)",
         "1",
         "公里(km)",
         {251}},
        {{"长度换算", "米(m)", "英尺(ft)", "英尺(ft)"},
         "★  英尺(ft)  ★",
         "",
         true,
         "1",
         "英尺(ft)",
         "1",
         "英尺(ft)",
         {268}},
        {{"长度换算", "米(m)", "英尺(ft)", "米(m)", "丈"},
         "★  米(m)  ★",
         "☆  丈  ☆",
         false,
         "1",
         "米(m)",
         "0.3",
         "丈",
         {252, 258}},
        // Clicking the source while a target is awaited cancels it.
        {{"长度换算", "米(m)", "米(m)"}, "", "", false, "", "", "0", "", {}},
        {{"长度换算", "米(m)", "米(m)", "丈"}, "★  丈  ★", "", true, "1", "丈", "1", "丈", {258}},
        // The same category again keeps the marks.
        {{"长度换算", "米(m)", "长度换算"},
         "★  米(m)  ★",
         "",
         true,
         "1",
         "米(m)",
         "1",
         "米(m)",
         {252}},
        // Another category removes the marks and the highlights but not the rows or
        // awaitingTarget: its first click marks a target without a source.
        {{"长度换算", "米(m)", "英尺(ft)", "面积换算"},
         "",
         "",
         false,
         "1",
         "米(m)",
         "3.2808399",
         "英尺(ft)",
         {}},
        {{"长度换算", "米(m)", "面积换算"}, "", "", true, "1", "米(m)", "1", "米(m)", {}},
        {{"长度换算", "米(m)", "面积换算", "市亩"},
         "",
         "☆  市亩  ☆",
         false,
         "",
         "",
         "0",
         "市亩",
         {253}},
        // Areas convert through their exact sizes.
        {{"面积换算", "公顷(ha)"},
         "★  公顷(ha)  ★",
         "",
         true,
         "1",
         "公顷(ha)",
         "1",
         "公顷(ha)",
         {252}},
        {{"面积换算", "公顷(ha)", "市亩"},
         "★  公顷(ha)  ★",
         "☆  市亩  ☆",
         false,
         "1",
         "公顷(ha)",
         "15",
         "市亩",
         {252, 253}},
        {{"面积换算", "平方米(m2)", "平方英尺(sq ft)"},
         "★  平方米(m2)  ★",
         "☆  平方英尺(sq ft)  ☆",
         false,
         "1",
         "平方米(m2)",
         "10.7639104167097",
         "平方英尺(sq ft)",
         {254, 262}},
    };
    for (const auto& c : cases) {
        ConverterPage page;
        // The clicks joined into one text tell in a failure message which case went wrong.
        std::string trace;
        for (const auto& click : c.clicks) {
            page.click(click);
            trace += click + " ";
        }
        const UnitConverter& u = page.converter;
        EXPECT_EQ(u.sourceUnit(), c.source) << trace;
        EXPECT_EQ(u.targetUnit(), c.target) << trace;
        EXPECT_EQ(u.awaitingTarget(), c.awaitingTarget) << trace;
        EXPECT_EQ(u.labels().before, c.before) << trace;
        EXPECT_EQ(u.labels().sourceName, c.sourceName) << trace;
        EXPECT_EQ(u.labels().after, c.after) << trace;
        EXPECT_EQ(u.labels().targetName, c.targetName) << trace;
        EXPECT_EQ(page.pressedUnitTags(), c.pressed) << trace;
    }
}

TEST(UnitConverter, CategoryFillsTheUnitButtonsInOrder) {
    ConverterPage page;
    // Length comes round a second time to show that the shorter area list, 13 captions against 19,
    // leaves no gaps behind.
    for (const auto& [category, captions] :
         {std::pair{"长度换算", kLengthCaptions}, std::pair{"面积换算", kAreaCaptions},
          std::pair{"长度换算", kLengthCaptions}}) {
        EXPECT_TRUE(page.converter.selectCategory(category, categoryTag(category)));
        EXPECT_EQ(page.converter.currentCategory(), category);
        for (int n = 1; n <= kUnitSlots; ++n) {
            // Slots past the end of the list must be blank: from 14 on for areas and from 20 on
            // for lengths.
            const std::string expected =
                static_cast<std::size_t>(n) <= captions.size() ? captions[n - 1] : "";
            EXPECT_EQ(page.converter.unitButton(250 + n).caption, expected) << category << " " << n;
        }
        for (int tag = kFirstCategoryTag; tag <= kLastCategoryTag; ++tag) {
            // Comparing pressed with the expected truth value also checks that the button of the
            // category just left is released.
            EXPECT_EQ(page.converter.categoryPressed(tag), tag == categoryTag(category)) << tag;
        }
    }
}

TEST(UnitConverter, BlankButtonsAndUnknownCategoriesDoNothing) {
    ConverterPage page;
    // A successful unit click empties the memory, so finding the 5 unchanged in the comparison
    // below shows that none of the refused calls cleared the engine.
    page.engine.memory = "5";
    const CalcState before = page.engine;

    // Before any category every unit button is blank.
    EXPECT_FALSE(page.converter.pickUnit(251, 276, 251, page.engine));
    EXPECT_FALSE(page.converter.selectCategory("", 203));
    EXPECT_FALSE(page.converter.selectCategory("体积换算", 203));
    EXPECT_EQ(page.converter.currentCategory(), "");
    EXPECT_FALSE(page.converter.categoryPressed(203));

    page.click("面积换算");
    // Selecting the category already on show reports false, just as an unknown one does.
    EXPECT_FALSE(page.converter.selectCategory("面积换算", 202));
    EXPECT_FALSE(page.converter.pickUnit(251, 276, 264, page.engine));  // slot 14 is blank
    EXPECT_FALSE(page.converter.pickUnit(251, 276, 250, page.engine));  // no such button
    // Tag 262 is 平方英尺(sq ft), a filled button, but the range given ends at 260.
    EXPECT_FALSE(page.converter.pickUnit(251, 260, 262, page.engine));  // outside the scan
    EXPECT_FALSE(page.converter.awaitingTarget());
    EXPECT_EQ(page.engine, before);
    // Reading a button beyond the range throws, whereas picking one just returns false.
    EXPECT_THROW(page.converter.unitButton(277), std::out_of_range);
}

TEST(UnitConverter, AUnitClickClearsTheEngineAsAcDoes) {
    ConverterPage page;
    page.click("长度换算");
    for (const char* key : {"7", "M＋", "＝", "4"}) page.press(key);
    // The expected state is a copy of the used engine put through allClear, so the click must
    // clear the same fields and keep the same ones.
    CalcState expected = page.engine;
    allClear(expected);
    // If the keys had left nothing to clear, the equality after the click would prove nothing.
    ASSERT_NE(page.engine, expected);

    page.click("米(m)");
    EXPECT_EQ(page.engine, expected);
    // These two are also checked by value, so the test does not rest on allClear alone for them.
    EXPECT_EQ(page.engine.memory, "");
    EXPECT_EQ(page.engine.grandTotal, "");
}

TEST(UnitConverter, EveryKeyConvertsTheBeforeRowAgain) {
    ConverterPage page;
    for (const char* click : {"长度换算", "米(m)", "英尺(ft)"}) page.click(click);
    // Bound by reference so that the loop reads the rows as they stand after each key; a copy
    // would stay at the values from the unit clicks.
    const auto& labels = page.converter.labels();

    const struct {
        const char* key;
        const char* before;
        double value;
    } keys[] = {
        {"2", "2", 2},   {"1", "21", 21}, {"＋/－", "-21", -21}, {"→", "-2", -2},
        {"CE", "0.", 0}, {"3", "3", 3},   {"AC", "0.", 0},       {"5", "5", 5},
        {"×", "5", 5},   {"2", "2", 2},   {"＝", "10", 10},
    };
    // The keys build on one another: 2 and 1 make 21, ＋/－ negates it, → drops the last digit to
    // leave -2, and 5 × 2 ＝ ends at 10. Reordering the table changes the expected values.
    for (const auto& k : keys) {
        EXPECT_EQ(page.press(k.key), k.before) << k.key;
        // The expectation starts from the number because the before text may differ from it: after
        // CE the row reads "0." and the value is 0. For 21 the after row is 68.8976379.
        EXPECT_EQ(labels.after, toText(k.value * 3.2808399)) << k.key;
        EXPECT_EQ(labels.sourceName, "米(m)");
        EXPECT_EQ(labels.targetName, "英尺(ft)");
    }
    // The last result, 10 * 3.2808399, as a fixed text that does not depend on toText in the
    // expectation.
    EXPECT_EQ(labels.after, "32.808399");
}

TEST(UnitConverter, KeyResultsForTheMainDisplayAreIgnored) {
    ConverterPage page;
    for (const char* click : {"长度换算", "米(m)", "英尺(ft)"}) page.click(click);
    IgnoreErrors messages;
    // A copy here, since the rows after the refused result are compared with what they were before
    // it.
    const auto labels = page.converter.labels();
    EXPECT_FALSE(page.converter.showKeyResult(
        runKeyButton(page.engine, "7", DisplayMode::Calculator, messages)));
    EXPECT_EQ(page.converter.labels().before, labels.before);
    EXPECT_EQ(page.converter.labels().after, labels.after);
}

TEST(UnitConverter, RefreshWithoutUnitsShowsZero) {
    ConverterPage page;
    page.press("7");
    EXPECT_EQ(page.converter.labels().before, "7");
    // With no unit chosen the after row is 0 and does not repeat the 7, unlike the case of a
    // source without a target.
    EXPECT_EQ(page.converter.labels().after, "0");
}

// Typing must not affect what showMarkedPair restores: after 2 and 5 have been pressed, 米(m) to
// 英尺(ft) goes back to 1 and 3.2808399. With a source alone the after row repeats the 1 and the
// source name; with no unit marked the before row is emptied and the after row is 0.
TEST(UnitConverter, TheMarkedPairStartsAgainAsAFreshUnitChoice) {
    const struct {
        std::vector<std::string> clicks;
        std::string before, sourceName, after, targetName;
    } cases[] = {
        {{"长度换算", "米(m)", "英尺(ft)"}, "1", "米(m)", "3.2808399", "英尺(ft)"},
        {{"长度换算", "米(m)"}, "1", "米(m)", "1", "米(m)"},
        {{"长度换算"}, "", "", "0", ""},
    };
    for (const auto& c : cases) {
        ConverterPage page;
        for (const auto& click : c.clicks) page.click(click);
        page.press("2");
        page.press("5");
        // Taken before the call, because resetting the rows must leave the highlighted buttons as
        // they are.
        const auto buttons = page.pressedUnitTags();
        page.converter.showMarkedPair();
        const ConversionLabels& l = page.converter.labels();
        // The click counts 3, 2 and 1 differ between the cases, so the number identifies the one
        // that failed.
        EXPECT_EQ(l.before, c.before) << c.clicks.size();
        EXPECT_EQ(l.sourceName, c.sourceName) << c.clicks.size();
        EXPECT_EQ(l.after, c.after) << c.clicks.size();
        EXPECT_EQ(l.targetName, c.targetName) << c.clicks.size();
        EXPECT_EQ(page.pressedUnitTags(), buttons);
    }
}

}  // namespace
}  // namespace cenke::conversion
