/*
 * Looks up texts in the current language, turning a missing one into an empty string.
 */
#include "screens/ui_text.h"

#include "shell/globals.h"
#include "shell/xlt.h"

namespace screens {

std::string tx(const std::string& key) { return game::xlt(key).value_or(std::string()); }

std::string versionText() { return tx("men1") + " " + game::globals().version; }

}  // namespace screens
