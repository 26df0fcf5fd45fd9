#pragma once

namespace cenke {

// Loads Qt's own Chinese texts (qtbase_zh_CN from Qt's translations folder), so that the
// toolkit's dialogs and menus — file dialogs, print preview, text-field menus — speak the
// calculator's language whatever the desktop's locale. Once per run; later calls only answer.
// Without the translations (Debian: qt6-translations-l10n) those windows stay in English:
// returns false after one line on standard error.
bool installQtTranslations();

}  // namespace cenke
