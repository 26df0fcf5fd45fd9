#pragma once

#include <string>
#include <string_view>

namespace cenke::conversion {

// A unit button marked as the source reads "★  name  ★", one marked as the target
// "☆  name  ☆".
inline constexpr std::string_view kSourceMark = "★";
inline constexpr std::string_view kTargetMark = "☆";

std::string sourceCaption(std::string_view name);
std::string targetCaption(std::string_view name);

// The caption with up to two `mark`s removed and the spaces at both ends trimmed.
std::string withoutMark(std::string_view caption, std::string_view mark);

// The plain unit name of a caption, with or without marks.
std::string unitName(std::string_view caption);

bool hasSourceMark(std::string_view caption);
bool startsWithMark(std::string_view caption, std::string_view mark);

}  // namespace cenke::conversion
