#pragma once

#include <string>

#include "session/desk_controls.h"
#include "shortcuts/shortcut_table.h"

namespace cenke {

// The tooltip of the control that shortcut slot `slot` (1 to 32) runs: the key's spoken name
// and the combination the table binds to it, e.g. "乘（快捷键 *）". Give it the table as
// last applied, so that the tip names the combination that works now.
std::string shortcutTip(const shortcuts::ShortcutTable& applied, int slot);

// The tooltip of a keypad control that is no calculator key: its name, what it does and its
// fixed combination, e.g. "纸带：显示或隐藏纸带（快捷键 Ctrl＋T）".
std::string deskControlTip(const DeskControl& control);

}  // namespace cenke
