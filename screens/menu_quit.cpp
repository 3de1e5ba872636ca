// The quit popup of the main menu and its one-time review reward of 200 eggs.
#include "platform/device.h"
#include "platform/links.h"
#include "platform/service_settings.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/review_reward.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/achievements.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// Asks before leaving the game and offers eggs for a review while bonusKey(4) is still 0. The
// review runs over several frames: the step sets menuReward and arms a timer, the timer launches
// the eggs and pays, and quitDraw moves the flight on until it is over. While menuReward is set
// the step takes no input, so the popup cannot be closed under the flying eggs. When they have
// landed, achievement 60 is granted if all five bonus keys are non-zero.
bool allBonusRowsDone() {
    for (int i = 1; i <= 5; ++i)
        if (game::saveInfo().num(save::bonusKey(i)) == 0) return false;
    return true;
}

}  // namespace

void Menu::openQuitPopup() {
    game::bannerPopupOpened();
    openOverlay(MenuOverlay::Quit);
    quitCancel.pressed = quitConfirm.pressed = quitReview.pressed = 0;
}

void Menu::quitStep(const PointerFrame& p) {
    if (overlay != MenuOverlay::Quit || menuReward) return;
    const bool reviewOffered = game::saveInfo().num(save::bonusKey(4)) == 0;
    // With the reward taken, the review button is left out of the input as it is out of the
    // drawing, so its empty place does not react.
    Button* fired = reviewOffered ? updateButtons({&quitCancel, &quitConfirm, &quitReview}, p)
                                  : updateButtons({&quitCancel, &quitConfirm}, p);
    if (fired == &quitCancel) {
        closeOverlay(MenuOverlay::Quit);
        game::bannerPopupClosed();
        playEscape(world());
        game::sendAnalytics("EXIT MENU", "CANCEL");
    } else if (fired == &quitConfirm) {
        playClick(world());
        game::sendAnalytics("EXIT MENU", "QUIT");
        // the game's one way out; every change was saved when it was made
        if (game::services().device) game::services().device->endApplication();
        // Asked for in either case, so the game also ends where no device service exists.
        world().requestQuit();
    } else if (fired == &quitReview) {
        playClick(world());
        game::sendAnalytics("EXIT MENU", "LEAVE REVIEW");
        menuReward = 1;
        // An idle flight makes reviewFlightFrame wait, so menuReward is not cleared before the
        // timer has launched the eggs.
        eggFlight.clear();
        arm(MenuTimer::QuitReview, 1);
        startReview();
    }
}

void Menu::reviewRewardTimer() {
    // The start point is the egg icon that quitDraw puts at 240 right of and 190 below the middle.
    // If the row moves, this point has to move with it.
    eggFlight.launch(kBonusReward, {middlex + 240, middley + 190}, {viewRight() - 315, viewBottom() - 70}, 4, 4,
                     game::FlightVariant::TenTen, world().random());
    // Paid at launch, not on landing, so the eggs do not depend on the animation being drawn to
    // its end.
    payReviewReward();
}

void Menu::reviewFlightFrame() {
    if (!menuReward || !eggFlight.active()) return;
    eggFlight.drawFrame(world());
    if (!eggFlight.over()) return;
    eggFlight.clear();
    // Gives input back to the popup, and comes after the flight has been cleared for the next use.
    menuReward = 0;
    if (allBonusRowsDone()) game::grantAchievement(60);
}

void Menu::quitDraw() {
    if (overlay != MenuOverlay::Quit) return;
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    drawVeil(0.84);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    rt::drawTextInBox(g, box::veilTitle, cx, cy - 250, tx("men5"), colors::kPanelTitle);
    rt::drawTextInBox(g, box::quitText, cx, cy - 130, tx("men6"), colors::kPanelTitle);
    auto wide = [&](const char* sprite, double x, double y, const Button& b) {
        const rt::SpriteId s = g.sprite(sprite);
        g.drawSprite(s, 0, x, y);
        if (b.pressed) g.drawSprite(s, 0, x, y, 1, 1, 0, rt::Color::black(), 0.5);
    };
    wide("spr_purch0", cx - 198, cy + 60, quitCancel);
    rt::drawTextInBox(g, box::buttonLabel80, cx - 198, cy + 60, tx("men8"), colors::kPanelTitle);
    wide("spr_purch1", cx + 197, cy + 60, quitConfirm);
    rt::drawTextInBox(g, box::buttonLabel80, cx + 197, cy + 60, tx("men7"), colors::kPanelTitle);
    // The second test keeps the row in view while its eggs are flying, even once the key says the
    // reward has been taken.
    if (game::saveInfo().num(save::bonusKey(4)) == 0 || menuReward) {
        const double y = cy + 190;
        wide("spr_purch2", cx, y, quitReview);
        rt::drawTextInBox(g, box::quitRowLabel, cx, y, tx("men9"), colors::kRowText);
        g.drawText(cx + 200, y, "+", colors::kRowText, 1, 0.8, 0.8);
        drawEggIcon(cx + 240, y);
        // Left alignment lets the number start right beside the egg icon; centring is restored
        // after it for whatever is drawn next.
        g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
        // This text is written out separately from the kBonusReward used for the flight, so the
        // two have to be changed together.
        g.drawText(cx + 265, y, "200", colors::kRowText, 1, 0.8, 0.8);
        g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    }
    // the counter the eggs fly to stays in sight while they land
    if (menuReward) drawEggCounter();
    // Drawn last, so the eggs pass over the popup and the counter.
    reviewFlightFrame();
}

}  // namespace screens
