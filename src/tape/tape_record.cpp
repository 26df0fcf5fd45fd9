#include "tape/tape_record.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace cenke::tape {

namespace {

constexpr int kFieldCount = 6;

void appendEscaped(std::string& out, std::string_view field) {
    for (char c : field) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

std::string unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '\\' && i + 1 < field.size()) {
            const char e = field[++i];
            c = e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : '\\';
        }
        out += c;
    }
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "dddd-dd-ddTdd:dd:dd" then "", "Z" or "+hh:mm" / "-hh:mm".
bool isTimeStamp(std::string_view t) {
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    if (t.size() < kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] == 'd' ? !isDigit(t[i]) : t[i] != kShape[i]) return false;
    }
    const std::string_view zone = t.substr(kShape.size());
    if (zone.empty() || zone == "Z") return true;
    return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && isDigit(zone[1]) &&
           isDigit(zone[2]) && zone[3] == ':' && isDigit(zone[4]) && isDigit(zone[5]);
}

}  // namespace

std::string encodeRecord(const TapeLine& line) {
    std::string out;
    out.reserve(line.time.size() + line.key.size() + line.marker.size() + line.value.size() +
                line.result.size() + line.printed.size() + kFieldCount);
    const std::array<const std::string*, kFieldCount> fields = {
        &line.time, &line.key, &line.marker, &line.value, &line.result, &line.printed};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '\t';
        appendEscaped(out, *fields[i]);
    }
    return out;
}

bool isRecord(std::string_view text) {
    int tabs = 0;
    std::size_t timeEnd = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            if (++tabs == 1) timeEnd = i;
        } else if (c == '\\') {
            if (i + 1 >= text.size()) return false;
            const char e = text[++i];
            if (e != '\\' && e != 't' && e != 'n' && e != 'r') return false;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return tabs == kFieldCount - 1 && isTimeStamp(text.substr(0, timeEnd)) && isValidUtf8(text);
}

TapeLine decodeRecord(std::string_view text) {
    std::array<std::string_view, kFieldCount> fields;
    std::size_t start = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        const std::size_t tab = i + 1 < kFieldCount ? text.find('\t', start) : text.size();
        fields[i] = text.substr(start, tab - start);
        start = tab + 1;
    }
    return {unescape(fields[0]), unescape(fields[1]), unescape(fields[2]),
            unescape(fields[3]), unescape(fields[4]), unescape(fields[5])};
}

}  // namespace cenke::tape
