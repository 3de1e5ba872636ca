#include "screens/ui_text.h"

#include "shell/xlt.h"

namespace screens {

std::string tx(const std::string& key) { return game::xlt(key).value_or(std::string()); }

}  // namespace screens
