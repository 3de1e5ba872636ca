#pragma once
#include <string>

namespace screens {

// The current language's text for a key; empty when the language lacks it (nothing is drawn).
std::string tx(const std::string& key);

// The main menu's version label: "men1" and the version.
std::string versionText();

}  // namespace screens
