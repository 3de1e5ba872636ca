/*
 * Builds a skin's preview sprite name from its number, within 0 to 5.
 */
#include "screens/skin_preview.h"

namespace screens {

std::optional<std::string> shopSkinShow(int skin) {
    if (skin < 0 || skin > 5) return std::nullopt;
    return "spr_shopSkin" + std::to_string(skin);
}

}  // namespace screens
