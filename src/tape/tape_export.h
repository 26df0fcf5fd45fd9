#pragma once

#include <string>
#include <vector>

#include "tape/tape_line.h"

namespace cenke::tape {

// The tape as printed: UTF-8, one line per TapeLine (blank lines included), each ending in a
// line feed.
std::string exportText(const std::vector<TapeLine>& lines);

// RFC 4180 CSV in UTF-8: the header "time,key,value,result", then one record per printed
// line (blank lines left out), CRLF line ends, fields quoted when they hold a comma, a quote,
// CR or LF, with quotes doubled.
std::string exportCsv(const std::vector<TapeLine>& lines);

}  // namespace cenke::tape
