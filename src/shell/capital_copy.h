#pragma once

#include <string_view>

namespace cenke {

// Copies a number in capitals (大写金额) to the clipboard and shows the text in a notice, so that
// it can be checked before it is pasted (with a second line when it was rounded to 分). A text
// that is no amount gets a notice saying why, and the clipboard keeps what it held.
// Returns true when the clipboard got the text.
bool copyCapitalAmount(std::string_view number);

}  // namespace cenke
