// The episode buy popup over the episode select: a locked card offers its episode for eggs,
// or the shop's eggs tab when the eggs are short.
#include <string>

#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace screens {

// Offers one episode for eggs, or the way to the shop when the balance is too low. Opening settles
// which of the two applies by storing the episode number in episodeBuy, or -1 when the eggs fall
// short, and both the step and the draw read that one value, so text, label and action agree.
// Either button closes the popup first; the right one then opens the shop or unlocks the episode
// and spends its price. The banner call made on opening is matched by one on closing.
void Menu::openEpisodeBuy(int episode) {
    episodeSelect.episodeSel = -1;
    openOverlay(MenuOverlay::EpisodeBuy);
    // A press left over from an earlier opening would otherwise still show as darkened or count as
    // armed.
    buyLeft.pressed = buyRight.pressed = 0;
    game::bannerPopupOpened();
    const int cost = episodeCosts(episode).value_or(0);
    // A balance equal to the price is enough: with a price of 300, 300 eggs store the episode and
    // 299 store -1. An episode without a price counts as costing 0.
    episodeSelect.episodeBuy = game::saveInfo().num(save::kEggs) >= cost ? episode : -1;
}

void Menu::episodeBuyStep(const PointerFrame& p) {
    Button* fired = updateButtons({&buyLeft, &buyRight}, p);
    if (!fired) return;
    playClick(world());
    closeOverlay(MenuOverlay::EpisodeBuy);
    game::bannerPopupClosed();
    if (fired == &buyLeft) {
        game::sendAnalytics("EPISODE SELECT", "BUY EPISODE CLOSE");
        return;
    }
    if (episodeSelect.episodeBuy < 0) {
        game::globals().prevMenu = 1;
        openShop(1, viewLeft() + game::globals().extraWidth);
        game::sendAnalytics("EPISODE SELECT", "BUY EPISODE GO SHOP");
        return;
    }
    const int n = episodeSelect.episodeBuy;
    const int cost = episodeCosts(n).value_or(0);
    // Analytics gets the zero-based number, while the popup shows it plus one: episode 0 is
    // reported as 0 and drawn as 1.
    game::sendAnalytics("EPISODE SELECT", "BUY EPISODE " + std::to_string(n));
    // the unlock and the lower balance reach the file in one save
    game::saveInfo().set(save::episodeKey(n), rt::Value(1));
    if (game::AlwaysOn* on = game::AlwaysOn::find(world())) {
        on->spendEggs(cost, game::kSpendDelayMenu);
    } else {
        // Without an AlwaysOn object to take over the spending, the balance is lowered here, and
        // the save that follows also writes the unlock set above.
        game::saveInfo().add(save::kEggs, -cost);
        game::saveSave();
    }
}

void Menu::episodeBuyDraw() {
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    drawVeil(0.84);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    const bool short_ = episodeSelect.episodeBuy < 0;
    if (short_) {
        rt::drawTextInBox(g, box::veilTitle, cx, cy - 150, tx("men12"), colors::kPanelTitle);
        rt::drawTextInBox(g, box::buyShortText, cx, cy, tx("men13"), colors::kPanelTitle);
    } else {
        rt::drawTextInBox(g, box::veilTitle, cx, cy - 200, tx("men10"), colors::kPanelTitle);
        g.drawSprite(g.sprite("spr_level1"), episodeSelect.episodeBuy, cx, cy - 100);
        drawPriceLine(cy, "'" + tx("title") + " " + std::to_string(episodeSelect.episodeBuy + 1) + "' " + tx("men11"),
                      episodeCosts(episodeSelect.episodeBuy).value_or(0), "spr_main10");
    }
    auto button = [&](const char* sprite, double x, const Button& b, const std::string& label) {
        const rt::SpriteId s = g.sprite(sprite);
        g.drawSprite(s, 0, x, cy + 120);
        // The pressed look is the same sprite drawn again in black at 0.5, so it fits the button's
        // outline.
        if (b.pressed) g.drawSprite(s, 0, x, cy + 120, 1, 1, 0, rt::Color::black(), 0.5);
        rt::drawTextInBox(g, box::buttonLabel80, x, cy + 120, label, colors::kPanelTitle);
    };
    button("spr_purch0", cx - 198, buyLeft, tx("men8"));
    button("spr_purch1", cx + 197, buyRight, tx(short_ ? "shop0" : "shop6"));
}

}  // namespace screens
