#include "shell/achievement_popup.h"

#include <vector>

#include "shell/globals.h"
#include "shell/xlt.h"

namespace game {

std::string achievementPopupTitle(int achievement) {
    return "'" + xlt("achT" + std::to_string(achievement)).value_or(std::string()) + "'";
}

namespace popupBox {

// the plate runs from -381 to +195; the reward's icon and plate stand right of it
const rt::TextBox heading{.name = "achievement pop-up heading", .left = -275, .top = -56, .right = 185,
                          .bottom = -20, .scale = 0.63, .align = rt::HAlign::Left,
                          .texts = [] { return std::vector<rt::BoxText>{{xlt("ach0").value_or(std::string())}}; }};
// from below the heading down to the plate's lower edge: two lines
const rt::TextBox title{.name = "achievement pop-up title", .left = -275, .top = -14, .right = 185, .bottom = 52,
                        .scale = 0.58, .align = rt::HAlign::Left, .valign = rt::VAlign::Top, .shrinkBoth = true,
                        .wrap = 720, .lineSep = 39, .texts = [] {
                            std::vector<rt::BoxText> out;
                            for (int n = 0; n < kAchievements; ++n) out.push_back({achievementPopupTitle(n)});
                            return out;
                        }};

}  // namespace popupBox

}  // namespace game
