#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cenke {

// One section of the help file: its anchor, its heading and the HTML that follows the heading.
struct HelpSection {
    std::string_view id;
    std::string_view title;
    std::string (*body)();
};

// The help file's sections in the order they are shown, each with its entry in the page's
// table of contents. A new section is one more row of this list.
std::span<const HelpSection> helpSections();

// The help file: one HTML document of all the sections. Its worked examples are computed by
// the engine itself and its key tables come from the key and shortcut tables, so they cannot go
// stale.
std::string helpHtml();

}  // namespace cenke
