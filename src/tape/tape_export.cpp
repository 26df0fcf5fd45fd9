#include "tape/tape_export.h"

#include <string_view>

#include "engine/key_table.h"

namespace cenke::tape {

namespace {

void appendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// The key as its button is named to the user: the label-buttons by their names (舍入, 位数,
// 子) rather than by the texts the engine knows them by ("5/4", "...", "x/x").
std::string_view keyName(std::string_view key) {
    const KeyInfo* info = findKey(key);
    return info != nullptr && info->style == KeyStyle::Selector ? info->button : key;
}

}  // namespace

std::string exportText(const std::vector<TapeLine>& lines) {
    std::string out;
    for (const TapeLine& line : lines) {
        out += line.printed;
        out += '\n';
    }
    return out;
}

std::string exportCsv(const std::vector<TapeLine>& lines) {
    std::string out = "time,key,value,result\r\n";
    for (const TapeLine& line : lines) {
        if (line.printed.empty()) continue;
        const std::string_view fields[] = {line.time, keyName(line.key), line.value, line.result};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (i > 0) out += ',';
            appendCsvField(out, fields[i]);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace cenke::tape
