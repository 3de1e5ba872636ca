/*
 * Runs the persistent controller, which keeps the shown egg count, displays achievement pop-ups
 * with their flying eggs, times the advert requests and routes online events. The shown count
 * totalEggs is separate from the saved balance and catches up by flights, a countdown or a jump,
 * so code that changes one has to take care of the other. A pop-up starts in showAchievement,
 * fades through onTimer and fadeSlot, and is drawn from onDraw. Social events pass from onAsync
 * through socialEvent to the sign-in code or the advert handlers, which may set adPause and so
 * hold the pop-ups.
 */
#include "shell/always_on.h"

#include <algorithm>

#include "platform/device.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "shell/achievement_popup.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/spend_countdown.h"
#include "shell/xlt.h"

namespace game {

namespace {

constexpr int kSignInEvent = 1002;
constexpr int kSoundPriority = 5;

bool levelRunning() { return screenLinks().levelRunning && screenLinks().levelRunning(); }
bool advertsOn() { return saveInfo().num(save::kAdFree) == 0; }

// The fallback matters for the id: an event without one reads as -1 in socialEvent and cannot
// match the sign-in event.
double flag(const rt::AsyncEvent& e, const char* key, double missing = 0) {
    const rt::Value* v = e.get(key);
    return v ? v->number() : missing;
}

// A sound that is still playing is left to finish, so eggs landing in quick succession do not
// stack copies of it.
void playUnlessPlaying(rt::World& w, const char* name) {
    if (!w.services().audio) return;
    rt::Audio& a = w.audio();
    const rt::SoundId s = a.sound(name);
    if (s != rt::kNoSound && !a.isPlaying(s)) a.play(s, kSoundPriority);
}

std::string text(const std::string& key) { return xlt(key).value_or(std::string()); }

}  // namespace

AlwaysOn* AlwaysOn::find(rt::World& world) { return world.first<AlwaysOn>(); }

void AlwaysOn::onCreate() {
    // drawn over every screen
    depth = -100000;
    totalEggs = saveInfo().integer(save::kEggs);
    if (world().services().display) {
        const rt::Display& d = world().display();
        middlex = d.viewX() + d.viewWidth() / 2;
    }
    // The banner timer runs out first, at 30. VideoRetry arms itself again each time, while
    // FirstVideo and Banner run once.
    arm(AlwaysOnTimer::FirstVideo, 70);
    arm(AlwaysOnTimer::VideoRetry, 140);
    arm(AlwaysOnTimer::Banner, 30);
}

// The saved balance drops and is stored at once; only the shown count is animated. The amount is
// not compared with the balance here, which leaves that to the caller.
void AlwaysOn::spendEggs(int amount, int delayFrames) {
    saveInfo().add(save::kEggs, -amount);
    saveSave();
    countDownSpend(amount, delayFrames);
}

// Amounts add up: a spend of 50 followed by one of 30 before the countdown has begun leaves 80 to
// count down.
void AlwaysOn::countDownSpend(int amount, int delayFrames) {
    eggSpent += amount;
    arm(AlwaysOnTimer::SpendCountdown, std::max(1, delayFrames));
}

void AlwaysOn::eggArrived() {
    ++totalEggs;
    playUnlessPlaying(world(), "snd_eggGet");
}

// On a view 720 high, slots 0 and 1 lie at 640 and 500. In a running level with adverts on they
// lie at 550 and 410.
double AlwaysOn::slotLine(int slot) const {
    double line = world().services().display ? world().display().viewHeight() - 80 : 640;
    if (levelRunning() && advertsOn()) line -= 90;
    return line - 140.0 * slot;
}

// Takes the lowest free slot, where achGet 0 means free. The reward is already in the save when
// the flight starts, so this only concerns the shown count; false means that no pop-up appeared.
bool AlwaysOn::showAchievement(int n, int reward) {
    int i = 0;
    while (i < kSlots && slots[static_cast<std::size_t>(i)].achGet != 0) ++i;
    if (i == kSlots) {
        // no pop-up and no flight; the shown count still takes the reward
        totalEggs += reward;
        return false;
    }
    AchievementSlot& slot = slots[static_cast<std::size_t>(i)];
    arm(popupFadeTimer(i), kPopupHold);
    slot.achGet = 1;
    slot.achValue = reward;
    slot.achNum = n;
    slot.achAlpha = 1;
    // onDraw draws nothing until this is set, and clears it again once the slots are all empty.
    achShow = 1;

    const rt::Display* d = world().services().display;
    const double W = d ? d->viewWidth() : 1280, H = d ? d->viewHeight() : 720;
    const double Y0 = d ? d->viewY() : 0;
    const ViewPoint start{middlex + 275, H - 80};
    ViewPoint from = start;
    ViewPoint target;
    if (levelRunning()) {
        target = {middlex + 289, Y0 + 53};
        if (advertsOn()) from = {middlex + 275, H - 170};
    } else {
        const bool quitOpen = screenLinks().quitPopupOpen && screenLinks().quitPopupOpen();
        // Outside a level, these achievements send their eggs to the upper target and the others
        // to the lower one. Number 60 depends on the quit popup: while that is open, it uses the
        // lower target.
        const bool shop = n == 58 || n == 59 || n == 64 || (n == 60 && !quitOpen);
        target = shop ? ViewPoint{W - 240, Y0 + 70} : ViewPoint{W - 315, H - 70};
    }
    // Slot 2 is drawn 280 above slot 0 and gets an extra 14 a step, so 20 such steps cover the
    // difference.
    slot.flight.launch(reward, start, from, target, 2, 2, FlightVariant::ElevenNine, world().random());
    // the raised slots' eggs land on the unraised target
    slot.flight.setExtraStepY(7.0 * i);
    return true;
}

// The fade timers are treated as one run of kSlots indexes starting at popupFadeTimer(0), so
// subtracting that gives the slot. This test comes first because the switch has no cases for them.
void AlwaysOn::onTimer(int index) {
    const int slot = index - popupFadeTimer(0);
    if (slot >= 0 && slot < kSlots) {
        fadeSlot(slot);
        return;
    }
    switch (static_cast<AlwaysOnTimer>(index)) {
        case AlwaysOnTimer::FirstVideo:
            if (globals().reward_loaded == 0) requestRewardedVideo();
            arm(AlwaysOnTimer::VideoWait, 400);
            break;
        case AlwaysOnTimer::VideoRetry:
            // Looks at reward_loaded alone and not at videoRequested, so a request that came to
            // nothing is repeated on a later round.
            if (globals().reward_loaded == 0) requestRewardedVideo();
            arm(AlwaysOnTimer::VideoRetry, 190);
            break;
        case AlwaysOnTimer::Banner:
            if (saveInfo().num(save::kAdFree) == 0) primeBanner();
            break;
        case AlwaysOnTimer::SpendCountdown: startSpendCountdown(eggSpent, eggLeave); break;
        default: break;   // the others only count down
    }
}

// Each call takes one fade step and arms the timer for the next frame. While adPause is 1 it only
// checks back every 2 frames, so a pop-up covered by an advert keeps its remaining time.
void AlwaysOn::fadeSlot(int i) {
    AchievementSlot& slot = slots[static_cast<std::size_t>(i)];
    if (adPause == 1) {
        arm(popupFadeTimer(i), 2);
        return;
    }
    slot.achAlpha -= 0.02;
    // fifty steps of 0.02 reach 0; allow for the rounding of the sum
    if (slot.achAlpha <= 1e-9) {
        // eggs of a large reward still to fly when the pop-up goes reach the count at once
        totalEggs += std::max(0, slot.achValue - slot.flight.arrivedCount());
        // Must follow the arrivedCount reading above: with 22 of 30 eggs landed, the remaining 8
        // are added before the flight is emptied. Setting achGet to 0 then frees the slot for
        // showAchievement.
        slot.flight.clear();
        slot.achGet = 0;
        slot.achAlpha = 1;
        slot.achValue = 0;
    } else {
        arm(popupFadeTimer(i), 1);
    }
}

// myPause remembers that the app was in the background, so coming back leads to at most one
// sign-in attempt, and only if the session was lost, the network is there and the save still has
// the sign-in flag. The sound is restarted whenever it has ended, for as long as eggLeave is 1.
void AlwaysOn::onStep() {
    if (googleLogin == 1) {
        const platform::Device* device = services().device;
        if (device && device->inBackground()) {
            myPause = 1;
        } else if (myPause == 1) {
            if (!onlineSignedIn() && networkConnected() && saveInfo().num(save::kGoogle) == 1) onlineSignIn();
            myPause = 0;
        }
    }
    if (eggLeave == 1) {
        playUnlessPlaying(world(), "snd_eggLeave");
        spendCountdownStep(eggSpent, totalEggs, eggLeave);
    }
}

void AlwaysOn::onAsync(const rt::AsyncEvent& e) {
    if (e.kind == "social") {
        socialEvent(e);
    } else if (e.kind == "http") {
        if (services().deliverWeb) services().deliverWeb(e);
    }
}

// Handles two kinds of message: a sign-in answer is known by its id, an advert event by its type.
// The sign-in branch does not return, so such an event also reaches the type test and ends there
// if it has no type.
void AlwaysOn::socialEvent(const rt::AsyncEvent& e) {
    if (flag(e, "id", -1) == kSignInEvent) {
        // only a sign-in that really succeeded counts; a failed or declined one is not kept
        const rt::Value* status = e.get("status");
        // An answer without a status falls back on asking the service itself.
        const bool signedIn = status ? status->number() == 1 : onlineSignedIn();
        if (logout == 1) {
            writeDebugLog("sign-in answer ignored after a sign-out");
        } else if (!signedIn) {
            const rt::Value* result = e.get("result");
            writeDebugLog("sign-in did not complete: " + (result ? result->text() : std::string("no status")));
        } else {
            googleLogin = 1;
            saveInfo().set(save::kGoogle, 1);
            saveSave();
            postScore();
            syncAch();
        }
        // Cleared after any sign-in answer, so a sign-out discards one answer and the next one
        // counts again.
        logout = 0;
    }
    writeDebugLog("ZQ Social Async Event...");
    const rt::Value* typeValue = e.get("type");
    if (!typeValue) return;
    const std::string type = typeValue->text();
    // A missing value reads as false, so a reward event without one pays nothing.
    const bool value = flag(e, "value") != 0;
    if (type == "heyzap_reward") HeyZap_Get_Reward(*this, value);
    else if (type == "heyzap_ad_loaded") HeyZap_Ad_Loaded(value);
    else if (type == "heyzap_ad_shown") HeyZap_Ad_Shown(*this, value);
    else if (type == "heyzap_ad_hidden") HeyZap_Ad_Hidden(*this);
    else if (type == "heyzap_ad_clicked") HeyZap_Ad_Clicked();
    else if (type == "heyzap_reward_loaded") HeyZap_Reward_Loaded(value);
    else if (type == "heyzap_reward_shown") HeyZap_Reward_Shown(*this, value);
    else if (type == "heyzap_reward_hidden") HeyZap_Reward_Hidden(*this);
    else if (type == "heyzap_reward_clicked") HeyZap_Reward_Clicked();
    else if (type == "heyzap_banner_loaded") HeyZap_Banner_Loaded(value);
    else if (type == "heyzap_banner_clicked") HeyZap_Banner_Clicked();
}

// A pause leaves the slots and achShow untouched, so the pop-ups come back as they were
// afterwards.
void AlwaysOn::onDraw() {
    if (achShow == 0 || adPause == 1) return;
    bool any = false;
    for (int i = 0; i < kSlots; ++i) {
        if (slots[static_cast<std::size_t>(i)].achGet == 0) continue;
        any = true;
        drawSlot(i, slotLine(i));
    }
    if (!any) achShow = 0;
}

// Positions are offsets from middlex and the slot's line, and the slot's alpha applies to sprites
// and texts alike. Later sprites cover earlier ones, so the order of the calls matters; a sprite
// that is not found is skipped.
void AlwaysOn::drawSlot(int i, double line) {
    AchievementSlot& slot = slots[static_cast<std::size_t>(i)];
    rt::Graphics& g = world().graphics();
    const double a = slot.achAlpha, x = middlex;
    auto sprite = [&](const char* name, double dx, double dy) {
        const rt::SpriteId s = g.sprite(name);
        if (s != rt::kNoSprite) g.drawSprite(s, 0, x + dx, line + dy, 1, 1, 0, rt::Color::white(), a);
    };
    sprite("spr_achGet3", -87, 6);
    sprite("spr_achGet", -93, 0);
    sprite("spr_achGet4", 305, 6);
    sprite("spr_achGet2", 299, 0);
    sprite("spr_achSymbol", -335, 0);
    const rt::Color white = rt::Color::white();
    rt::drawTextInBox(g, popupBox::heading, x, line, text("ach0"), white, a);
    rt::drawTextInBox(g, popupBox::title, x, line, achievementPopupTitle(slot.achNum), white, a);
    sprite("spr_achGet5", 275, 0);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(x + 295, line, std::to_string(slot.achValue), white, a, 0.66, 0.66);
    // Left alignment is meant for the egg number alone and would otherwise carry over to text
    // drawn later.
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    // the eggs leave the raised icon and land on the unraised target
    const double unraised = world().display().viewHeight() - 80;
    // Outside a level on a view 720 high, slot 1 passes 500 - 640 = -140, and slot 0 passes 0.
    slot.flight.drawFrame(world(), line - unraised);
}

}  // namespace game
