// The review prompt between the level-over panel and its action: never, later, or rate the
// game, which opens the store page and pays 200 eggs once.
#include <string>

#include "platform/links.h"
#include "platform/service_settings.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/level_screen.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/review_reward.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// Stops at the first of rows 1 to 5 whose saved value is not exactly 1, so a missing or different
// value counts as not done.
bool allBonusRowsDone() {
    for (int i = 1; i <= 5; ++i)
        if (game::saveInfo().num(save::bonusKey(i)) != 1) return false;
    return true;
}

// The pressed look is the same sprite drawn again in black at half opacity, so the darkening keeps
// the button's outline.
void shade(rt::Graphics& g, const char* sprite, double x, double y, const Button& b) {
    const rt::SpriteId s = g.sprite(sprite);
    g.drawSprite(s, 0, x, y);
    if (b.pressed) g.drawSprite(s, 0, x, y, 1, 1, 0, rt::Color::black(), 0.5);
}

}  // namespace

void Bg::reviewStep(const PointerFrame& p) {
    // Set from the press on reviewYes until the eggs have landed, so the reward cannot be started
    // a second time.
    if (reviewLock) return;
    rt::World& w = world();
    // The panel is 900 by 520 around the middle. A press outside it counts as reviewClose, and the
    // buttons are not updated in that frame.
    const bool outside = p.pressed && !Rect{middlex - 450, middley - 260, middlex + 450, middley + 260}.contains(p.x, p.y);
    Button* fired = outside ? &reviewClose : updateButtons({&reviewNever, &reviewLaterButton, &reviewYes, &reviewClose}, p);
    if (fired == &reviewNever) {
        playClick(w);
        // rides on the next save
        game::saveInfo().set(save::kReviewAsk, rt::Value(1));
        reviewMenu = 0;
        // reviewOver may end this screen, so the flag is cleared before it and no member is
        // touched after it.
        reviewOver();
        game::sendAnalytics("REVIEW MENU", "REVIEW NEVER");
    } else if (fired == &reviewLaterButton) {
        playClick(w);
        reviewMenu = 0;
        // Makes reviewOfferHolds fail for the rest of the run; nothing is saved, so a later run
        // may ask again.
        game::globals().reviewLater = 1;
        reviewOver();
        game::sendAnalytics("REVIEW MENU", "REVIEW LATER");
    } else if (fired == &reviewYes) {
        playClick(w);
        game::sendAnalytics("REVIEW MENU", "REVIEW YES");
        // reviewMenu stays set: reviewDraw has to keep running, because it is what calls
        // reviewFlightFrame and so ends the prompt.
        reviewLock = 1;
        reviewFlight.clear();
        arm(board::entities::LevelScreenTimer::ReviewReward, 1);
        startReview();
    } else if (fired == &reviewClose) {
        playEscape(w);
        reviewMenu = 0;
        game::globals().reviewLater = 1;
        reviewOver();
        game::sendAnalytics("REVIEW MENU", "REVIEW CLOSE");
    }
}

// Launches from the egg drawn on the reviewYes button, at the same offsets (240, 130). The payment
// is made at launch, not on landing, so a flight cut short costs the player nothing.
void Bg::reviewRewardTimer() {
    // to the top bar's egg counter
    reviewFlight.launch(kBonusReward, {middlex + 240, middley + 130}, {middlex + 289, viewTop() + 53}, 4, 4,
                        game::FlightVariant::TenTen, world().random());
    // the reward and "bonus4" reach the file together
    payReviewReward();
}

void Bg::reviewFlightFrame() {
    reviewFlight.drawFrame(world());
    // Nothing flies before the timer has fired either, so more than 4 eggs must also have been
    // launched before the prompt may end.
    if (reviewFlight.flying() || reviewFlight.launchedCount() <= 4) return;
    reviewFlight.clear();
    reviewLock = 0;
    reviewMenu = 0;
    const bool achievement = allBonusRowsDone();
    reviewOver();   // this screen may be gone from here on
    if (achievement) game::grantAchievement(60);
}

void Bg::reviewDraw() {
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    const rt::Color white = rt::Color::white();
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    g.drawSprite(g.sprite("spr_comp4"), 0, cx + 9, cy + 9);
    g.drawSprite(g.sprite("spr_comp0"), 0, cx, cy);
    rt::drawTextInBox(g, box::reviewText, cx, cy, tx("men17"), white);
    g.drawSprite(g.sprite("spr_pause4"), reviewClose.pressed, cx - 381, cy - 198);
    // between the header's lower edge (-128) and the buttons' top (-56)
    g.drawSprite(g.sprite("spr_rev0"), 0, cx, cy - 92);
    // Drawn at the centre of the hit rectangle from onCreate: x from -375 to -15 gives -195, y
    // from -56 to 46 gives -5. Move both together.
    shade(g, "spr_purch0", cx - 195, cy - 5, reviewNever);
    rt::drawTextInBox(g, box::buttonLabel77, cx - 195, cy - 5, tx("men19"), white);
    shade(g, "spr_purch1", cx + 195, cy - 5, reviewLaterButton);
    rt::drawTextInBox(g, box::buttonLabel77, cx + 195, cy - 5, tx("men18"), white);
    const double y = cy + 130;
    shade(g, "spr_purch2", cx, y, reviewYes);
    rt::drawTextInBox(g, box::reviewRowLabel, cx, y, tx("men9"), colors::kInk);
    g.drawText(cx + 200, y, "+", colors::kInk, 1, 0.77, 0.77);
    g.drawSprite(g.sprite("spr_level3"), 0, cx + 240, y);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(cx + 265, y, "200", colors::kInk, 1, 0.77, 0.77);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    // Has to stay last, since the end of the flight can take this screen away.
    if (reviewLock) reviewFlightFrame();
}

}  // namespace screens
