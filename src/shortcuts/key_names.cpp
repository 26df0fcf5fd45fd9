/*
 * Translates between key codes and the names used in shortcut texts. Both directions rest on one
 * name table: code to name goes through an array indexed by code, while name to code searches the
 * table and falls back to the first GBK byte of the text. That fallback is also what resolves
 * capital letters, which the table does not list.
 */
#include "shortcuts/key_names.h"

#include <iconv.h>

#include <cerrno>

namespace cenke::shortcuts {
namespace {

// Evaluated at compile time, so a table code beyond the array's end stops the build. Codes without
// an entry keep an empty view.
constexpr KeyNameArray buildKeyNames() {
    KeyNameArray names{};
    for (const KeyName& k : kKeyNameTable) names[k.code] = k.name;
    return names;
}

constexpr KeyNameArray kKeyNames = buildKeyNames();

bool isCaptureOnlyName(int code) {
    return code == kShiftKeyCode || code == kCtrlKeyCode || code == kAltKeyCode;
}

// Length of the UTF-8 sequence that starts with byte b, 0 for a byte that starts none.
std::size_t utf8SequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

constexpr int kUnmappableByte = '?';

}  // namespace

const KeyNameArray& keyNames() {
    return kKeyNames;
}

int keyNameOf(int code, std::string& capturedKeyName) {
    if (code < 1 || code > 254) return 255;
    if (code >= 'A' && code <= 'Z') {
        capturedKeyName = std::string(1, static_cast<char>(code));
    } else {
        // A key without a name overwrites the previous name with the empty text, so an earlier
        // key's name cannot linger.
        capturedKeyName = std::string(kKeyNames[code]);
    }
    return code;
}

int keyCodeOfName(std::string_view name) {
    for (const KeyName& k : kKeyNameTable) {
        // A skipped modifier name falls through to its first byte: "Shift" gives 83, the code of
        // S.
        if (k.name == name && !isCaptureOnlyName(k.code)) return k.code;
    }
    return firstGbkByte(name);
}

std::string shownShortcutText(std::string_view stored) {
    static constexpr std::string_view kJoin = "＋";
    // The joiner is the full-width plus, so in "Ctrl＋+" the last match lies before the ASCII "+",
    // which is left as the name.
    const std::size_t join = stored.rfind(kJoin);
    const std::size_t nameStart = join == std::string_view::npos ? 0 : join + kJoin.size();
    const std::string_view name = stored.substr(nameStart);
    for (const auto& [keypadName, shown] : kKeypadKeyNames) {
        if (name == keypadName)
            return std::string(stored.substr(0, nameStart)) + std::string(shown);
    }
    return std::string(stored);
}

int firstGbkByte(std::string_view utf8) {
    if (utf8.empty()) return 0;
    const auto lead = static_cast<unsigned char>(utf8.front());
    const std::size_t length = utf8SequenceLength(lead);
    if (length == 1) return lead;  // ASCII is the same in GBK
    // Checked before the copy below, which would otherwise read past the end of a truncated text.
    if (length == 0 || length > utf8.size()) return kUnmappableByte;

    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return kUnmappableByte;
    char in[4];
    for (std::size_t i = 0; i < length; ++i) in[i] = utf8[i];
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = length;
    std::size_t outLeft = sizeof out;
    const std::size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (converted == static_cast<std::size_t>(-1) || outPtr == out) return kUnmappableByte;
    return static_cast<unsigned char>(out[0]);
}

}  // namespace cenke::shortcuts
