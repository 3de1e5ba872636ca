#pragma once
#include <string>

namespace screens {

// The outbound side of the shop's bonus rows 1 to 5: the maker's social page, the game's
// social page, the maker's microblog, the store page of the current release, and the share
// sheet with that store link. Every address comes from the settings file, and only an
// http:// or https:// address is ever handed on; anything else is refused into the debug log.

// The address behind row 1 to 5 ("" when the settings name none or the row is another).
std::string bonusRowAddress(int row);
// Opens the row's page, or shares the store link for row 5. Nothing is reported back: the
// row's reward does not depend on it.
void bonusLink(int row);

}  // namespace screens
