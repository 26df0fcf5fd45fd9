#pragma once

// Numbers in and out through the clipboard.

#include <string>
#include <string_view>
#include <vector>

namespace cenke::tape {

struct PasteResult {
    std::vector<std::string> keys;  // the key texts to type; empty when refused
    std::string error;              // a short notice when refused, empty otherwise
};

// Reads a number from a pasted text and returns the keys that type it: its digits and
// ".", then "＋/－" when it is negative. Accepted: surrounding white space, an optional
// leading "-", digits with at most one ".", and group separators ("," or a space, also the
// no-break spaces) between groups of three digits in the whole part. Leading zeros are not
// typed (a zero whole part starts with "."), so the keys give the number itself.
//
// Refused, with an error text: anything else (letters, two points, "1,5" where the comma may
// be a decimal comma, an exponent), and a number the entry cannot hold: more than 13 digits
// before the point or more than 20 characters as typed. A number is never cut short.
//
// The keys start a new number only where a digit key does (after an operator, ＝ and so on);
// while a number is being keyed they continue it.
PasteResult parsePaste(std::string_view text);

// The display's number text for copying: without group marks ("," or spaces), and without
// the bare point a whole number shows ("1,234." gives "1234", "0." gives "0"). A text that
// is no number (such as the author credit) comes back unchanged.
std::string copyText(std::string_view display);

}  // namespace cenke::tape
