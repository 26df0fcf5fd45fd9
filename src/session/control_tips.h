#pragma once

#include <string>

#include "shortcut_table.h"

namespace cenke {

// The tooltip of the control that shortcut slot `slot` (1 to 32) runs: the key's spoken name
// and the combination the table binds to it, e.g. "乘（快捷键 *）". Give it the table as
// last applied, so that the tip names the combination that works now.
std::string shortcutTip(const shortcuts::ShortcutTable& applied, int slot);

}  // namespace cenke
