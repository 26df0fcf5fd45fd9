#pragma once

#include <string_view>

namespace cenke {

// Texts the user sees in more than one place; each is written once here.
inline constexpr std::string_view kProductName = "岑柯财务计算器";
// The title of every notice the calculator shows (a second copy, an unwritable file, a paste
// it refuses).
inline constexpr std::string_view kNoticeTitle = "提示信息！";
// The options page's button and the capture dialog it leads to.
inline constexpr std::string_view kSetShortcutsText = "设置快捷键";

}  // namespace cenke
