// The shop's skins tab: the ad-removal row and the six skin cards in a scrolled list, what a
// release on them does (equip, or the buy popup), and their drawing.
#include <cmath>
#include <string>

#include "board/entities/main.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/skin_preview.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// Cards are 332 x 236 and their centres 360 x 264 apart, which leaves a gap of 28 both ways.
constexpr double kCardHalfW = 166, kCardHalfH = 118;

// Rows of three, measured from the list area's corner before scrolling: card 4 is column 1 of row
// 1, at 635, 504.
double cardX(int n) { return 275 + 360.0 * (n % 3); }
double cardY(int n) { return 240 + 264.0 * (n / 3); }

bool adsRemoved() { return game::saveInfo().num(save::kAdFree) != 0; }
int equippedSkin() { return game::saveInfo().integer(save::kSnakeSkin); }
bool skinOwned(int n) { return game::saveInfo().num(save::skinKey(n)) == 1; }

}  // namespace

// The rects are placed first because the list may have scrolled; then come presses, tracking and
// releases, and the list drag last. At most one release acts in a step.
void Menu::skinsTabStep(const PointerFrame& p) {
    const double L = listGeometry.areaX, T = listGeometry.areaY, s = list.offset;
    const bool adFree = adsRemoved();
    // Centred at 455, 65 + s from the area's corner, the point where skinsTabDraw puts the row;
    // the two must move together.
    shop.adFreeRow.setRect(Rect{L + 107, T + 34 + s, L + 803, T + 96 + s});
    for (int n = 0; n < 6; ++n)
        shop.skinCards[static_cast<std::size_t>(n)].setRect(
            Rect::around(L + cardX(n), T + cardY(n) + s, kCardHalfW, kCardHalfH));

    // presses count only inside the list area; the first element that holds one takes it
    if (p.pressed && Rect{viewLeft(), T, viewRight(), viewBottom()}.contains(p.x, p.y)) {
        bool taken = !adFree && shop.adFreeRow.press(p);
        const int equipped = equippedSkin();
        for (int n = 0; n < 6 && !taken; ++n)
            if (n != equipped) taken = shop.skinCards[static_cast<std::size_t>(n)].press(p);
    }
    if (adFree) shop.adFreeRow.pressed = 0;
    shop.adFreeRow.track(p);
    // release stands before the !adFree test so that the button handles it either way.
    const bool adFired = shop.adFreeRow.release(p) && !adFree;
    int cardFired = -1;
    for (int n = 0; n < 6; ++n) {
        Button& b = shop.skinCards[static_cast<std::size_t>(n)];
        b.track(p);
        // Each card's release runs even after one has fired; the lowest number wins.
        if (b.release(p) && cardFired < 0) cardFired = n;
    }
    if (adFired)
        adFreeRowReleased();
    else if (cardFired >= 0)
        skinCardReleased(cardFired);

    // a drag of the list buys and equips nothing
    if (scrolling2(p).started) {
        shop.adFreeRow.pressed = 0;
        for (Button& b : shop.skinCards) b.pressed = 0;
    }
}

// No eggs are spent here. The popup opens either way: as an offer when the eggs reach the cost,
// otherwise as the notice of too few.
void Menu::adFreeRowReleased() {
    playClick(world());
    game::bannerPopupOpened();
    if (game::saveInfo().num(save::kEggs) >= kAdFreeCost) {
        openSkinBuy(100);
        game::sendAnalytics("SHOP SELECT", "AD FREE CLICK");
    } else {
        game::sendAnalytics("SHOP SELECT", "AD FREE NOT ENOUGH EGGS");
        openSkinBuy(-1);
    }
}

// An owned skin is equipped and saved at once. One not owned only opens the popup, with its number
// or, when the eggs fall short, with -1.
void Menu::skinCardReleased(int n) {
    // also when the card only equips
    game::bannerPopupOpened();
    playClick(world());
    shop.skinCards[static_cast<std::size_t>(n)].pressed = 0;
    const std::string number = std::to_string(n);
    if (skinOwned(n)) {
        game::saveInfo().set(save::kSnakeSkin, rt::Value(n));
        game::saveSave();
        game::sendAnalytics("SHOP SELECT", "EQUIP SKIN " + number);
        // the shop lies over a paused level: its snake wears the new skin at once
        if (auto* m = world().first<board::entities::Main>()) m->spriteSetupSnake();
        return;
    }
    // Having exactly the price is enough, and a skin without a cost counts as costing 0.
    if (game::saveInfo().num(save::kEggs) >= skinCost(n).value_or(0)) {
        openSkinBuy(n);
        game::sendAnalytics("SHOP SELECT", "CLICK BUY SKIN " + number);
    } else {
        game::sendAnalytics("SHOP SELECT", "NOT ENOUGH EGGS SKIN " + number);
        openSkinBuy(-1);
    }
}

// The argument is a skin number 0 to 5, 100 for the ad removal or -1 for too few eggs. Both buy
// buttons are cleared so that no earlier press carries into the popup.
void Menu::openSkinBuy(int what) {
    openOverlay(MenuOverlay::SkinBuy);
    shop.skinBuy = what;
    buyLeft.pressed = buyRight.pressed = 0;
}

void Menu::skinsTabDraw() {
    if (!beginListSurface()) return;
    rt::Graphics& g = world().graphics();
    const double s = list.offset;

    if (!adsRemoved()) {
        const double y = 65 + s;
        g.drawSprite(g.sprite("spr_shop1"), shop.adFreeRow.pressed, 455, y);
        drawEggIcon(155, y);
        g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
        g.drawText(180, y, std::to_string(kAdFreeCost), colors::kInk, 1, 0.7, 0.7);
        // the icon stands just before the label as drawn, narrowed or not
        const std::string label = tx("shop3");
        rt::drawTextInBox(g, box::adFreeLabel, 0, y, label, colors::kInk);
        // The label ends at 790, so with a drawn width of 200 it starts at 590 and the icon goes
        // to 555.
        const double labelLeft = box::adFreeLabel.right - rt::fitText(g, box::adFreeLabel, label).width;
        g.drawSprite(g.sprite("spr_shop2"), 0, labelLeft - 35, y);
    }

    const rt::SpriteId card = g.sprite("spr_shop3"), picture = g.sprite("spr_shop4");
    // All cards share one frame, which spans two units of the cycle: 3 gives 1.5 and rounds to
    // frame 2.
    const int previewFrame = static_cast<int>(std::lround(shop.shopSkinCycle / 2.0));
    const int equipped = equippedSkin();
    for (int n = 0; n < 6; ++n) {
        const double x = cardX(n), y = cardY(n) + s;
        // Skips a card wholly outside the surface: with s at -359 card 0 is centred at -119, its
        // lower edge is at -1 and it is not drawn.
        if (y + kCardHalfH < 0 || y - kCardHalfH > listGeometry.areaHeight) continue;
        g.drawSprite(card, shop.skinCards[static_cast<std::size_t>(n)].pressed, x, y);
        g.drawSprite(picture, n, x - 23, y);
        g.drawSprite(g.sprite(shopSkinShow(n).value_or("")), previewFrame, x - 23, y - 10);
        rt::drawTextInBox(g, box::skinName, x, y - 70, tx("skin" + std::to_string(n)), colors::kInk);
        const double statusY = y + 88;
        // The equipped skin gets its status text even when its owned key is not 1.
        if (n == equipped || skinOwned(n)) {
            rt::drawTextInBox(g, box::skinStatus, x, statusY, tx(n == equipped ? "shop4" : "shop5"), colors::kInk);
            continue;
        }
        rt::drawTextInBox(g, box::skinBuy, x, statusY, tx("shop6"), colors::kInk);
        const std::string price = std::to_string(skinCost(n).value_or(0));
        g.setTextAlign(rt::HAlign::Right, rt::VAlign::Middle);
        g.drawText(x + 145, statusY, price, colors::kInk, 1, 0.65, 0.65);
        g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
        // The egg stands 30 left of where the price starts: an unscaled width of 80 is drawn 52
        // wide, which puts the egg at x + 63.
        drawEggIcon(x + 145 - (g.textWidth(price) * 0.65 + 30), statusY);
    }
    endListSurface();
    drawListScrollBar("spr_shop7");
}

}  // namespace screens
