// The skip popup: a level never finished can be skipped for 200 eggs (type 0); with fewer
// eggs (type 1) it offers the shop and, while one is ready, a video that pays the 200.
#include <string>

#include "board/entities/main.h"
#include "board/scoring.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/level_screen.h"
#include "screens/level_screen_rules.h"
#include "screens/menu_colors.h"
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

namespace {

// Takes a sprite already looked up, as the pay button's name is put together by skipButColor. A
// pressed button is drawn again in half-opaque black.
void shade(rt::Graphics& g, rt::SpriteId s, double x, double y, const Button& b) {
    g.drawSprite(s, 0, x, y);
    if (b.pressed) g.drawSprite(s, 0, x, y, 1, 1, 0, rt::Color::black(), 0.5);
}

}  // namespace

void Bg::skipStep(const PointerFrame& p) {
    rt::World& w = world();
    const double cx = middlex, cy = middley;
    // Every path in this block returns, so the code after it serves the eggs-short popup alone.
    if (skipType == 0) {
        // A press outside the 900 by 520 panel closes the popup. The eggs-short popup has no such
        // rule, since its veil covers the whole view.
        if (p.pressed && !Rect{cx - 450, cy - 260, cx + 450, cy + 260}.contains(p.x, p.y)) {
            playEscape(w);
            closeSkip();
            game::sendAnalytics("SKIP MENU", "SKIP CLOSE");
            return;
        }
        Button* fired = updateButtons({&skipClose, &skipPay}, p);
        if (fired == &skipClose) {
            playClick(w);
            closeSkip();
            game::sendAnalytics("SKIP MENU", "SKIP CLOSE");
            return;
        }
        if (fired != &skipPay) return;
        game::Globals& g = game::globals();
        save::SaveMap& save = game::saveInfo();
        // the balance may have changed under the popup; a skip never runs it below zero
        if (save.num(save::kEggs) < board::skipPrice) {
            // At a price of 200, 199 eggs end here and 200 go on to pay. Nothing has been charged;
            // the popup stays open and offers the shop or the video instead.
            skipType = 1;
            return;
        }
        playClick(w);
        // Sent before the level number is raised, so it names the level being skipped.
        game::sendAnalytics("LEVEL SKIP", "SKIP SUCCESSFUL - GROUP: " + std::to_string(g.group) +
                                              " LEVEL: " + std::to_string(g.level));
        closeSkip();
        const board::entities::Main* m = boardController();
        // Also needs the old level number, as it books the skipped level. Without a Main the moves
        // count as 0.
        board::scoreSkip(save, g.group, g.level, m ? m->board().moves : 0);
        // The shown egg count is kept apart from the save, so AlwaysOn is told of the spending
        // separately.
        if (game::AlwaysOn* on = game::AlwaysOn::find(w)) on->countDownSpend(board::skipPrice, game::kSpendDelaySkip);
        // Cannot leave the episode: skipOffered refuses the last level, so the highest step is
        // from 13 to 14.
        g.level += 1;
        // one save for the whole skip: the file never holds the price paid for a level not skipped
        game::saveSave();
        // Builds the level the globals now name, so it has to follow the increase. This screen is
        // gone afterwards, and only a free function is called after it.
        rebuildLevel();
        game::bannerPopupClosed();
        return;
    }
    // Read anew in each frame. skipDraw tests the same flag, so a video button that is not drawn
    // takes no press.
    const bool video = game::globals().reward_loaded == 1;
    Button* fired = video ? updateButtons({&skipCancel, &skipShop, &skipVideo}, p)
                          : updateButtons({&skipCancel, &skipShop}, p);
    if (fired == &skipCancel) {
        playClick(w);
        closeSkip();
        game::sendAnalytics("SKIP MENU", "SKIP CLOSE");
    } else if (fired == &skipShop) {
        playClick(w);
        game::sendAnalytics("SKIP MENU", "SKIP GO SHOP");
        // Clears the skip flags before openShop sets pause. The way back from the shop therefore
        // leads to the pause menu, not to this popup.
        closeSkip();
        openShop(1);
        game::bannerPopupClosed();
    } else if (fired == &skipVideo) {
        playClick(w);
        game::sendAnalytics("SKIP MENU", "SKIP WATCH VIDEO CLICK");
        // Pays nothing by itself. The popup stays open as type 1, because the reward hook calls
        // skipVideoPaid only while it finds it so.
        game::showRewardedVideo(2);
    }
}

// Adds no eggs; it turns the popup back to the price, where a press on skipPay checks the balance
// again. The pressed flags are cleared because those two buttons were not updated in the meantime.
void Bg::skipVideoPaid() {
    skipType = 0;
    skipPay.pressed = skipClose.pressed = 0;
}

void Bg::skipDraw() {
    rt::Graphics& g = world().graphics();
    const rt::Display& d = world().display();
    const double cx = middlex, cy = middley;
    const rt::Color white = rt::Color::white();
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    if (skipType == 0) {
        g.drawSprite(g.sprite("spr_skip8"), 0, cx + 9, cy + 9);
        g.drawSprite(g.sprite("spr_skip2"), 0, cx, cy);
        // The pressed flag doubles as the sprite's frame number. The centre is that of the hit
        // rectangle: x from -425 to -337 gives -381.
        g.drawSprite(g.sprite("spr_pause4"), skipClose.pressed, cx - 381, cy - 162);
        rt::drawTextInBox(g, box::skipText, cx, cy, tx("skip0"), colors::kInk);
        // the price line, with the egg in the gap before the number; the gap grows until the
        // egg fits in it
        const std::string word = tx("men11");
        // The gap must measure 44 px at scale 0.8. With blanks 10 wide, 5 give 40 and 6 give 48,
        // so it stops at 6. The limit of 12 ends the loop even if blanks have no width.
        std::string gap = "   ";
        while (gap.size() < 12 && 0.8 * (g.textWidth(word + gap) - g.textWidth(word)) < 44) gap += ' ';
        const std::string amount = std::to_string(board::skipPrice);
        const std::string price = word + gap + amount;
        g.drawText(cx, cy - 10, price, colors::kInk, 1, 0.8, 0.8);
        // These are the gap's edges, measured from the centre of the line. With widths of 100 for
        // the word, 60 for the gap and 50 for the amount, the line is 168 px wide, the gap runs
        // from -4 to 44 and the egg stands at 20.
        const double right = 0.8 * g.textWidth(price) / 2 - 0.8 * g.textWidth(amount);
        const double left = -0.8 * g.textWidth(price) / 2 + 0.8 * g.textWidth(word);
        g.drawSprite(g.sprite("spr_level3"), 0, cx + (left + right) / 2, cy - 10);
        shade(g, g.sprite(skipButColor(game::globals().group)), cx, cy + 100, skipPay);
        rt::drawTextInBox(g, box::skipPayLabel, cx, cy, tx("skip1"), white);
        g.drawSprite(g.sprite("spr_skip0"), 0, cx + 132, cy + 100);
        return;
    }
    const rt::SpriteId veil = g.sprite("spr_delay");
    // The sprite is stretched over the whole view by view size over sprite size; a size of 0 would
    // divide by zero, so the veil is then left out.
    const int vw = g.spriteWidth(veil), vh = g.spriteHeight(veil);
    if (vw > 0 && vh > 0)
        g.drawSprite(veil, 0, d.viewX() + d.viewWidth() / 2, d.viewY() + d.viewHeight() / 2, d.viewWidth() / vw,
                     d.viewHeight() / vh, 0, rt::Color::black(), 0.84);
    rt::drawTextInBox(g, box::veilTitle, cx, cy - 150, tx("men12"), white);
    rt::drawTextInBox(g, box::shortText, cx, cy - 70, tx("men13"), white);
    shade(g, g.sprite("spr_purch0"), cx - 198, cy + 50, skipCancel);
    rt::drawTextInBox(g, box::buttonLabel77, cx - 198, cy + 50, tx("men8"), white);
    shade(g, g.sprite("spr_skip1"), cx + 197, cy + 50, skipShop);
    rt::drawTextInBox(g, box::buttonLabel77, cx + 198, cy + 50, tx("shop0"), white);
    if (game::globals().reward_loaded != 1) return;
    const double y = cy + 180;
    shade(g, g.sprite("spr_purch2"), cx, y, skipVideo);
    g.drawSprite(g.sprite("spr_comp3"), 0, cx - 345, y);
    rt::drawTextInBox(g, box::skipVideoLabel, cx, y, tx("skip2"), colors::kInk);
    // the reward stands 12 px further in than its design places it, so "200" clears the edge
    g.drawText(cx + 218, y, "+", colors::kInk, 1, 0.77, 0.77);
    g.drawSprite(g.sprite("spr_level3"), 0, cx + 258, y);
    // Left alignment lets the number start at a fixed distance from the egg. Alignment is state of
    // the graphics object, so it is set back to centred below for whatever is drawn next.
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(cx + 283, y, "200", colors::kInk, 1, 0.77, 0.77);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
}

}  // namespace screens
