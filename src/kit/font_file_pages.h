#pragma once

#include <cstddef>
#include <string_view>

namespace cenke {

// Whether `path` names a font file by its extension (.ttf, .otc, ...), in any letter case.
bool isFontFilePath(std::string_view path);

// Drops from this process the pages of the font files it has mapped read-only, and returns how
// many mappings it found. The font library maps each file whole and never writes to it, so
// a page it reads again comes back from the system's file cache, unchanged. Worth doing once
// the first texts are drawn: the hinter reads dozens of reference glyphs of a Chinese font
// once to measure the face, and every page it touched (with its neighbours, which the system
// maps along) would stay counted against the calculator for as long as it runs. Mappings that
// can be written, and files of any other kind, are left as they are.
std::size_t releaseFontFilePages();

}  // namespace cenke
