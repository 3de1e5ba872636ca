#pragma once
#include <string>

namespace screens {

// The current language's text for a key; empty when the language lacks it (nothing is drawn).
std::string tx(const std::string& key);

}  // namespace screens
