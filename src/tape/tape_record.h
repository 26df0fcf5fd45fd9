#pragma once

// The tape file's text form of a TapeLine: one line per TapeLine, ten tab-separated fields
// (time, key, marker, value, result, printed, then what a correction needs: calculation,
// start, keys, and "k" for the k-th keyed number or "R" for a recalled one) in UTF-8.
// Records of six fields, written before the last four existed, still read: their lines
// are marked `legacy`. A backslash, a tab, a line feed and a
// carriage return inside a field are written as \\ \t \n \r, so a record never spans lines.

#include <string>
#include <string_view>

#include "tape/tape_line.h"

#include "engine/utf8.h"

namespace cenke::tape {

// The record without its line feed.
std::string encodeRecord(const TapeLine& line);

// True when `text` (without its line feed) is a whole record: valid UTF-8, six or ten fields
// (the seventh a decimal number or empty), only
// known escapes, no other control characters, and a time stamp of the form
// "2026-12-13T21:15:03" followed by "Z", "+08:00" or nothing. Allocates nothing.
bool isRecord(std::string_view text);

// The line of a text for which isRecord holds.
TapeLine decodeRecord(std::string_view text);

using cenke::isValidUtf8;

}  // namespace cenke::tape
