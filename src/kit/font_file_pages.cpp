/*
 * Goes through the process's own memory map line by line and tells the kernel to drop the pages of
 * private, read-only font mappings. Each line is parsed into a fresh Mapping, filtered by
 * permissions and path, then passed to madvise. No state is kept between calls, and if the map
 * cannot be opened the count is simply 0.
 */
#include "kit/font_file_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace cenke {

namespace {

constexpr std::array<std::string_view, 9> kFontExtensions = {
    ".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pfa", ".pcf", ".woff", ".woff2"};

// The length check must come first, or the subtraction would step before the start of text. Bytes
// go through unsigned char because tolower is undefined for negative values, which UTF-8 path
// bytes can be.
bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// One line of /proc/self/maps: "start-end perms offset dev inode path".
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string permissions;
    std::string path;
};

bool parseMapping(const std::string& line, Mapping& out) {
    std::istringstream in(line);
    std::string range;
    std::string offset;
    std::string device;
    std::string inode;
    if (!(in >> range >> out.permissions >> offset >> device >> inode)) return false;
    const std::size_t dash = range.find('-');
    if (dash == std::string::npos) return false;
    const char* first = range.data();
    const char* last = first + range.size();
    // The bounds are hexadecimal without a prefix: "1000-3000" gives 4096 and 12288, a length of
    // 8192 bytes.
    if (std::from_chars(first, first + dash, out.start, 16).ec != std::errc() ||
        std::from_chars(first + dash + 1, last, out.end, 16).ec != std::errc())
        return false;
    // The path comes last and may contain spaces, so the rest of the line is taken whole. An
    // anonymous mapping has none and leaves the path empty, which is no parse failure.
    std::getline(in >> std::ws, out.path);
    return out.end > out.start;
}

}  // namespace

bool isFontFilePath(std::string_view path) {
    return std::any_of(kFontExtensions.begin(), kFontExtensions.end(),
                       [path](std::string_view e) { return endsWithIgnoringCase(path, e); });
}

std::size_t releaseFontFilePages() {
    // The maps file, not smaps: smaps would count every page of every mapping to say nothing
    // that is needed here.
    std::ifstream maps("/proc/self/maps");
    std::size_t released = 0;
    std::string line;
    while (std::getline(maps, line)) {
        Mapping m;
        // Read-only and private: no page can hold anything but the file's own bytes.
        if (!parseMapping(line, m) || m.permissions != "r--p" || !isFontFilePath(m.path)) continue;
        // Only mappings for which the kernel accepts the advice are counted.
        if (::madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) == 0)
            ++released;
    }
    return released;
}

}  // namespace cenke
