/*
 * Holds the unit sizes and derives from them, at compile time, a square table of factors for each
 * category. Sizes stay exact fractions until a rule turns each ratio into a double; for lengths,
 * some results are then replaced by listed exceptions. The lookups at the end search these
 * constant arrays and hand out views or pointers into them. A unit's position in its list is at
 * once its row and column in the factor table and, plus one, its button slot.
 */
#include "conversion/unit_tables.h"

#include <algorithm>
#include <array>

namespace cenke::conversion {

namespace {

// Takes the decimal as text because a double literal would already be rounded: "0.3048" becomes
// 381/1250. In these constexpr tables a malformed decimal stops the build.
constexpr Ratio exact(std::string_view decimal) {
    return decimalRatio(decimal);
}
constexpr Ratio exact(std::uint64_t num, std::uint64_t den) {
    return reducedRatio(num, den);
}

// Sizes in metres. 尺 is a third of a metre and has no finite decimal, so it and the units built on
// it are given as fractions. Moving an entry moves its button too.
constexpr std::array kLengthUnits = {
    Unit{"公里(km)", exact("1000")},
    Unit{"米(m)", exact("1")},
    Unit{"分米(dm)", exact("0.1")},
    Unit{"厘米(cm)", exact("0.01")},
    Unit{"毫米(mm)", exact("0.001")},
    Unit{"微米(um)", exact("0.000001")},
    Unit{"里", exact("500")},
    Unit{"丈", exact(10, 3)},
    Unit{"尺", exact(1, 3)},
    Unit{"寸", exact(1, 30)},
    Unit{"分", exact(1, 300)},
    Unit{"厘", exact(1, 3000)},
    Unit{"海里(nmi)", exact("1852")},
    Unit{"英寻", exact("1.8288")},
    Unit{"英里(mi)", exact("1609.344")},
    Unit{"弗隆(fur)", exact("201.168")},
    Unit{"码(yd)", exact("0.9144")},
    Unit{"英尺(ft)", exact("0.3048")},
    Unit{"英寸(in)", exact("0.0254")},
};

// Square metres; the mile, rod, yard, foot and inch are the international ones, the acre is
// the international acre, and a 市亩 is a fifteenth of a hectare.
constexpr std::array kAreaUnits = {
    Unit{"平方公里(km2)", exact("1000000")},
    Unit{"公顷(ha)", exact("10000")},
    Unit{"市亩", exact(10000, 15)},
    Unit{"平方米(m2)", exact("1")},
    Unit{"平方分米(dm2)", exact("0.01")},
    Unit{"平方厘米(cm2)", exact("0.0001")},
    Unit{"平方毫米(mm2)", exact("0.000001")},
    Unit{"平方英里(sq mi)", exact("2589988.110336")},
    Unit{"英亩", exact("4046.8564224")},
    Unit{"平方竿(sq rd)", exact("25.29285264")},
    Unit{"平方码(sq yd)", exact("0.83612736")},
    Unit{"平方英尺(sq ft)", exact("0.09290304")},
    Unit{"平方英寸(sq in)", exact("0.00064516")},
};

// Each entry holds for one direction, from the first unit to the second; the way back keeps its
// computed factor. 厘 to 里 is exactly 1/1500000, and its entry gives that to eight significant
// digits, 0.00000066666667.
constexpr std::array kLengthExceptions = {
    FactorException{"毫米(mm)", "海里(nmi)", 0.0000005399568},
    FactorException{"毫米(mm)", "英里(mi)", 0.00000062137119},
    FactorException{"微米(um)", "公里(km)", 0.000000001},
    FactorException{"微米(um)", "里", 0.000000002},
    FactorException{"微米(um)", "海里(nmi)", 0.0000000005399568},
    FactorException{"微米(um)", "英寻", 0.00000054680665},
    FactorException{"微米(um)", "英里(mi)", 0.00000000062137119},
    FactorException{"微米(um)", "弗隆(fur)", 0.0000000049709695},
    FactorException{"厘", "公里(km)", 0.00000033333333},
    FactorException{"厘", "里", 0.00000066666667},
    FactorException{"厘", "海里(nmi)", 0.0000001799856},
    FactorException{"厘", "英里(mi)", 0.00000020712373},
};

template <std::size_t N>
constexpr std::size_t indexOf(const std::array<Unit, N>& units, std::string_view caption) {
    for (std::size_t i = 0; i < N; ++i) {
        if (units[i].caption == caption) return i;
    }
    // Reached during constant evaluation, this throw is a build error, so a misspelt caption in
    // the exceptions cannot compile.
    throw std::invalid_argument("exception names a unit that is not in the list");
}

// Row-major N x N; the diagonal is 1 (a unit converts to itself unchanged).
template <std::size_t N, typename Rule>
constexpr std::array<double, N * N> factorTable(const std::array<Unit, N>& units, Rule rule) {
    std::array<double, N * N> table{};
    for (std::size_t s = 0; s < N; ++s) {
        for (std::size_t t = 0; t < N; ++t) {
            // Rows are sources and columns targets; the rule is not called for a unit with itself.
            table[s * N + t] = s == t ? 1.0 : rule(units[s].size, units[t].size);
        }
    }
    return table;
}

constexpr std::array kLengthFactors = [] {
    auto table = factorTable(kLengthUnits, [](Ratio s, Ratio t) { return sevenPlaceFactor(s, t); });
    for (const FactorException& e : kLengthExceptions) {
        // Must follow factorTable(), whose value it overwrites. 毫米 has index 4 and 海里 index 12, so
        // that entry lands at 4 * 19 + 12 = 88.
        table[indexOf(kLengthUnits, e.source) * kLengthUnits.size() +
              indexOf(kLengthUnits, e.target)] = e.factor;
    }
    return table;
}();

constexpr std::array kAreaFactors =
    factorTable(kAreaUnits, [](Ratio s, Ratio t) { return exactFactor(s, t); });

// The order here sets the category slots, and with them the button tags that lookupConversion()
// gives out.
constexpr std::array kCategories = {
    UnitCategory{kLengthCategory, kLengthUnits, kLengthFactors},
    UnitCategory{kAreaCategory, kAreaUnits, kAreaFactors},
};

// A unit added or dropped by accident stops the build; a deliberate change must update these
// counts.
static_assert(kLengthUnits.size() == 19 && kAreaUnits.size() == 13);
static_assert(kCategories.size() <= kCategorySlots, "more categories than the list has slots");
// The converter page shows a category's units on its kUnitSlots buttons and nowhere else.
static_assert(std::ranges::all_of(kCategories,
                                  [](const UnitCategory& c) {
                                      return c.units.size() <= kUnitSlots;
                                  }),
              "a category has more units than its page has slots");

}  // namespace

// The index counts from 0, and -1 means no match. No caption in the lists is empty, so an empty
// name gives -1.
int UnitCategory::unitIndex(std::string_view name) const {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].caption == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view UnitCategory::unitCaption(int slot) const {
    // The test for slots below 1 comes first, as a negative slot would wrap in the cast. The empty
    // result is what leaves a button blank.
    if (slot < 1 || static_cast<std::size_t>(slot) > units.size()) return {};
    return units[static_cast<std::size_t>(slot) - 1].caption;
}

std::span<const UnitCategory> unitCategories() {
    return kCategories;
}

std::string_view categoryCaption(int slot) {
    if (slot < 1 || static_cast<std::size_t>(slot) > kCategories.size()) return {};
    return kCategories[static_cast<std::size_t>(slot) - 1].caption;
}

const UnitCategory* findCategory(std::string_view caption) {
    for (const UnitCategory& c : kCategories) {
        // Points into a constant array that lasts as long as the program, so callers may keep the
        // pointer and must not free it.
        if (c.caption == caption) return &c;
    }
    return nullptr;
}

std::span<const FactorException> lengthFactorExceptions() {
    return kLengthExceptions;
}

}  // namespace cenke::conversion
