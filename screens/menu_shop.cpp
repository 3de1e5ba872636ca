// The shop's frame: its openers, the back button, the title, the egg counter, the panel and
// the two tabs, leaving it by `prevMenu`, and the shop's egg flight (its timer). The tabs'
// contents and the popups live in shop_skins.cpp, shop_eggs.cpp and shop_popups.cpp.
#include <string>

#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/achievements.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_links.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

constexpr double kTabY = 187;
constexpr double kTabDx = 312;

bool allBonusRowsDone() {
    for (int i = 1; i <= 5; ++i)
        if (game::saveInfo().num(save::bonusKey(i)) == 0) return false;
    return true;
}

// Only a shop can ask for the shop's video, so its payout is routed to whichever menu lives
// when it arrives; with none, the shell credits the shown count itself.
void routeShopVideoReward(rt::World& world) {
    rt::World* w = &world;
    game::screenLinks().shopVideoReward = [w](int eggs) {
        Menu* m = Menu::find(*w);
        return m && m->startShopVideoFlight(eggs);
    };
}

}  // namespace

void Menu::openShop(int tab, double left) {
    screen = MenuScreen::Shop;
    shop.shopTab = tab;
    shop.shopListLeft = left;
    backButton.pressed = 0;
    shop.adFreeRow.pressed = 0;
    for (Button& b : shop.skinCards) b.pressed = 0;
    for (Button& b : shop.bonusRows) b.pressed = 0;
    openFullList(shopSkinsList(view(), left));
    routeShopVideoReward(world());
}

void Menu::leaveShop(bool byBackKey) {
    closeFullList();
    switch (game::globals().prevMenu) {
        case 1:
            // as it was left: same card position, no recount
            screen = MenuScreen::EpisodeSelect;
            backdropShown = true;
            break;
        case 2:
            screen = MenuScreen::LevelSelect;
            backdropShown = false;
            break;
        case 3:
            if (const auto& back = game::screenLinks().levelReturnFromShop) back();
            game::bannerPopupOpened();
            stopSound(world(), "snd_menuMusic");
            if (!soundPlaying(world(), "snd_gameplayMusic")) playSound(world(), "snd_gameplayMusic", 8, true);
            world().destroy(this);
            break;
        default: openMainMenu(byBackKey); break;
    }
}

void Menu::shopStep(const PointerFrame& p) {
    if (screen != MenuScreen::Shop || overlay == MenuOverlay::DailyWheel) return;
    if (overlay == MenuOverlay::SkinBuy) {
        shopPopupStep(p);
        return;
    }
    if (overlay == MenuOverlay::ShopInfo) {
        infoPopupStep(p);
        return;
    }
    if (menuReward) return;
    if (backButton.update(p)) {
        game::sendAnalytics("SHOP SELECT", "BACK");
        playEscape(world());
        leaveShop(false);
        return;
    }
    // the tabs act on the press itself
    if (p.pressed) {
        const double cx = middlex, T = viewTop();
        int chosen = -1;
        if (Rect{cx - 608, T + 155, cx - 16, T + 219}.contains(p.x, p.y)) chosen = 0;
        if (Rect{cx + 16, T + 155, cx + 608, T + 219}.contains(p.x, p.y)) chosen = 1;
        if (chosen >= 0 && chosen != shop.shopTab) {
            playClick(world());
            shop.shopTab = chosen;
        }
    }
    if (shop.shopTab == 0)
        skinsTabStep(p);
    else
        eggsTabStep(p);
}

void Menu::shopDraw() {
    // a flight started on another screen still lands (it is drawn only on the eggs tab)
    if (!(screen == MenuScreen::Shop && shop.shopTab == 1) && overlay != MenuOverlay::Quit) shopFlightFrame();
    if (screen != MenuScreen::Shop) return;
    rt::Graphics& g = world().graphics();
    shop.shopSkinCycle = (shop.shopSkinCycle + 1) % 10;
    g.drawRect(viewLeft(), viewTop() + 220, viewRight(), viewBottom(), colors::kPanelBody);
    drawTitleBanner(tx("shop0"));
    drawBackButton();
    drawEggIcon(viewRight() - 240, viewTop() + 70);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(viewRight() - 200, viewTop() + 70, std::to_string(shownEggs()), colors::kEggText, 1, 0.85, 0.85);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);

    const rt::SpriteId tab = g.sprite("spr_shop0");
    const char* labels[] = {"shop1", "shop2"};
    for (int i = 0; i < 2; ++i) {
        const double x = middlex + (i == 0 ? -kTabDx : kTabDx), y = viewTop() + kTabY;
        const bool current = i == shop.shopTab;
        g.drawSprite(tab, current ? 1 : 0, x, y);
        rt::drawTextInBox(g, box::shopTab, x, y, tx(labels[i]), current ? colors::kPanelTitle : colors::kInk);
    }
    if (shop.shopTab == 0)
        skinsTabDraw();
    else
        eggsTabDraw();
    if (overlay == MenuOverlay::SkinBuy) shopPopupDraw();
    if (overlay == MenuOverlay::ShopInfo) infoPopupDraw();
}

void Menu::shopTimer() {
    // a bonus row's reward, one frame after its release: the flag and the eggs reach the
    // file in one save, so a quit in between can never pay the row twice
    if (shop.bonusGet < 1 || shop.bonusGet > 5) return;
    eggFlight.launch(kBonusReward, {viewLeft() + 62, viewTop() + 295 + 73.0 * shop.bonusGet},
                     {viewRight() - 240, viewTop() + 70}, 4, 4, game::FlightVariant::TenTen, world().random());
    game::saveInfo().set(save::bonusKey(shop.bonusGet), rt::Value(1));
    game::saveInfo().add(save::kEggs, kBonusReward);
    game::saveSave();
}

bool Menu::startShopVideoFlight(int eggs) {
    if (menuReward) return false;
    menuReward = 1;
    shop.bonusGet = 0;
    eggFlight.launch(eggs, {viewLeft() + 62, viewTop() + 295}, {viewRight() - 240, viewTop() + 70}, 4, 4,
                     game::FlightVariant::TenTen, world().random());
    return true;
}

void Menu::shopFlightFrame() {
    if (!menuReward || !eggFlight.active()) return;
    if (screen == MenuScreen::Shop && shop.shopTab == 1) {
        eggFlight.drawFrame(world());
    } else {
        // not shown here, but every egg still reaches the counter
        const int landed = eggFlight.advance();
        if (game::AlwaysOn* on = game::AlwaysOn::find(world()))
            for (int k = 0; k < landed; ++k) on->eggArrived();
    }
    if (eggFlight.over()) endShopFlight();
}

void Menu::endShopFlight() {
    eggFlight.clear();
    menuReward = 0;
    if (allBonusRowsDone()) game::grantAchievement(60);
}

}  // namespace screens
