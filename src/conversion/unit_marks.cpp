/*
 * Writes and reads the marks that unit captions carry. Marking puts the mark and two spaces on
 * each side of the name; removing a mark also trims the spaces, so the plain name comes back.
 */
#include "conversion/unit_marks.h"

namespace cenke::conversion {

namespace {

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string marked(std::string_view mark, std::string_view name) {
    std::string caption;
    // Room for the name, two marks and four spaces: "米(m)" has 6 bytes and a star 3, so 6 + 2 * (3
    // + 2) = 16.
    caption.reserve(name.size() + 2 * (mark.size() + 2));
    caption.append(mark).append("  ").append(name).append("  ").append(mark);
    return caption;
}

}  // namespace

std::string sourceCaption(std::string_view name) {
    return marked(kSourceMark, name);
}

std::string targetCaption(std::string_view name) {
    return marked(kTargetMark, name);
}

std::string withoutMark(std::string_view caption, std::string_view mark) {
    std::string text(caption);
    // Stops early when fewer than two marks are present, so a plain caption passes through with
    // just its outer spaces trimmed.
    for (int removed = 0; removed < 2; ++removed) {
        const auto at = text.find(mark);
        if (at == std::string::npos) break;
        text.erase(at, mark.size());
    }
    return std::string(trimSpaces(text));
}

std::string unitName(std::string_view caption) {
    return withoutMark(withoutMark(caption, kSourceMark), kTargetMark);
}

bool hasSourceMark(std::string_view caption) {
    return caption.find(kSourceMark) != std::string_view::npos;
}

bool startsWithMark(std::string_view caption, std::string_view mark) {
    return caption.starts_with(mark);
}

}  // namespace cenke::conversion
