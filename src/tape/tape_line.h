#pragma once

// One line of the paper tape and the way it is printed.
//
// Printed layout (columns as the Chinese code page counts them: ASCII 1, any other
// character 2):
//
//   columns  1..20  the number, right-aligned so that it ends in column 20; a result
//                   printed under a fixed decimal setting carries that setting at the left
//                   (decimal caption, a space, rounding caption, e.g. "2 5/4", "Add2 CUT")
//   column   21     a space
//   columns 22..24  the marker, left-aligned, at most 3 columns, nothing written after it
//
//   "                  12 ＋"      12 taken by the plus key
//   "2 5/4          12.00 ✱"      a total under two fixed decimals, rounded 5/4
//   "                     AC"      the AC key (no number)
//
// A number (or a setting plus a number) too wide for its 20 columns is never cut: the line
// grows to the right instead, with one space between the setting and the number. A blank
// line has no text at all.
//
// Markers:
//   ＋ － × ÷   a number taken by an operator key; alone, with no number: the waiting
//               operator was replaced
//   ＝          a number taken by the equals key (or completing a memory key), and the
//               result of ％, √, a fraction and a re-rounding by "5/4" or "..."
//   ✱           the total that the equals key prints: the operator chain ends there
//   ％          the percentage taken by the percent key
//   √           the number whose square root was taken
//   1/x .. 9/x  the number whose fraction (numerator over the number) was taken
//   M＋ M－     the value added to or subtracted from the memory
//   MRC  MC     the memory recalled, the memory cleared (the cleared value is printed)
//   GT   GTC    the grand total recalled, the grand total cleared (value printed)
//   EX-  EX+    a calculation step taken back, and redone; the value is what shows after
//   AC   CE     the calculation cleared; a blank line follows
//   E           the message of a refused division by zero, in the number's place
//   舍入 位数   a selector changed: printed at the left with its new caption ("舍入 UP"),
//               with the re-rounded number when a result is on show
//   开始        the dated line that heads a run of the program or a cleared tape
//   更正        heads a correction block: the number changed, old → new; the block's
//               lines follow, each line whose text changed ending in "改"

#include <cstdint>
#include <string>
#include <string_view>

namespace cenke::tape {

inline constexpr int kNumberColumns = 20;
inline constexpr int kLineColumns = 24;

inline constexpr std::string_view kCorrectionMarker = "更正";
inline constexpr std::string_view kChangedMark = "改";
inline constexpr std::string_view kRunMarker = "开始";

struct TapeLine {
    std::string time;     // local time, "2026-12-13T21:15:03+08:00"
    std::string key;      // the key text that printed the line ("＋", "AC", "M＋", ...)
    std::string marker;   // see above; empty on a blank line
    std::string value;    // the number that entered the calculation (or the divisor refused)
    std::string result;   // the result, total, memory or recalled value; the message text
                          // on an "E" line
    std::string printed;  // the line as printed

    // What working a calculation again needs; records written before these fields existed
    // leave them empty and set `legacy`.
    std::uint64_t calculation = 0;  // the calculation the line belongs to; 0: none
    std::string start = {};  // on the first line of a calculation (or of its corrected form): the
                             // selectors and numerator it started with, "5/4 F 1" (and " 换算"
                             // when its keys went to the unit converter)
    std::string keys = {};   // the keys pressed in the calculation since its previous line, up
                             // to the one that printed this line, separated by spaces
    int keyedNumber = 0;     // k > 0: the line's number is the k-th the user keyed in the
                             // calculation (linesForKey marks it 1; the session numbers it)
    bool recalled = false;   // the line's number was recalled (MRC, GT), not keyed
    bool legacy = false;     // read from a record without the fields above

    bool operator==(const TapeLine&) const = default;
};

// The printed text of a line: `setting` is empty or e.g. "2 5/4"; `number` may be empty.
std::string printLine(std::string_view setting, std::string_view number, std::string_view marker);
// The same, written over `line` in the room it has.
void printLineInto(std::string& line, std::string_view setting, std::string_view number,
                   std::string_view marker);

// A line of a correction block whose text changed: padded to the line's width, then "改".
std::string withChangedMark(std::string_view printed);

}  // namespace cenke::tape
