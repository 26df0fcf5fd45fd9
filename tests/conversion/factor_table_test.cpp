/*
 * Checks the unit factors against sizes kept separately in the tests, so that a wrong entry cannot
 * confirm itself. Length factors are recomputed in integer arithmetic from metre fractions,
 * rounded to seven places and compared for exact equality, with a dozen very small ones taken from
 * a list of exceptions instead. Area factors are not rounded to seven places: they are compared
 * with a long double quotient within a tolerance, and exactly where the ratio is whole. The two
 * size lists also stand in button order, so reordering them breaks tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "conversion/convert_units.h"
#include "engine/number_text.h"
#include "conversion/unit_tables.h"

namespace cenke::conversion {
namespace {

// convertUnits takes the category by its full caption, so these must match it character for
// character; a shortened "长度" yields 0.
constexpr std::string_view kLength = "长度换算";
constexpr std::string_view kArea = "面积换算";

// Converting exactly 1 returns the factor itself, because multiplying by 1 adds no rounding; that
// lets the callers compare bit for bit. A misspelt source gives 0 and a misspelt target gives 1,
// so either shows up as a mismatch.
double lengthOf1(std::string_view source, std::string_view target) {
    return convertUnits(source, target, 1.0, kLength);
}

struct ListedFactor {
    const char* source;
    const char* target;
    // How many target units make one source unit: 丈 to 米(m) is 3.3333333.
    double factor;
};

// Factors written out in the unit requirements, each compared bit for bit with the table.
const ListedFactor kListedFactors[] = {
    {"米(m)", "公里(km)", 0.001},
    {"米(m)", "分米(dm)", 10},
    {"米(m)", "厘米(cm)", 100},
    {"米(m)", "毫米(mm)", 1000},
    {"米(m)", "微米(um)", 1000000},
    {"米(m)", "里", 0.002},
    {"米(m)", "丈", 0.3},
    {"米(m)", "尺", 3},
    {"米(m)", "寸", 30},
    {"米(m)", "分", 300},
    {"米(m)", "厘", 3000},
    {"米(m)", "海里(nmi)", 0.00054},
    {"米(m)", "英寻", 0.5468066},
    {"米(m)", "英里(mi)", 0.0006214},
    {"米(m)", "弗隆(fur)", 0.004971},
    {"米(m)", "码(yd)", 1.0936133},
    {"米(m)", "英尺(ft)", 3.2808399},
    {"米(m)", "英寸(in)", 39.3700787},
    {"丈", "米(m)", 3.3333333},
    {"丈", "英尺(ft)", 10.936133},
    {"丈", "英寸(in)", 131.2335958},
    {"丈", "海里(nmi)", 0.0017999},
    {"英寸(in)", "公里(km)", 0.0000254},
    {"英寸(in)", "海里(nmi)", 0.0000137},
    {"英寸(in)", "英里(mi)", 0.0000158},
    {"英寸(in)", "码(yd)", 0.0277778},
    {"英寸(in)", "英尺(ft)", 0.0833333},
    {"公里(km)", "英寸(in)", 39370.0787402},
};

// The pairs whose seven-place factor would be too coarse keep these values.
const ListedFactor kExceptions[] = {
    {"毫米(mm)", "海里(nmi)", 0.0000005399568},    {"毫米(mm)", "英里(mi)", 0.00000062137119},
    {"微米(um)", "公里(km)", 0.000000001},         {"微米(um)", "里", 0.000000002},
    {"微米(um)", "海里(nmi)", 0.0000000005399568}, {"微米(um)", "英寻", 0.00000054680665},
    {"微米(um)", "英里(mi)", 0.00000000062137119}, {"微米(um)", "弗隆(fur)", 0.0000000049709695},
    {"厘", "公里(km)", 0.00000033333333},          {"厘", "里", 0.00000066666667},
    {"厘", "海里(nmi)", 0.0000001799856},          {"厘", "英里(mi)", 0.00000020712373},
};

TEST(LengthFactors, EveryListedFactorIsStoredExactly) {
    for (const auto& f : kListedFactors) {
        EXPECT_EQ(lengthOf1(f.source, f.target), f.factor) << f.source << " -> " << f.target;
    }
    EXPECT_EQ(lengthOf1("米(m)", "英里(mi)"), 0.0006214);  // not 0.000621371...
    // The value is multiplied by the rounded factor, 2 * 10.936133 = 21.872266, and not by the
    // exact ratio 10.93613298...
    EXPECT_EQ(convertUnits("丈", "英尺(ft)", 2, kLength), 21.872266);
}

TEST(LengthFactors, TheTwelveSmallFactorsKeepTheirDigits) {
    // The loop below looks up just the pairs listed here, so this size check is what catches an
    // exception added to the table alone.
    ASSERT_EQ(lengthFactorExceptions().size(), std::size(kExceptions));
    for (const auto& f : kExceptions) {
        EXPECT_EQ(lengthOf1(f.source, f.target), f.factor) << f.source << " -> " << f.target;
    }
}

// Sizes in metres as integer fractions, kept apart from the table's decimal texts so that a
// slip in either shows up.
struct SizeFraction {
    const char* unit;
    // Metres in one unit as num / den: 丈 is 10/3, which no finite decimal could hold.
    unsigned long long num;
    unsigned long long den;
};
const SizeFraction kLengthSizes[] = {
    {"公里(km)", 1000, 1},
    {"米(m)", 1, 1},
    {"分米(dm)", 1, 10},
    {"厘米(cm)", 1, 100},
    {"毫米(mm)", 1, 1000},
    {"微米(um)", 1, 1000000},
    {"里", 500, 1},
    {"丈", 10, 3},
    {"尺", 1, 3},
    {"寸", 1, 30},
    {"分", 1, 300},
    {"厘", 1, 3000},
    {"海里(nmi)", 1852, 1},
    {"英寻", 18288, 10000},
    {"英里(mi)", 1609344, 1000},
    {"弗隆(fur)", 201168, 1000},
    {"码(yd)", 9144, 10000},
    {"英尺(ft)", 3048, 10000},
    {"英寸(in)", 254, 10000},
};

// size(source) / size(target) rounded half up to seven places, as a decimal text.
std::string sevenPlaces(const SizeFraction& s, const SizeFraction& t) {
    // 64 bits are too few: for 英里(mi) to 微米(um) num is 1609344 * 1000000, and 20000000 times that
    // is about 3.2e19, above 2^64. __extension__ keeps pedantic builds from warning about the
    // non-standard type.
    __extension__ typedef unsigned __int128 u128;
    const u128 num = static_cast<u128>(s.num) * t.den;
    const u128 den = static_cast<u128>(s.den) * t.num;
    // Adding half before the truncating division rounds half up; both sides are doubled so that
    // the half stays an integer. For 丈 to 米(m), num is 10 and den is 3: (200000000 + 3) / 6 =
    // 33333333, the ratio counted in steps of 1e-7.
    const u128 scaled = (num * 20000000 + den) / (den * 2);
    const auto whole = static_cast<unsigned long long>(scaled / 10000000);
    const auto fraction = static_cast<unsigned long long>(scaled % 10000000);
    char text[64];
    // The padding keeps leading zeros: 英寸(in) to 公里(km) has the fraction 254, which must print as
    // 0.0000254 and not as 0.254.
    std::snprintf(text, sizeof text, "%llu.%07llu", whole, fraction);
    return text;
}

// Direction matters: 毫米(mm) to 海里(nmi) is listed, while the reverse returns null and follows the
// seven-place rule.
const ListedFactor* exceptionFor(std::string_view source, std::string_view target) {
    for (const auto& f : kExceptions) {
        if (source == f.source && target == f.target) return &f;
    }
    return nullptr;
}

TEST(LengthFactors, All342PairsAreTheSevenPlaceRoundingOfTheExactRatio) {
    const UnitCategory* length = findCategory(kLength);
    ASSERT_NE(length, nullptr);
    // A unit added to the table but not to kLengthSizes would otherwise go untested, since the
    // loops walk kLengthSizes.
    ASSERT_EQ(length->units.size(), std::size(kLengthSizes));
    int pairs = 0;
    for (const auto& s : kLengthSizes) {
        for (const auto& t : kLengthSizes) {
            // Wrapping one side compares the texts; two plain pointers would compare addresses.
            if (std::string_view(s.unit) == t.unit) continue;
            ++pairs;
            const ListedFactor* exception = exceptionFor(s.unit, t.unit);
            // Worked out for the exceptions too, because the failure message prints it.
            const std::string decimal = sevenPlaces(s, t);
            // strtod gives the double nearest to the decimal text, the same one a literal with
            // those digits denotes, so exact equality can be asked for.
            const double expected =
                exception ? exception->factor : std::strtod(decimal.c_str(), nullptr);
            EXPECT_EQ(lengthOf1(s.unit, t.unit), expected)
                << s.unit << " -> " << t.unit << " (rounded ratio " << decimal << ")";
        }
    }
    // 19 units times 18 others; a name repeated in kLengthSizes would be skipped above and lower
    // the count.
    EXPECT_EQ(pairs, 342);
}

TEST(LengthFactors, UnitsListedInButtonOrder) {
    const UnitCategory* length = findCategory(kLength);
    ASSERT_NE(length, nullptr);
    for (std::size_t i = 0; i < std::size(kLengthSizes); ++i) {
        EXPECT_EQ(length->units[i].caption, kLengthSizes[i].unit) << "slot " << i + 1;
    }
}

// Square metres as decimal texts, read with long double for an independent estimate.
const std::pair<const char*, const char*> kAreaSizes[] = {
    {"平方公里(km2)", "1000000"},
    {"公顷(ha)", "10000"},
    {"市亩", "666.66666666666666666666666667"},
    {"平方米(m2)", "1"},
    {"平方分米(dm2)", "0.01"},
    {"平方厘米(cm2)", "0.0001"},
    {"平方毫米(mm2)", "0.000001"},
    {"平方英里(sq mi)", "2589988.110336"},
    {"英亩", "4046.8564224"},
    {"平方竿(sq rd)", "25.29285264"},
    {"平方码(sq yd)", "0.83612736"},
    {"平方英尺(sq ft)", "0.09290304"},
    {"平方英寸(sq in)", "0.00064516"},
};

TEST(AreaFactors, UnitsListedInButtonOrder) {
    const UnitCategory* area = findCategory(kArea);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->units.size(), std::size(kAreaSizes));
    for (std::size_t i = 0; i < std::size(kAreaSizes); ++i) {
        EXPECT_EQ(area->units[i].caption, kAreaSizes[i].first) << "slot " << i + 1;
    }
}

TEST(AreaFactors, AllPairsFollowTheExactSizesAndRoundTrip) {
    int pairs = 0;
    for (const auto& [source, sourceSize] : kAreaSizes) {
        for (const auto& [target, targetSize] : kAreaSizes) {
            if (std::string_view(source) == target) continue;
            ++pairs;
            const long double ratio =
                std::strtold(sourceSize, nullptr) / std::strtold(targetSize, nullptr);
            const double there = convertUnits(source, target, 1.0, kArea);
            // Dividing by the expected ratio makes the tolerance relative, which is needed because
            // the factors run from about 3.9e-13 to about 2.6e12.
            EXPECT_NEAR(there / static_cast<double>(ratio), 1.0, 1e-15)
                << source << " -> " << target;

            const double value = 123.456;
            const double back =
                convertUnits(target, source, convertUnits(source, target, value, kArea), kArea);
            // Two conversions each add their own rounding, hence a wider tolerance than for a
            // single factor.
            EXPECT_NEAR(back / value, 1.0, 1e-14) << source << " <-> " << target;
        }
    }
    EXPECT_EQ(pairs, 13 * 12);
}

// Exact equality is more than a quotient of rounded decimals promises: 公顷(ha) over 市亩 is 10000 /
// 666.666... and must be 15. The largest factor, 4014489600, is beyond 32 bits but far below 2^53,
// so a double holds it exactly.
TEST(AreaFactors, WholeNumberRelationsComeOutExact) {
    const ListedFactor whole[] = {
        {"公顷(ha)", "市亩", 15},
        {"平方公里(km2)", "公顷(ha)", 100},
        {"平方公里(km2)", "市亩", 1500},
        {"平方英里(sq mi)", "英亩", 640},
        {"英亩", "平方竿(sq rd)", 160},
        {"英亩", "平方码(sq yd)", 4840},
        {"平方码(sq yd)", "平方英尺(sq ft)", 9},
        {"平方英尺(sq ft)", "平方英寸(sq in)", 144},
        {"平方英里(sq mi)", "平方英寸(sq in)", 4014489600},
        {"平方米(m2)", "平方毫米(mm2)", 1000000},
    };
    for (const auto& f : whole) {
        EXPECT_EQ(convertUnits(f.source, f.target, 1.0, kArea), f.factor)
            << f.source << " -> " << f.target;
    }
}

TEST(AreaFactors, ShowAsTheNearestDoubleWithoutSevenPlaceRounding) {
    // Seven-place rounding would show 10.7639104 here.
    EXPECT_EQ(toText(convertUnits("平方米(m2)", "平方英尺(sq ft)", 1, kArea)), "10.7639104167097");
    EXPECT_EQ(convertUnits("平方米(m2)", "平方英尺(sq ft)", 1, kArea), 1.0 / 0.09290304);
    EXPECT_EQ(convertUnits("市亩", "公顷(ha)", 1, kArea), 1.0 / 15.0);
    // At seven places this factor would vanish to 0.
    EXPECT_EQ(convertUnits("平方毫米(mm2)", "平方公里(km2)", 1, kArea), 1e-12);
}

}  // namespace
}  // namespace cenke::conversion
