// The shop's popups: the buy popup (a skin, the ad removal, or "not enough eggs") and the
// info popup shown when no rewarded video is ready.
#include <cmath>
#include <string>

#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/skin_preview.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/achievements.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// Skin 0 is left out because it has no price and is owned from the start.
bool allSkinsOwned() {
    for (int n = 1; n <= 5; ++n)
        if (game::saveInfo().num(save::skinKey(n)) != 1) return false;
    return true;
}

// The balance has been lowered and saved: the shown count runs down after the menu's delay.
void countDown(rt::World& world, int amount) {
    playSound(world, "snd_dailyGet", 5);
    if (game::AlwaysOn* on = game::AlwaysOn::find(world)) on->countDownSpend(amount, game::kSpendDelayMenu);
}

}  // namespace

// The left button always cancels. What the right one does depends on `skinBuy`: -1 leads to the
// eggs tab, 100 buys the ad removal and 1 to 5 buy that skin.
void Menu::shopPopupStep(const PointerFrame& p) {
    Button* fired = updateButtons({&buyLeft, &buyRight}, p);
    if (!fired) return;
    if (fired == &buyLeft) {
        playEscape(world());
        closeOverlay(MenuOverlay::SkinBuy);
        game::bannerPopupClosed();
        game::sendAnalytics("SHOP SELECT", "BUY SKIN CLOSE");
        return;
    }
    if (shop.skinBuy == -1) {
        playClick(world());
        closeOverlay(MenuOverlay::SkinBuy);
        // With too few eggs the player is taken to the tab where eggs can be earned.
        shop.shopTab = 1;
        game::bannerPopupClosed();
        game::sendAnalytics("SHOP SELECT", "BUY SKIN GO SHOP");
        shop.skinBuy = 0;
    } else if (shop.skinBuy == 100) {
        buyAdRemoval();
    } else if (shop.skinBuy >= 1 && shop.skinBuy <= 5) {
        buySkin(shop.skinBuy);
    }
}

void Menu::buyAdRemoval() {
    save::SaveMap& save = game::saveInfo();
    // a balance that changed since the popup opened buys nothing
    if (save.num(save::kEggs) < kAdFreeCost) {
        // Switches to the "not enough eggs" form, whose right button leads to the eggs tab.
        openSkinBuy(-1);
        return;
    }
    // Price and purchase are both in the map before the single save below, so the file cannot hold
    // one without the other. A balance of 20500 leaves 500.
    save.add(save::kEggs, -kAdFreeCost);
    save.set(save::kAdFree, rt::Value(1));
    game::grantAchievement(64);
    game::saveSave();
    // This path ends with the banner's removal, where the other ways out of the popup call
    // bannerPopupClosed.
    game::removeBannerForGood();
    closeOverlay(MenuOverlay::SkinBuy);
    countDown(world(), kAdFreeCost);
    game::sendAnalytics("SHOP SELECT", "BOUGHT AD FREE EGGS");
    shop.skinBuy = 0;
}

// Expects n from 1 to 5, as shopPopupStep ensures; for another number skinCost has no value and
// the cost would fall to 0. The balance is checked again here, before anything is changed.
void Menu::buySkin(int n) {
    save::SaveMap& save = game::saveInfo();
    const int cost = skinCost(n).value_or(0);
    if (save.num(save::kEggs) < cost) {
        openSkinBuy(-1);
        return;
    }
    playClick(world());
    closeOverlay(MenuOverlay::SkinBuy);
    save.add(save::kEggs, -cost);
    save.set(save::skinKey(n), rt::Value(1));
    // This check reads the save map, so it has to follow the line that marks the new skin as
    // owned; otherwise the fifth purchase would not complete the set.
    if (allSkinsOwned()) game::grantAchievement(59);
    // skin 1 is the cheap one: it alone does not count
    if (n >= 2) game::grantAchievement(58);
    // One save covers the lowered balance and the new skin, and it comes before the shown count
    // starts to run down.
    game::saveSave();
    game::bannerPopupClosed();
    countDown(world(), cost);
    game::sendAnalytics("SHOP SELECT", "BOUGHT SKIN " + std::to_string(n));
    shop.skinBuy = 0;
}

void Menu::shopPopupDraw() {
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    drawVeil(0.84);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    // the small egg of price lines
    auto priceLine = [&](const std::string& name, int price) {
        drawPriceLine(cy, "'" + name + "' " + tx("men11"), price, "spr_level3");
    };
    const bool short_ = shop.skinBuy == -1;
    if (short_) {
        rt::drawTextInBox(g, box::veilTitle, cx, cy - 150, tx("men12"), colors::kPanelTitle);
        rt::drawTextInBox(g, box::buyShortText, cx, cy, tx("men13"), colors::kPanelTitle);
    } else if (shop.skinBuy == 100) {
        rt::drawTextInBox(g, box::veilTitle, cx, cy - 100, tx("shop3"), colors::kPanelTitle);
        priceLine(tx("shop3"), kAdFreeCost);
    } else {
        rt::drawTextInBox(g, box::veilTitle, cx, cy - 200, tx("men14"), colors::kPanelTitle);
        // The counter runs from 0 to 9 and halves round upwards, so the frames go 0, 1, 1, 2, 2,
        // 3, 3, 4, 4, 5: the first and last last one step, the others two.
        const int frame = static_cast<int>(std::lround(shop.shopSkinCycle / 2.0));
        g.drawSprite(g.sprite(shopSkinShow(shop.skinBuy).value_or("")), frame, cx, cy - 100, 1.4, 1.4);
        priceLine(tx("skin" + std::to_string(shop.skinBuy)), skinCost(shop.skinBuy).value_or(0));
    }
    auto button = [&](const char* sprite, double x, const Button& b, const std::string& label) {
        const rt::SpriteId s = g.sprite(sprite);
        g.drawSprite(s, 0, x, cy + 120);
        // A pressed button is darkened by drawing its own sprite over it in half-transparent
        // black, which keeps the tint within its shape.
        if (b.pressed) g.drawSprite(s, 0, x, cy + 120, 1, 1, 0, rt::Color::black(), 0.5);
        rt::drawTextInBox(g, box::buttonLabel80, x, cy + 120, label, colors::kPanelTitle);
    };
    button("spr_purch0", cx - 198, buyLeft, tx("men8"));
    // In the short form the right button carries the shop's title, since it leads to the eggs tab
    // instead of buying.
    button("spr_purch1", cx + 197, buyRight, tx(short_ ? "shop0" : "shop6"));
}

void Menu::infoPopupStep(const PointerFrame& p) {
    const double cx = middlex, cy = middley;
    // Set again each frame from the current centre, so the press area stays on the drawn button.
    shop.infoClose.setRect(Rect{cx - 431, cy - 248, cx - 331, cy - 148});
    // a press outside the panel closes it at once
    const bool outside = p.pressed && !Rect{cx - 450, cy - 260, cx + 450, cy + 260}.contains(p.x, p.y);
    // An outside press closes without consulting the button; otherwise the popup stays until the
    // button's update reports a click.
    if (!outside && !shop.infoClose.update(p)) return;
    playEscape(world());
    closeOverlay(MenuOverlay::ShopInfo);
    // Left raised, so that the button does not appear pressed the next time the popup opens.
    shop.infoClose.pressed = 0;
    game::bannerPopupClosed();
    game::sendAnalytics("SHOP SELECT", "INFO CLOSE");
}

void Menu::infoPopupDraw() {
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    // Drawn first and 9 px down and right, so it shows only past the panel's edges.
    g.drawSprite(g.sprite("spr_comp4"), 0, cx + 9, cy + 9);
    g.drawSprite(g.sprite("spr_comp0"), 0, cx, cy);
    g.drawSprite(g.sprite("spr_set1"), shop.infoClose.pressed, cx - 381, cy - 198);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    rt::drawTextInBox(g, box::infoText, cx, cy, tx("err2"), colors::kInk);
}

}  // namespace screens
