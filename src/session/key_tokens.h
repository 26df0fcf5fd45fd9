#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cenke {

// Turns one written token into the keys it stands for: a key text as it stands ("AC" and
// "CE" included), an ASCII alias ("+", "sqrt", "M+", ...), or a number such as "12.5" keyed
// digit by digit. Returns nothing for a token that names no key.
std::optional<std::vector<std::string>> keysForToken(std::string_view token);

}  // namespace cenke
