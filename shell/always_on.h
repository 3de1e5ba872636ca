#pragma once
#include <array>
#include <string>

#include "runtime/instance.h"
#include "shell/egg_flight.h"

namespace game {

// One achievement pop-up slot and its egg flight.
struct AchievementSlot {
    int achGet = 0;        // slot in use
    int achNum = -1;       // achievement shown
    int achValue = 0;      // reward shown, and the eggs that fly
    double achAlpha = 1;   // opacity of the whole pop-up
    EggFlight flight;      // its eggs; `eggCount` is flight.launchedCount()
    int eggCount() const { return flight.launchedCount(); }
};

// The persistent controller's timers.
enum class AlwaysOnTimer : int {
    VideoWait = 0,        // armed after the first video request; no handler
    PopupFade = 1,        // the pop-up of slot i fades by timer PopupFade + i (1 to 4)
    FirstVideo = 5,       // the first rewarded video is asked for
    VideoRetry = 6,       // a rewarded video is asked for again, while none is ready
    Banner = 7,           // the banner is loaded and hidden at once
    SpendCountdown = 8,   // the shown count runs down after a spend
};

// How long a spend waits before the shown count runs down.
constexpr int kSpendDelayMenu = 15;
constexpr int kSpendDelaySkip = 3;

// The persistent controller: lives for the whole run. Receives the platform's social events
// (sign-in answers, advert events), keeps a rewarded video loaded, requests the banner once,
// signs in again on resume, shows up to four achievement pop-ups with their egg flights and
// owns the egg count every counter shows.
class AlwaysOn final : public rt::Instance {
public:
    static constexpr int kSlots = 4;
    static constexpr int kPopupHold = 72;   // frames at full opacity before the fade
    // the timer that fades the pop-up of a slot
    static constexpr int popupFadeTimer(int slot) { return static_cast<int>(AlwaysOnTimer::PopupFade) + slot; }

    const char* typeName() const override { return "AlwaysOn"; }

    // The live controller of the world, or nullptr.
    static AlwaysOn* find(rt::World& world);

    // --- fields (start values at creation)
    int totalEggs = 0;     // the shown egg count; starts at save key "eggs"
    int eggSpent = 0;      // spent eggs still to count down
    int eggLeave = 0;      // the spend count-down is running
    int adPause = 0;       // a full-screen advert is showing: pop-ups freeze
    int logout = 0;        // just signed out: the next sign-in answer is ignored
    int googleLogin = 0;   // a sign-in completed during this run
    int myPause = 0;       // seen in the background since the last resume check
    std::string push_id = "my_push";
    double middlex = 0;    // view centre x at creation; the pop-ups' anchor
    int achShow = 0;       // a pop-up slot is in use
    std::array<AchievementSlot, kSlots> slots{};

    // --- what other entities do with it
    // A spend: lowers save key "eggs" by `amount`, saves, and runs the shown count down after
    // `delayFrames` (kSpendDelayMenu in the menu, kSpendDelaySkip in the skip popup).
    void spendEggs(int amount, int delayFrames);
    // The count-down part alone, for a caller that has already lowered and saved the balance.
    void countDownSpend(int amount, int delayFrames);
    // One flying egg has reached a counter: the shown count rises and the egg sound plays.
    void eggArrived();
    // `achAlert`'s pop-up: takes the lowest free slot, if any, and sets up its flight.
    // false when all four are in use (the reward is then credited to the shown count at once).
    bool showAchievement(int n, int reward);
    // The y of a slot's line as it is drawn now (raised over a running level with adverts).
    double slotLine(int slot) const;

    // --- handlers
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onTimer(int index) override;
    void onAsync(const rt::AsyncEvent& e) override;

private:
    void socialEvent(const rt::AsyncEvent& e);
    void fadeSlot(int slot);
    void drawSlot(int slot, double line);
};

}  // namespace game
