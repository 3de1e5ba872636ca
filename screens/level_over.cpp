// The level-over sequence: the panel's rows coming in, the total counted up while the paid
// eggs fly to the top bar, then replay, next level and the video that multiplies the eggs;
// `reviewOver` carries out the action that waited behind the review prompt.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/entities/main.h"
#include "runtime/world.h"
#include "screens/level_screen.h"
#include "screens/level_screen_rules.h"
#include "screens/menu_colors.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/screen_links.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// The panel's figures: egg gold, set on an ink shadow so they read on the cream panel.
constexpr rt::Color kFigure = rt::Color::rgb(0xf5, 0xc5, 0x42);
constexpr rt::Color kPlatePressed = rt::Color::rgb(0x80, 0x80, 0x80);

// The shadow goes first, 2 right and 2 down, so the gold covers it. Left alignment keeps the first
// digit in place while a figure grows from 9 to 10; the centre alignment is put back for the draws
// that follow.
void drawFigure(rt::Graphics& g, double x, double y, int value) {
    const std::string text = std::to_string(value);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(x + 2, y + 2, text, colors::kInk, 1, 0.75, 0.75);
    g.drawText(x, y, text, kFigure, 1, 0.75, 0.75);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
}

}  // namespace

// `action` is kept for `reviewOver`: 0 leaves to the level select, 1 replays, 2 goes to the next
// level. The over panel is hidden, and the prompt's buttons start unpressed so that none keeps a
// state from an earlier showing.
void Bg::openReview(int action) {
    reviewAction = action;
    showOver = 0;
    reviewMenu = 1;
    for (Button* b : {&reviewNever, &reviewLaterButton, &reviewYes, &reviewClose}) b->pressed = 0;
}

// Handles the panel's buttons once `over4` is set. Until then their pressed state is cleared each
// step, so a press made during the count cannot carry over.
void Bg::overStep(const PointerFrame& p) {
    if (!over4) {
        overReplay.pressed = overNext.pressed = overVideo.pressed = 0;
        return;
    }
    game::Globals& g = game::globals();
    const bool video = canWatch == 1 && g.reward_loaded == 1;
    // Set at the press itself, before the button can fire and ask for the video.
    if (video && p.pressed && overVideo.contains(p.x, p.y)) g.rewardType = 1;
    // The video button takes input only while a video is on offer and loaded, so otherwise it
    // cannot be what fired.
    Button* fired = video ? updateButtons({&overReplay, &overNext, &overVideo}, p)
                          : updateButtons({&overReplay, &overNext}, p);
    if (fired == &overReplay) {
        playClick(world());
        // The prompt takes over this click; `reviewOver` later does the rebuild and the banner
        // call skipped here.
        if (reviewOfferHolds(game::saveInfo(), g)) {
            openReview(1);
            game::sendAnalytics("GAMEPLAY OVER", "PROMPT REVIEW");
            return;
        }
        rebuildLevel();
        game::bannerPopupClosed();
        game::sendAnalytics("GAMEPLAY OVER", "REPLAY");
    } else if (fired == &overNext) {
        playClick(world());
        if (reviewOfferHolds(game::saveInfo(), g)) {
            openReview(2);
            game::sendAnalytics("GAMEPLAY OVER", "PROMPT REVIEW");
            return;
        }
        // Levels count from 0, so `kLevelsPerEpisode - 1` is the episode's last and has no next
        // one. Otherwise the number goes up before the rebuild.
        if (g.level < game::kLevelsPerEpisode - 1) {
            g.level += 1;
            rebuildLevel();
            game::sendAnalytics("GAMEPLAY OVER", "NEXT LEVEL");
        } else {
            leaveToLevelSelect();
            game::sendAnalytics("GAMEPLAY OVER", "LEVEL 15 DONE");
        }
        game::bannerPopupClosed();
    } else if (fired == &overVideo) {
        playClick(world());
        // The offer is withdrawn before the request, so it stays gone even if the video cannot be
        // shown.
        canWatch = 0;
        if (game::showRewardedVideo(1)) {
            videoAsked = 1;
            game::levelOverVideo() = game::LevelOverVideo{true, eggsOver2, id()};
        }
        game::sendAnalytics("GAMEPLAY OVER", "MULTIPLY REWARD OVER CLICKED");
    }
}

// Starts a second count for the extra eggs. `eggsShow` is left alone while `eggsOver2` grows, so
// the figure climbs on from the old total: with 30 shown and 60 paid it runs from 30 to 90.
// `over4` goes to 0 to hide the buttons meanwhile, and `watched` makes the flight count against
// the 60 new eggs only.
void Bg::levelOverVideoPaid(int value) {
    videoAsked = 0;
    rewardValue = value;
    over4 = 0;
    watched = 1;
    // the extra eggs fly to the top bar's counter, like the first ones
    const game::ViewPoint start{middlex + 50, middley + 66};
    const game::ViewPoint target{middlex + 289, viewTop() + 53};
    eggFlight.launch(value, start, target, 2, 0, game::FlightVariant::TenTen, world().random());
    // A payment of 1 must not start with 2 eggs launched.
    eggCount = std::min(2, value);
    eggsOver2 += value;
}

// Moves the count and the egg flight on by one step. It is called from `overDraw`, so the count's
// speed follows the drawn frames.
void Bg::overCountUp() {
    // Covers a total of 0, where there is nothing to count; with a larger total the branch below
    // resets `over4` in the same call.
    if (eggsShow == 0) over4 = 1;
    int v = 2;
    if (eggsShow < eggsOver2) {
        v = countUpRate(eggsOver2 - eggsShow);
        // The cap stops the last step at the total: from 9 with a step of 4 and a total of 10, it
        // shows 10.
        eggsShow = std::min(eggsShow + v, eggsOver2);
        over4 = 0;
    }
    // the eggs leave at the count's rate
    eggFlight.setRate(0);
    eggFlight.drawFrame(world());
    // After a video the flight carries only the paid extra, while `eggsOver2` already includes the
    // first eggs.
    const int total = watched ? rewardValue : eggsOver2;
    eggCount = std::min(eggCount + v, total);
    if (eggFlight.active()) eggFlight.setLaunchedCount(eggCount);
    if (!eggFlight.flying() && eggCount > v) over4 = 1;
}

// Draws back to front, the shifted `spr_comp4` under the panel, then the rows that `over1` to
// `over3` have let in.
void Bg::overDraw() {
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    const rt::Color ink = colors::kInk;
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    g.drawSprite(g.sprite("spr_comp4"), 0, cx + 9, cy + 9);
    g.drawSprite(g.sprite("spr_comp0"), 0, cx, cy);
    const rt::SpriteId egg = g.sprite("spr_comp6");
    if (over1) {
        g.drawSprite(g.sprite("spr_comp7"), starsOver, cx - 112, cy - 84);
        g.drawText(cx, cy - 84, "=", ink, 1, 0.75, 0.75);
        g.drawSprite(egg, 0, cx + 50, cy - 84);
        drawFigure(g, cx + 77, cy - 84, eggsOver0);
    }
    auto label = [&](const char* key, double y) {
        rt::drawTextInBox(g, box::overLabel, cx, y, tx(key), ink);
        g.drawText(cx, y, "=", ink, 1, 0.75, 0.75);
        g.drawSprite(egg, 0, cx + 50, y);
    };
    if (over2) {
        label("over1", cy - 19);
        drawFigure(g, cx + 77, cy - 19, eggsOver1);
    }
    if (over3) {
        label("over2", cy + 66);
        g.drawSprite(g.sprite("spr_comp1"), 0, cx, cy + 32);
        // Must come before the figure, so that it shows this frame's value, and before the `over4`
        // test below, which reads what the count has just set.
        overCountUp();
        drawFigure(g, cx + 77, cy + 66, eggsShow);
    }
    if (over4 && !adPause) {
        auto wide = [&](const char* normal, const char* pressed, const char* symbol, double x, const Button& b) {
            g.drawSprite(g.sprite(b.pressed ? pressed : normal), 0, cx + x, cy + 188);
            g.drawSprite(g.sprite(symbol), 0, cx + x, cy + 188);
        };
        wide("spr_comp11", "spr_comp13", "spr_comp14", -214, overReplay);
        wide("spr_comp10", "spr_comp12", "spr_comp15", 214, overNext);
        // The same two conditions as in `overStep`, so no plate is shown that cannot be pressed.
        if (canWatch == 1 && game::globals().reward_loaded == 1) {
            const bool down = overVideo.pressed != 0;
            const rt::Color plate = down ? kPlatePressed : rt::Color::white();
            if (glowBorder == 1) {
                // `glowImgNum` runs from 0 to 12, giving frame 0 for 0, frame 1 for 1 and 2, and
                // so on to frame 6 for 11 and 12.
                const int frame = static_cast<int>(std::floor(glowImgNum / 2.0 + 0.5));
                g.drawSprite(g.sprite("spr_comp16"), frame, cx + 240, cy + 66, 1, 1, 0, plate);
                glowImgNum += 1;
                if (glowImgNum >= 13) glowImgNum = 0;
            } else {
                g.drawSprite(g.sprite("spr_comp2"), 0, cx + 240, cy + 66, 1, 1, 0, plate);
            }
            // 0.75 keeps "X19" on the plate and clear of the symbol in the game's font
            g.drawText(cx + 204, cy + 67, "X" + std::to_string(game::globals().multiplier),
                       down ? rt::Color::black() : colors::kDarkGrey, 1, 0.75, 0.75);
            g.drawSprite(g.sprite("spr_comp3"), 0, cx + 275, cy + 66, 1, 1, 0,
                         down ? rt::Color::black() : rt::Color::white());
        }
    }
    rt::drawTextInBox(g, box::panelTitle, cx, cy - 176, tx("over0"), rt::Color::white());
}

// Repeats what the over panel's button would have done, chosen by the action stored in
// `openReview`. Leaving or rebuilding may end this screen, so callers must not use its members
// afterwards.
void Bg::reviewOver() {
    game::Globals& g = game::globals();
    switch (reviewAction) {
        case 0:
            playEscape(world());
            leaveToLevelSelect();
            break;
        case 1:
            showOver = 0;
            rebuildLevel();
            game::bannerPopupClosed();
            break;
        case 2:
            if (g.level < game::kLevelsPerEpisode - 1) {
                g.level += 1;
                rebuildLevel();
            } else {
                leaveToLevelSelect();
            }
            game::bannerPopupClosed();
            break;
        default: break;
    }
}

}  // namespace screens
