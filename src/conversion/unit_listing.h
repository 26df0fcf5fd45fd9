#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_state.h"
#include "conversion/unit_converter.h"

namespace cenke::conversion {

// One line per unit, categories and units in button order: the category caption, the unit's
// slot number and its caption, separated by tabs ("长度换算\t2\t米(m)").
std::vector<std::string> unitListingLines();

// The buttons a person clicks to convert from one unit to another.
struct ConversionChoice {
    int categoryTag = 0;
    int sourceTag = 0;
    int targetTag = 0;
};

struct ConversionLookup {
    std::optional<ConversionChoice> choice;
    std::string error;  // set when choice is empty
};

// Finds the category and the two units by their exact captions. Unknown names, and a target
// equal to the source (a second click on the source cancels it), are reported in `error`.
ConversionLookup lookupConversion(std::string_view category, std::string_view source,
                                  std::string_view target);

// A fresh converter after the clicks of `choice`: the "before" row reads "1", the "after"
// row the converted value. The unit clicks clear `engine` as AC does.
UnitConverter converterAfterClicks(const ConversionChoice& choice, CalcState& engine);

}  // namespace cenke::conversion
