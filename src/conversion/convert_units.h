#pragma once

#include <string_view>

namespace cenke::conversion {

// value in the source unit, expressed in the target unit, by one multiplication with the
// factor stored for the pair. Names and the category are compared byte for byte.
// - An unknown or empty category, or a source that is not a unit of it, gives 0.
// - A target that is empty (not chosen yet), not a unit of the category, or the source itself
//   leaves the value unchanged.
double convertUnits(std::string_view sourceName, std::string_view targetName, double value,
                    std::string_view category);

}  // namespace cenke::conversion
