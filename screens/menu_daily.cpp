// The daily wheel of the menu: its opening test at every creation, the press that spins it,
// the spin, the payout and its egg flight, the fade and the next evening's reminder
// (its three timers).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/daily_wheel.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/daily_reminder.h"
#include "shell/date_time.h"
#include "shell/globals.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// the segments' prizes stand this far from the centre on the wheel's picture
constexpr double kLabelRadius = 150;

std::int64_t nowSeconds(const rt::World& world) {
    if (game::shellHooks().unixNow) return game::shellHooks().unixNow();
    return world.clock().unixSeconds();
}

}  // namespace

void Menu::dailyOpeningTest() {
    dailyReward = 0;
    save::SaveMap& save = game::saveInfo();
    const bool due = save.num(save::kLaunched) > 1 && save.num(save::kTodaysDaily) == 0 &&
                     game::globals().dailyCan == 1 && game::networkConnected();
    if (!due) {
        closeOverlay(MenuOverlay::DailyWheel);
        return;
    }
    // reaches the file with the next save, normally the payout's
    save.set(save::kTodaysDaily, rt::Value(1));
    save.set(save::kDailyTime, rt::Value(game::dateTimeFromUnix(nowSeconds(world()))));
    openOverlay(MenuOverlay::DailyWheel);
    dailyAlpha = 1;
    dailyRot1 = 0;
    dailyRot2 = world().random().irandomRange(0, 359);
    spin = hideEgg = dailyGet = dailyOver = 0;
    spinSpeed = 0;
    dailyDo = 1;
    dailyFlight.clear();
    arm(MenuTimer::WheelPlate, 1);
    game::bannerPopupOpened();
}

void Menu::dailyStep(const PointerFrame& p) {
    if (overlay != MenuOverlay::DailyWheel) return;
    if (spin) {
        if (spinSpeed > 0) {
            const double slowDown = world().random().randomRange(0.2, 0.5);
            if (dailySpinFrame(dailyRot2, spinSpeed, slowDown)) playSound(world(), "snd_moveBlockHit", 4);
        } else {
            dailyPayout();
        }
        return;
    }
    // any press anywhere starts it; presses during the spin do nothing
    if (dailyDo && p.pressed) {
        spin = 1;
        spinSpeed = world().random().irandomRange(30, 50);
    }
}

void Menu::dailyPayout() {
    const int prize = dailyPrize(dailyRot2);
    game::saveInfo().add(save::kEggs, prize);
    game::saveSave();
    game::sendAnalytics("DAILY MENU", "DAILY GET " + std::to_string(prize));
    // exactly one egg flies per egg paid, so the shown count ends on the balance
    dailyReward = prize;
    spin = 0;
    dailyDo = 0;
    spinSpeed = 0;
    arm(MenuTimer::WheelEggs, 14);
    dailyFlight.launch(dailyReward, {middlex, middley}, {viewRight() - 315, viewBottom() - 70}, 4, 4,
                       game::FlightVariant::ElevenNine, world().random());
    playSound(world(), "snd_dailyGet", 5);
}

void Menu::dailyTimer(MenuTimer t) {
    switch (t) {
        case MenuTimer::WheelPlate:
            dailyRot1 += 0.5;
            arm(MenuTimer::WheelPlate, 1);
            break;
        case MenuTimer::WheelEggs: dailyGet = 1; break;
        case MenuTimer::WheelFade:
            if (dailyAlpha > 1e-9) {
                dailyAlpha = std::max(0.0, dailyAlpha - 0.05);
                arm(MenuTimer::WheelFade, 1);
                break;
            }
            closeOverlay(MenuOverlay::DailyWheel);
            if (game::globals().release == 1)
                game::push_set("my_push", tx("push"), tx("push2"), game::nextReminderTime(nowSeconds(world())));
            break;
        default: break;
    }
}

void Menu::dailyFlightFrame() {
    if (!dailyGet) return;
    dailyFlight.drawFrame(world());
    if (!hideEgg && dailyFlight.launchedCount() >= dailyFlight.count()) {
        hideEgg = 1;
        game::bannerPopupClosed();
    }
    if (!dailyFlight.flying() && dailyFlight.launchedCount() >= dailyFlight.count()) {
        dailyGet = 0;
        dailyOver = 1;
        arm(MenuTimer::WheelFade, 6);
    }
}

void Menu::dailyDraw() {
    if (overlay != MenuOverlay::DailyWheel) return;
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley, a = dailyAlpha;
    drawVeil(std::max(0.0, a - 0.16));
    g.drawSprite(g.sprite("spr_daily0"), 0, cx, cy, 1.65, 1.65, dailyRot1, rt::Color::white(), a);
    g.drawSprite(g.sprite("spr_daily1"), 0, cx, cy, 1, 1, dailyRot2, rt::Color::white(), a);
    // each segment's prize, turning with the wheel: segment k is centred 60k - 30 degrees
    // counterclockwise of the pointer at angle 0
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    for (int k = 1; k <= 6; ++k) {
        const double turn = dailyRot2 + 60.0 * k - 30;
        const double rad = turn * std::numbers::pi / 180;
        const double x = cx - kLabelRadius * std::sin(rad), y = cy - kLabelRadius * std::cos(rad);
        g.drawText(x, y, std::to_string(kDailyPrizes[static_cast<std::size_t>(k - 1)]), colors::kPanelTitle, a, 0.8,
                   0.8, turn);
    }
    g.drawSprite(g.sprite("spr_daily3"), 0, cx, cy - 236, 1, 1, 0, rt::Color::white(), a);
    const std::string top = dailyReward > 0 ? std::to_string(dailyReward) + "!!" : tx("men16");
    rt::drawTextInBox(g, box::wheelTitle, cx, viewTop() + 64, top, colors::kPanelTitle, a);
    if (dailyGet) {
        if (!hideEgg) g.drawSprite(g.sprite("spr_main10"), 0, cx, cy, 2.5, 2.5, 0, rt::Color::white(), a);
    } else if (!dailyOver) {
        g.drawSprite(g.sprite("spr_daily2"), 0, cx, cy, 1, 1, 0, rt::Color::white(), a);
        rt::drawTextInBox(g, box::wheelCentre, cx, cy, tx("men15"), colors::kDarkGrey, a);
    }
    // the counter the eggs fly to stays in sight while they land
    if ((dailyGet || dailyOver) && bottomBarShown()) drawEggCounter();
    dailyFlightFrame();
}

}  // namespace screens
