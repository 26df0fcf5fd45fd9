#include <gtest/gtest.h>

#include "conversion/convert_units.h"

namespace cenke::conversion {
namespace {

TEST(ConvertUnits, NamesAndCategoriesDecideWhatHappens) {
    const struct {
        const char* source;
        const char* target;
        double value;
        const char* category;
        double expected;
    } cases[] = {
        {"米(m)", "英尺(ft)", 2, "长度换算", 2 * 3.2808399},
        {"米(m)", "", 5, "长度换算", 5},                // no target chosen
        {"米(m)", "米(m)", 5, "长度换算", 5},           // same unit
        {"米(m)", "市亩", 5, "长度换算", 5},            // target from another category
        {"米(m)", "英尺", 5, "长度换算", 5},            // target that is no caption
        {"", "米(m)", 5, "长度换算", 0},                // no source chosen
        {"市亩", "米(m)", 5, "长度换算", 0},            // source from another category
        {"米(m) ", "英尺(ft)", 5, "长度换算", 0},       // extra space matches nothing
        {"★  米(m)  ★", "英尺(ft)", 5, "长度换算", 0},  // marks are not part of the name
        {"米(m)", "英尺(ft)", 5, "", 0},                // no category chosen
        {"米(m)", "英尺(ft)", 5, "长度", 0},            // unknown category
        {"米(m)", "英尺(ft)", 5, "面积换算", 0},        // length names in the area category
        {"公顷(ha)", "市亩", 2, "面积换算", 30},
        {"公顷(ha)", "", 2, "面积换算", 2},
        {"公顷(ha)", "公顷(ha)", 2, "面积换算", 2},
        {"", "市亩", 2, "面积换算", 0},
        {"公顷(ha)", "市亩", 2, "长度换算", 0},
        {"米(m)", "英尺(ft)", -1.5, "长度换算", -1.5 * 3.2808399},
        {"米(m)", "英尺(ft)", 0, "长度换算", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertUnits(c.source, c.target, c.value, c.category), c.expected)
            << "'" << c.source << "' -> '" << c.target << "' in '" << c.category << "'";
    }
}

}  // namespace
}  // namespace cenke::conversion
