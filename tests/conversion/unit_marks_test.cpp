/*
 * Checks that a caption is the unit name with a mark and two spaces on each side, and that
 * unitName takes this off again. Text without marks passes through with its outer spaces trimmed.
 */
#include <gtest/gtest.h>

#include "conversion/unit_marks.h"

namespace cenke::conversion {
namespace {

TEST(UnitMarks, CaptionsCarryTheMarkOnBothSides) {
    EXPECT_EQ(sourceCaption("米(m)"), "★  米(m)  ★");
    EXPECT_EQ(targetCaption("英尺(ft)"), "☆  英尺(ft)  ☆");
}

TEST(UnitMarks, UnitNameGivesThePlainNameBack) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"★  米(m)  ★", "米(m)"},
        {"☆  英尺(ft)  ☆", "英尺(ft)"},
        {"米(m)", "米(m)"},
        {"  市亩 ", "市亩"},
        {"", ""},
        {"★★", ""},
        {"★  ★  里  ★", "里  ★"},  // at most two marks go
    };
    for (const auto& c : cases) EXPECT_EQ(unitName(c.caption), c.name) << c.caption;
}

TEST(UnitMarks, WithoutMarkRemovesOnlyTheGivenMark) {
    // Asking for the other mark leaves the text untouched, spaces included.
    EXPECT_EQ(withoutMark("★  米(m)  ★", kTargetMark), "★  米(m)  ★");
    EXPECT_EQ(withoutMark("★  米(m)  ★", kSourceMark), "米(m)");
    // hasSourceMark also finds a mark at the end, whereas startsWithMark looks at the front.
    EXPECT_TRUE(hasSourceMark("x★"));
    EXPECT_FALSE(startsWithMark("x★", kSourceMark));
    EXPECT_TRUE(startsWithMark("☆  米(m)  ☆", kTargetMark));
}

}  // namespace
}  // namespace cenke::conversion
