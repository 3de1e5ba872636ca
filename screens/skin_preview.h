#pragma once
#include <optional>
#include <string>

namespace screens {

// `shopSkinShow`: the animated preview sprite of skin 0 to 5 (six frames each), none for any
// other number.
std::optional<std::string> shopSkinShow(int skin);

}  // namespace screens
