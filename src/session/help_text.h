#pragma once

#include <string>

namespace cenke {

// The help file: one HTML document with the pages "欢迎页面", "基本计算", "按键说明" and
// "版权声明". Its worked examples are computed by the engine itself, so they cannot go stale.
std::string helpHtml();

}  // namespace cenke
