#pragma once
#include <string>

#include "runtime/text_box.h"

namespace game {

// The achievement pop-up's title line: the achievement's title in quotes.
std::string achievementPopupTitle(int achievement);

// The pop-up's texts on its plate, from the plate's anchor (the view's centre x, the line).
namespace popupBox {
extern const rt::TextBox heading;
extern const rt::TextBox title;
}  // namespace popupBox

}  // namespace game
