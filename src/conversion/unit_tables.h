#pragma once

#include <span>
#include <string_view>

#include "conversion/ratio.h"

namespace cenke::conversion {

// The converter shows 26 category buttons (tags 201..226) and 26 unit buttons (tags 251..276);
// slot n of either list is the button with tag first + n - 1.
inline constexpr int kCategorySlots = 26;
inline constexpr int kUnitSlots = 26;
inline constexpr int kFirstCategoryTag = 201;
inline constexpr int kFirstUnitTag = 251;
inline constexpr int kLastCategoryTag = kFirstCategoryTag + kCategorySlots - 1;
inline constexpr int kLastUnitTag = kFirstUnitTag + kUnitSlots - 1;

inline constexpr std::string_view kLengthCategory = "长度换算";
inline constexpr std::string_view kAreaCategory = "面积换算";

// The caption is also the name that conversions compare byte for byte.
struct Unit {
    std::string_view caption;
    Ratio size;  // in metres, or square metres for areas
};

struct UnitCategory {
    std::string_view caption;
    std::span<const Unit> units;      // in button order
    std::span<const double> factors;  // units.size() squared, row = source, column = target

    double factor(int source, int target) const {
        return factors[static_cast<std::size_t>(source) * units.size() +
                       static_cast<std::size_t>(target)];
    }
    // Position of the unit with exactly this name, or -1.
    int unitIndex(std::string_view name) const;
    // Caption of unit slot 1..kUnitSlots; empty past the category's units.
    std::string_view unitCaption(int slot) const;
};

// The categories in use, in slot order (slots 1 and 2).
std::span<const UnitCategory> unitCategories();

// Caption of category slot 1..kCategorySlots; empty for the blank slots.
std::string_view categoryCaption(int slot);

// The category with exactly this caption, or nullptr.
const UnitCategory* findCategory(std::string_view caption);

// A factor before any exception: lengths round the exact ratio half up to seven decimal
// places, areas keep the exact ratio; both are then stored as the nearest double.
constexpr double sevenPlaceFactor(Ratio sourceSize, Ratio targetSize) {
    return nearestDouble(roundHalfUp(divide(sourceSize, targetSize), 7));
}
constexpr double exactFactor(Ratio sourceSize, Ratio targetSize) {
    return nearestDouble(divide(sourceSize, targetSize));
}

// Length pairs whose seven-place factor would lose the value; they keep more digits.
struct FactorException {
    std::string_view source;
    std::string_view target;
    double factor;
};
std::span<const FactorException> lengthFactorExceptions();

}  // namespace cenke::conversion
