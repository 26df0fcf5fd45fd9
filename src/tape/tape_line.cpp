/*
 * Builds the text of a tape line, counting its width in print columns through gbkLength while
 * sizing and copying it in bytes.
 */
#include "tape/tape_line.h"

#include <algorithm>

#include "engine/number_text.h"

namespace cenke::tape {

void printLineInto(std::string& line, std::string_view setting, std::string_view number,
                   std::string_view marker) {
    line.clear();
    if (setting.empty() && number.empty() && marker.empty()) return;
    const int used = gbkLength(setting) + gbkLength(number);
    // The floor of the gap keeps a number too wide for its columns from giving a negative size. "2
    // 5/4" and "12.00" use 10 columns, so the gap is 10.
    const int minimumGap = !setting.empty() && !number.empty() ? 1 : 0;
    const auto gap = static_cast<std::size_t>(std::max(kNumberColumns - used, minimumGap));
    // Laid out in one piece: the line is made at its length, spaces and all.
    line.resize(setting.size() + gap + number.size() + (marker.empty() ? 0 : 1 + marker.size()),
                ' ');
    char* out = std::copy(setting.begin(), setting.end(), line.data()) + gap;
    out = std::copy(number.begin(), number.end(), out);
    // The skipped byte is one of the spaces resize filled in.
    if (!marker.empty()) std::copy(marker.begin(), marker.end(), out + 1);
}

std::string printLine(std::string_view setting, std::string_view number, std::string_view marker) {
    std::string line;
    printLineInto(line, setting, number, marker);
    return line;
}

std::string withChangedMark(std::string_view printed) {
    std::string line(printed);
    // A line already wider than 24 columns gets no padding.
    line.append(static_cast<std::size_t>(std::max(kLineColumns - gbkLength(printed), 0)), ' ');
    line += ' ';
    line += kChangedMark;
    return line;
}

}  // namespace cenke::tape
