#pragma once

#include <QString>
#include <string_view>

namespace cenke {

// A UTF-8 text of the plain C++ layers (key table, session, tables) as a Qt string. Views need
// not end in a zero, so the length is passed.
inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace cenke
