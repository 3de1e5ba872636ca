// The shop's eggs tab: six bonus rows, a rewarded video that pays every time and five
// outbound actions that pay once each, with the ticks of the rows already done.
#include <string>

#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/bonus_links.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

constexpr int kRows = 6;

double rowY(int i) { return 295 + 73.0 * i; }
bool rowDone(int i) { return i >= 1 && game::saveInfo().num(save::bonusKey(i)) == 1; }

}  // namespace

void Menu::eggsTabStep(const PointerFrame& p) {
    const double L = viewLeft(), T = viewTop();
    for (int i = 0; i < kRows; ++i)
        shop.bonusRows[static_cast<std::size_t>(i)].setRect(Rect{L + 32, T + rowY(i) - 31, L + 758, T + rowY(i) + 31});
    PointerFrame q = p;
    if (q.pressed && !Rect{viewLeft(), listGeometry.areaY, viewRight(), viewBottom()}.contains(p.x, p.y))
        q.pressed = false;
    auto& r = shop.bonusRows;
    Button* fired = updateButtons({&r[0], &r[1], &r[2], &r[3], &r[4], &r[5]}, q);
    if (!fired) return;
    const int i = static_cast<int>(fired - r.data());
    playClick(world());
    fired->pressed = 0;
    if (i >= 1 && !rowDone(i)) {
        menuReward = 1;
        eggFlight.clear();
        shop.bonusGet = i;
        arm(MenuTimer::ShopReward, 1);
    }
    game::sendAnalytics("SHOP SELECT", "BONUS ACTION " + std::to_string(i));
    bonusActions(i);
}

void Menu::bonusActions(int row) {
    if (row != 0) {
        // a row already done opens its page again and pays nothing
        bonusLink(row);
        return;
    }
    if (game::globals().reward_loaded == 1) {
        shop.bonusGet = 0;
        game::showRewardedVideo(0);
        return;
    }
    openOverlay(MenuOverlay::ShopInfo);
    shop.infoClose.pressed = 0;
    game::bannerPopupOpened();
}

void Menu::eggsTabDraw() {
    rt::Graphics& g = world().graphics();
    const double L = viewLeft(), T = viewTop();
    rt::drawTextInBox(g, box::shopHeading, L, T, tx("shop7"), colors::kInk);
    const rt::SpriteId row = g.sprite("spr_shop5"), icon = g.sprite("spr_shop6"), tick = g.sprite("spr_shop11");
    for (int i = 0; i < kRows; ++i) {
        const double y = T + rowY(i);
        g.drawSprite(row, shop.bonusRows[static_cast<std::size_t>(i)].pressed, L + 395, y);
        // the tick once the row's reward has landed
        const bool flying = menuReward && shop.bonusGet == i;
        if (rowDone(i) && !flying) {
            g.drawSprite(tick, 0, L + 72, y);
        } else {
            drawEggIcon(L + 62, y);
            g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
            g.drawText(L + 91, y, std::to_string(kBonusReward), colors::kInk, 1, 0.7, 0.7);
        }
        g.drawSprite(icon, i, L + 700, y);
        // a long label is drawn narrower, so that it stays clear of the reward at the left
        rt::drawTextInBox(g, box::bonusRowLabel, L, y, tx("shop" + std::to_string(8 + i)), colors::kInk);
    }
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    shopFlightFrame();
}

}  // namespace screens
