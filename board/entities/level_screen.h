#pragma once
#include <functional>

#include "runtime/instance.h"
#include "shell/egg_flight.h"

namespace rt {
class World;
}

namespace board::entities {

class Main;

// The level screen's timers. The board's side handles LevelOver, Restart, RestartAdCount and
// InterstitialEnd; the others are the screen's own, and 5 to 7 carry the motion of its list
// (kListTimers of the screens).
enum class LevelScreenTimer : int {
    Cover = 0,             // the first-frame cover goes
    LevelOver = 1,         // the finished level's sequence starts (onLevelOver)
    RewardRow1 = 2,        // the level-over panel's reward rows come in, one after the other
    RewardRow2 = 3,
    RewardRow3 = 4,
    Restart = 8,           // the level is built again in `Main`: the level pieces, this screen
                           // among them, are swept and a new screen is made
    ReviewReward = 9,      // the review prompt's reward
    RestartAdCount = 10,   // on a screen made by a restart: it counts toward an interstitial
    InterstitialEnd = 11,  // an interstitial shown over the level has gone (`showAd` 0)
};

// The board's side of the level screen `Bg`, the overlay of every running level. The level
// start sequence creates one after the board is built (createLevelScreen) and gives
// it the board rectangle and the board style; `Main` arms its restart after a death and hands
// it a finished level (armLevelOver, with the figures below). The screens subsystem derives
// its `Bg` from this class; until it sets the run's factory a BasicLevelScreen is made.
class LevelScreen : public rt::Instance {
public:
    LevelScreen();
    const char* typeName() const override { return "Bg"; }

    // Takes the screen's centre; a derived screen calls it first from its own.
    void onCreate() override;
    void onTimer(int index) final;

    // The board's top-left corner, width and height in pixels; the level start sequence
    // writes them right after the creation.
    double spotx = -18, spoty = -18, width = 1224, height = 648;
    // The screen's own centre, taken once at creation.
    double middlex = 0, middley = 0;

    // The board style (`spriteSetupBoard`): background swatch, rounded-corner sprite,
    // top-bar swatch and the frame of the top-bar buttons.
    rt::SpriteId bgSprite = rt::kNoSprite, corner = rt::kNoSprite, topSprite = rt::kNoSprite;
    int butCol = 0;

    // The level is frozen while the pause menu or the skip popup is open; whoever opens or
    // closes them sets these and the copies on `Main`.
    int pause = 0, skipMenu = 0;

    // Written by `Main` when it hands over a finished level, before the sequence starts.
    int eggsOver0 = 0;   // eggs for new stars
    int eggsOver1 = 0;   // eggs for delivered eggs
    int eggsOver2 = 0;   // both
    int starsOver = 0;   // stars - 1
    int eggCount = 0;    // eggs launched so far
    int glowBorder = 0;  // the advert multiplier is at its top
    int canWatch = 1;    // a rewarded video may multiply the eggs
    game::EggFlight eggFlight;   // the eggs of eggsOver2, two launched at once

    // The board controller of the level, or nullptr.
    Main* main() const;

    // What the board asks of its level screen, `frames` from now: the restart (a later arming
    // takes its place), the finished level's sequence, a restart's count toward an
    // interstitial, and the end of an interstitial shown over the level.
    void armRestart(int frames) { arm(LevelScreenTimer::Restart, frames); }
    bool restartArmed() const { return running(LevelScreenTimer::Restart); }
    void armLevelOver(int frames) { arm(LevelScreenTimer::LevelOver, frames); }
    void armRestartAdCount(int frames) { arm(LevelScreenTimer::RestartAdCount, frames); }
    void armInterstitialEnd(int frames) { arm(LevelScreenTimer::InterstitialEnd, frames); }

    // The device's back key during the level, passed on by `Main` unless its input is locked.
    virtual void onBackKey() {}

protected:
    // The level-over sequence starts.
    virtual void onLevelOver() {}
    // Every timer that the board's side does not handle.
    virtual void onScreenTimer(int index) {}
};

// The run's level screen (game::ScreenFactory's levelScreen), or the basic one.
LevelScreen* createLevelScreen(rt::World& world);

}  // namespace board::entities
