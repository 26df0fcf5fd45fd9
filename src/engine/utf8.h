#pragma once

#include <cstddef>
#include <string_view>

namespace cenke {

// The length of the well-formed UTF-8 sequence that starts at text[i] (1 for ASCII), or 0
// when none starts there (a stray continuation byte, a cut sequence, an overlong form, a
// surrogate or a value beyond U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i);

bool isValidUtf8(std::string_view text);

}  // namespace cenke
