/*
 * Finds both units in their category and multiplies by the factor stored for the pair.
 */
#include "conversion/convert_units.h"

#include "conversion/unit_tables.h"

namespace cenke::conversion {

double convertUnits(std::string_view sourceName, std::string_view targetName, double value,
                    std::string_view category) {
    const UnitCategory* units = findCategory(category);
    if (units == nullptr) return 0.0;
    const int source = units->unitIndex(sourceName);
    // Tested before the target, so an unknown source gives 0 even with no target chosen.
    if (source < 0) return 0.0;
    const int target = units->unitIndex(targetName);
    if (target < 0 || target == source) return value;
    return value * units->factor(source, target);
}

}  // namespace cenke::conversion
