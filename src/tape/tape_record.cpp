/*
 * Turns a tape line into one row of tab-separated text and back. encodeRecord escapes each field,
 * so a raw tab in the row is always a separator and a line break never appears raw. decodeRecord
 * splits at the tabs first and unescapes afterwards, and it checks almost nothing itself, so text
 * from outside should pass isRecord before it. Both readers also take the shorter six-field form,
 * which decodes to a line marked legacy.
 */
#include "tape/tape_record.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace cenke::tape {

namespace {

// Both forms share their first six fields in the same order, so decodeRecord can read those before
// it knows which form it has.
constexpr int kLegacyFieldCount = 6;
constexpr int kFieldCount = 10;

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
            // Any other letter after the backslash gives a single backslash, which covers the
            // escaped backslash itself.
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
        // A 'd' in the shape stands for any digit, every other character for itself.
        if (kShape[i] == 'd' ? !isDigit(t[i]) : t[i] != kShape[i]) return false;
    }
    const std::string_view zone = t.substr(kShape.size());
    if (zone.empty() || zone == "Z") return true;
    return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && isDigit(zone[1]) &&
           isDigit(zone[2]) && zone[3] == ':' && isDigit(zone[4]) && isDigit(zone[5]);
}

std::string numberField(const TapeLine& line) {
    // Recalled wins: the keyed number of such a line is not written.
    if (line.recalled) return "R";
    return line.keyedNumber > 0 ? std::to_string(line.keyedNumber) : std::string();
}

// Digits only, as the calculation field is written.
bool isCount(std::string_view field) {
    // Nineteen digits are at most 9999999999999999999, below the 64-bit limit of about 1.8e19, so
    // countOf cannot overflow. An empty field passes too and counts as 0.
    if (field.size() > 19) return false;
    for (char c : field) {
        if (!isDigit(c)) return false;
    }
    return true;
}

std::uint64_t countOf(std::string_view field) {
    std::uint64_t n = 0;
    for (char c : field) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    return n;
}

}  // namespace

std::string encodeRecord(const TapeLine& line) {
    std::string out;
    const std::string calculation =
        line.calculation == 0 ? std::string() : std::to_string(line.calculation);
    const std::string number = numberField(line);
    out.reserve(line.time.size() + line.key.size() + line.marker.size() + line.value.size() +
                line.result.size() + line.printed.size() + line.start.size() + line.keys.size() +
                calculation.size() + number.size() + kFieldCount);
    // This order is the stored format: decodeRecord reads the fields by the same positions.
    const std::array<const std::string*, kFieldCount> fields = {
        &line.time,    &line.key,    &line.marker, &line.value, &line.result,
        &line.printed, &calculation, &line.start,  &line.keys,  &number};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '\t';
        appendEscaped(out, *fields[i]);
    }
    return out;
}

bool isRecord(std::string_view text) {
    int tabs = 0;
    std::size_t timeEnd = std::string_view::npos;
    std::size_t calculationStart = 0;
    std::size_t calculationEnd = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            ++tabs;
            if (tabs == 1) timeEnd = i;
            // The sixth tab ends the sixth field, so the calculation field starts just after it.
            if (tabs == kLegacyFieldCount) calculationStart = i + 1;
            if (tabs == kLegacyFieldCount + 1) calculationEnd = i;
        } else if (c == '\\') {
            // The character after a backslash is consumed with it, so the second of two
            // backslashes never starts an escape.
            if (i + 1 >= text.size()) return false;
            const char e = text[++i];
            if (e != '\\' && e != 't' && e != 'n' && e != 'r') return false;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // The cast matters where char is signed: bytes of Chinese text would otherwise compare
            // as negative and be refused here.
            return false;
        }
    }
    if (tabs == kFieldCount - 1) {
        if (!isCount(text.substr(calculationStart, calculationEnd - calculationStart)))
            return false;
    } else if (tabs != kLegacyFieldCount - 1) {
        return false;
    }
    return isTimeStamp(text.substr(0, timeEnd)) && isValidUtf8(text);
}

TapeLine decodeRecord(std::string_view text) {
    std::array<std::string_view, kFieldCount> fields;
    int count = 0;
    for (std::size_t start = 0; count < kFieldCount; ++count) {
        const std::size_t tab = text.find('\t', start);
        fields[count] = text.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (tab == std::string_view::npos) {
            // Counts the last field, which has no tab after it, so five tabs give a count of 6.
            ++count;
            break;
        }
        start = tab + 1;
    }
    TapeLine line;
    line.time = unescape(fields[0]);
    line.key = unescape(fields[1]);
    line.marker = unescape(fields[2]);
    line.value = unescape(fields[3]);
    line.result = unescape(fields[4]);
    line.printed = unescape(fields[5]);
    if (count < kFieldCount) {
        line.legacy = true;
        return line;
    }
    // countOf does not check for digits; isRecord has to have done so.
    line.calculation = countOf(fields[6]);
    line.start = unescape(fields[7]);
    line.keys = unescape(fields[8]);
    const std::string number = unescape(fields[9]);
    line.recalled = number == "R";
    // isRecord does not check this field, so here anything but "R" or one to eight digits leaves
    // keyedNumber at 0. Eight digits always fit an int.
    if (!line.recalled && isCount(number) && !number.empty() && number.size() < 9)
        line.keyedNumber = static_cast<int>(countOf(number));
    return line;
}

}  // namespace cenke::tape
