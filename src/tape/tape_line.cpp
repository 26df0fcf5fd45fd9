#include "tape/tape_line.h"

#include <algorithm>

#include "engine/number_text.h"

namespace cenke::tape {

std::string printLine(std::string_view setting, std::string_view number, std::string_view marker) {
    if (setting.empty() && number.empty() && marker.empty()) return {};
    const int used = gbkLength(setting) + gbkLength(number);
    const int minimumGap = !setting.empty() && !number.empty() ? 1 : 0;
    const int gap = std::max(kNumberColumns - used, minimumGap);
    std::string line;
    line.reserve(setting.size() + static_cast<std::size_t>(gap) + number.size() + 1 +
                 marker.size());
    line += setting;
    line.append(static_cast<std::size_t>(gap), ' ');
    line += number;
    if (!marker.empty()) {
        line += ' ';
        line += marker;
    }
    return line;
}

std::string withChangedMark(std::string_view printed) {
    std::string line(printed);
    line.append(static_cast<std::size_t>(std::max(kLineColumns - gbkLength(printed), 0)), ' ');
    line += ' ';
    line += kChangedMark;
    return line;
}

}  // namespace cenke::tape
