// The level screen's top bar: pause, skip, title, moves against the goal with the star
// indicator, restart and the shop plate with the egg count; in episode 0 the tutorial text.
#include <algorithm>
#include <string>

#include "board/entities/blood.h"
#include "board/entities/main.h"
#include "board/scoring.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/level_screen.h"
#include "screens/level_screen_rules.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"

namespace screens {

using board::entities::Main;

namespace {

constexpr double kPressShade = 0.3;

// The live count in AlwaysOn wins, because egg flights add to it as they land; the saved count
// stands in when no such entity exists.
int shownEggs(rt::World& world) {
    if (const game::AlwaysOn* on = game::AlwaysOn::find(world)) return on->totalEggs;
    return game::saveInfo().integer(save::kEggs);
}

}  // namespace

// Sets the press areas anew on each call from the view's top and the screen's centre, so they
// follow a changed view. They match the places topBarDraw uses: pause spans cx - 582 to cx - 498
// and Y0 + 11 to Y0 + 95, whose centre is cx - 540, Y0 + 53.
void Bg::topBarStep(const PointerFrame& p) {
    const double cx = middlex, Y0 = viewTop();
    topPause.setRect(Rect{cx - 582, Y0 + 11, cx - 498, Y0 + 95});
    topSkip.setRect(Rect{cx - 482, Y0 + 11, cx - 398, Y0 + 95});
    topRestart.setRect(Rect{cx + 152, Y0 + 11, cx + 236, Y0 + 95});
    topShop.setRect(Rect{cx + 499, Y0 + 11, cx + 584, Y0 + 95});
    const Main* m = boardController();
    // only while the level runs; a pending restart counts as over (it replaces this screen)
    const bool runs = m && m->showOver == 0 && pause == 0 && skipMenu == 0 && !restartPending();
    if (!runs) {
        // updateButtons is not reached on this path, so a button held when a popup opened would
        // otherwise stay pressed and be drawn shaded.
        topPause.pressed = topSkip.pressed = topRestart.pressed = topShop.pressed = 0;
        return;
    }
    // A hidden skip button is left out of the list, so its area cannot fire although its rect is
    // set above.
    Button* fired = skipShown() ? updateButtons({&topPause, &topSkip, &topRestart, &topShop}, p)
                                : updateButtons({&topPause, &topRestart, &topShop}, p);
    if (fired == &topPause) {
        playClick(world());
        openPause();
        game::sendAnalytics("GAMEPLAY TOP MENU", "PAUSE BUT");
    } else if (fired == &topSkip) {
        playClick(world());
        skipMenu = 1;
        if (Main* main = boardController()) main->skipMenu = 1;
        // The saved eggs decide here, not the shown count; exactly skipPrice eggs are enough for
        // type 0.
        skipType = game::saveInfo().num(save::kEggs) >= board::skipPrice ? 0 : 1;
        // Clears presses left from an earlier opening, so the popup starts with no button held.
        for (Button* b : {&skipClose, &skipPay, &skipCancel, &skipShop, &skipVideo}) b->pressed = 0;
        game::bannerPopupOpened();
        game::sendAnalytics("GAMEPLAY TOP MENU", "SKIP BUT");
    } else if (fired == &topRestart) {
        restartButton();
        game::sendAnalytics("GAMEPLAY TOP MENU", "RESTART BUT");
    } else if (fired == &topShop) {
        playClick(world());
        game::sendAnalytics("GAMEPLAY TOP MENU", "SHOP BUT");
        openShop(1);
    }
}

// Ends the running attempt by hand: takes the snake off the grid, scatters blood over its cells,
// marks the board as over and arms the restart. Without a board controller just the sound plays
// and no restart is armed.
void Bg::restartButton() {
    playSound(world(), "snd_death", 6);
    Main* m = boardController();
    if (!m) return;
    board::Board& b = m->board();
    // the death effects must not run again for this snake
    b.dead = 1;
    rt::World& w = world();
    rt::Random& r = w.random();
    // Drawn once for the whole snake, so each segment gets the same number of drops: with n = 3, a
    // snake of 10 cells makes 30.
    const int n = r.irandomRange(2, 4);
    // Capped by both coordinate lists, so the loop cannot index past the shorter one.
    const int length = std::min<int>(b.length, static_cast<int>(std::min(b.myX.size(), b.myY.size())));
    for (int k = 0; k < length; ++k) {
        const int row = b.myY[static_cast<std::size_t>(k)], col = b.myX[static_cast<std::size_t>(k)];
        // A segment outside the grid has no cell to clear, and writing one would go out of range;
        // it still gets its blood.
        if (row >= 0 && row < b.gameSizeY && col >= 0 && col < b.gameSizeX) b.setCell(row, col, 0);
        for (int i = 0; i < n; ++i) {
            const double x = b.cellCentreX(col) + r.irandomRange(-8, 8);
            const double y = b.cellCentreY(row) + r.irandomRange(-8, 8);
            w.create<board::entities::Blood>(x, y);
        }
    }
    // Agrees with the cells emptied above: the board no longer holds a snake.
    b.length = 0;
    b.gameOver = 1;
    armRestart(21);
}

void Bg::topBarDraw() {
    rt::Graphics& g = world().graphics();
    const rt::Display& d = world().display();
    const game::Globals& gl = game::globals();
    const double cx = middlex, Y0 = viewTop();
    const rt::Color white = rt::Color::white();
    {
        const int sw = g.spriteWidth(topSprite), sh = g.spriteHeight(topSprite);
        // Stretches the bar to the view's width and to 108 px in height; a sprite reporting size 0
        // is skipped, as it would be a divisor here.
        if (sw > 0 && sh > 0) g.drawSprite(topSprite, 0, d.viewX() + d.viewWidth() / 2, Y0 + 54, d.viewWidth() / sw, 108.0 / sh);
    }
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    if (tutorial) {
        rt::drawTextInBox(g, box::tutorial, cx, Y0, tx("tut" + std::to_string(gl.level)), white);
        if (gl.level == 0) g.drawSprite(g.sprite("spr_swipeIcon"), 0, d.viewX() + 220, middley - 70);
    }
    const bool skip = skipShown();
    // Takes x relative to the screen's centre. butCol picks the sprite frame, while the black
    // overlay of a pressed button uses frame 0.
    auto button = [&](const char* name, double x, const Button& b) {
        const rt::SpriteId s = g.sprite(name);
        g.drawSprite(s, butCol, cx + x, Y0 + 53);
        if (b.pressed) g.drawSprite(s, 0, cx + x, Y0 + 53, 1, 1, 0, rt::Color::black(), kPressShade);
    };
    button("spr_in0", -540, topPause);
    if (skip) button("spr_in1", -440, topSkip);
    rt::drawTextInBox(g, skip ? box::topTitleSkip : box::topTitle, cx, Y0, leveltxt, white);
    const Main* m = boardController();
    const int moves = m ? m->board().moves : 0;
    const std::string movesText = std::to_string(moves) + "/" + std::to_string(movesGoal);
    // The pair of move count and star shifts 55 px to the right when the skip button takes up room
    // on the left.
    const double x0 = skip ? -122 : -177;
    // Spreads text and star evenly around x0. A text 100 px wide gives l = 85, so the text is
    // centred 42.5 px left of x0 and the star 42.5 px right of it.
    const double l = (g.textWidth(movesText) + 70) / 2;
    g.drawText(cx + x0 - l / 2, Y0 + 77, movesText, white, 1, 0.75, 0.75);
    g.drawSprite(g.sprite("spr_in4"), starIndicatorFrame(moves, movesGoal), cx + x0 + l / 2, Y0 + 76);
    button("spr_in2", 194, topRestart);
    button("spr_in3", 417, topShop);
    g.drawSprite(g.sprite("spr_main10"), 0, cx + 289, Y0 + 53);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(cx + 325, Y0 + 53, std::to_string(shownEggs(world())), white);
    // Back to centred text, so that the left alignment of the egg count does not leak into later
    // drawing.
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
}

}  // namespace screens
