#pragma once
#include <string>

#include "board/entities/level_screen.h"
#include "screens/button.h"
#include "screens/list_geometry.h"
#include "screens/popup_list.h"

namespace rt {
class World;
}

namespace board::entities {
class Main;
}

namespace screens {

// `Bg`, the level screen: the overlay of every running level. The level start sequence makes
// a fresh one for every start, restart, replay, next level and skip. Its screens are flags,
// served every frame in a fixed order: top bar, level-over panel, pause menu, skip popup,
// review prompt. Each part lives in its own file:
//   level_screen.cpp     creation, timers, the frame's order, the background cache, and the
//                        steps the popups share (rebuild, leave to level select, the shop)
//   level_top_bar.cpp    the top bar and its four buttons, the restart button
//   level_over.cpp       the level-over sequence and `reviewOver`
//   level_pause.cpp      the pause menu with its settings, credits and language pages
//   level_skip.cpp       the skip popup, paying and eggs-short
//   level_review.cpp     the review prompt and its reward
//   level_back_key.cpp   the back key during a level
//   level_screen_rules.h the decisions that need no screen (skip offer, review offer, back key)
//   level_screen_setup.cpp the factory and the shell's hooks that reach the level screen
class Bg final : public board::entities::LevelScreen {
public:
    // the live level screen, or nullptr
    static Bg* find(rt::World& world);

    void onCreate() override;
    void onDestroy() override;
    void onStep() override;
    void onDraw() override;
    void onBackKey() override;

    // --- top bar
    int delay = 1;          // the first frame shows the cover only
    int levelComp = -1;     // the level's saved stars at creation: -1 never finished, 0 skipped
    std::string leveltxt;   // the title
    // episode 0's hint and hand: its own levels only, not the bonus level nor a tried-out file
    bool tutorial = false;
    int widthPlus = 0, heightPlus = 0, gameSizeX = 0, gameSizeY = 0, movesGoal = 0;
    Button topPause, topSkip, topRestart, topShop;

    // --- pause menu and its pages
    int langMenu = 0, configMenu = 0, creditsMenu = 0;
    int lang = -1;          // the language row current when the page opened, then the last chosen
    Button pauseClose, pauseLevels, pauseSettings, pauseLanguage, pauseMusic, pauseSound, pauseShop;
    PopupList popup;        // the settings and language lists; its close button is the pages' back

    // --- skip popup
    int skipType = 0;       // 0 pay 200 eggs, 1 eggs short
    Button skipClose, skipPay, skipCancel, skipShop, skipVideo;

    // --- review prompt
    int reviewMenu = 0;
    int reviewLock = 0;     // its reward flies: no input
    int reviewAction = -1;  // what waits behind it: 0 level select, 1 replay, 2 next level
    Button reviewNever, reviewLaterButton, reviewYes, reviewClose;
    game::EggFlight reviewFlight;

    // --- level-over sequence
    int showOver = 0;
    int over1 = 0, over2 = 0, over3 = 0, over4 = 0;
    int eggsShow = 0;
    int watched = 0;
    int rewardValue = 0;
    int glowImgNum = 0;
    int adPause = 0;        // a full-screen advert covers the level (iOS flavour)
    int videoAsked = 0;     // this panel's video was shown and has not paid yet
    Button overReplay, overNext, overVideo;

    // --- what the popups share
    board::entities::Main* boardController() const;
    // the skip button is offered on this level
    bool skipShown() const;
    // a restart after a death (or the restart button) is pending: nothing may open meanwhile
    bool restartPending() const;
    // the title of the top bar, for the current level and language
    std::string titleText() const;
    ViewFrame view() const;
    double viewTop() const;

    // *rebuild the level* for the globals `group` and `level`: this screen is gone afterwards.
    void rebuildLevel();
    // *leave to level select*: the level and `Main` are gone, a menu shows the level list.
    void leaveToLevelSelect();
    // *open the in-level shop* on tab 0 (skins) or 1 (eggs) over the paused, hidden level.
    void openShop(int tab);
    // Closes the pause menu: both copies of `pause`, the play clock moves on, the banner goes.
    // `event` sends ("GAMEPLAY PAUSE MENU", "CLOSE").
    void closePause(bool event);
    void openPause();
    // Closes the skip popup on both copies and hides the banner.
    void closeSkip();
    // `reviewOver`: carries out `reviewAction` after the review prompt has closed.
    void reviewOver();
    // The level-over panel's way into the review prompt when its rule holds.
    void openReview(int action);

    // the video payouts of the level-over panel (its offer) and of the skip popup
    void levelOverVideoPaid(int value);
    void skipVideoPaid();

private:
    bool inputBlocked() const;
    void copyGeometry();
    void onLevelOver() override;
    void onScreenTimer(int index) override;

    void topBarStep(const PointerFrame& p);
    void overStep(const PointerFrame& p);
    void pauseStep(const PointerFrame& p);
    void settingsPageStep(const PointerFrame& p);
    void creditsPageStep(const PointerFrame& p);
    void languagePageStep(const PointerFrame& p);
    void skipStep(const PointerFrame& p);
    void reviewStep(const PointerFrame& p);

    void topBarDraw();
    void overDraw();
    void overCountUp();
    void pauseDraw();
    void skipDraw();
    void reviewDraw();
    void reviewRewardTimer();
    void reviewFlightFrame();

    void restartButton();
    // a press outside the panel closes the page and the pause menu; true when it did
    bool closePageByOutsidePress(const PointerFrame& p, bool save);
    void armListTimer(const DragOutcome& out);

    rt::SurfaceId surf_ = rt::kNoSurface;
};

// Installs the level screen as the one the level start sequence makes in the world, and fills
// the shell's hooks that reach it (popups, advert cover, video payouts, background pause) and
// the menu's way back from the shop.
void registerLevelScreen(rt::World& world);

}  // namespace screens
