/*
 * Sets up the level screen and runs its timers, its frame and the steps its popups share. Creation
 * reads the saved stars and the board's geometry and lays out the popup buttons; after a short
 * cover, each frame passes one pointer reading through the open parts in a fixed order and draws
 * them in the same order. The pause and skip flags exist twice, here and on Main, and the helpers
 * that open and close popups keep the two in step. A step may rebuild or leave the level and so
 * end this screen, which is why onStep checks that it is alive before going on.
 */
#include "screens/level_screen.h"

#include <algorithm>

#include "board/cell_codes.h"
#include "board/entities/level_background.h"
#include "board/entities/level_start_sequence.h"
#include "board/entities/main.h"
#include "platform/ad_network.h"
#include "platform/online_service.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/level_progress.h"
#include "screens/level_screen_rules.h"
#include "screens/menu.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/achievements.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace screens {

using board::entities::LevelScreenTimer;
using board::entities::Main;

namespace {

// Eggs of a flight that never landed still reach the shown count.
void creditUnlanded(rt::World& world, game::EggFlight& flight) {
    if (!flight.active()) return;
    // With 10 eggs in the flight and 6 arrived, the other 4 are added at once. Only the shown
    // count changes here, not the saved balance.
    const int left = flight.count() - flight.arrivedCount();
    if (left > 0)
        if (game::AlwaysOn* on = game::AlwaysOn::find(world)) on->totalEggs += left;
    flight.clear();
}

}  // namespace

Bg* Bg::find(rt::World& world) { return world.first<Bg>(); }

// Looked up on each call rather than stored. It is null when no Main exists, so callers test the
// result.
Main* Bg::boardController() const { return world().first<Main>(); }

ViewFrame Bg::view() const {
    const rt::Display& d = world().display();
    ViewFrame v;
    v.left = d.viewX();
    v.top = d.viewY();
    v.width = d.viewWidth();
    v.height = d.viewHeight();
    v.cx = middlex;
    v.cy = middley;
    v.extraWidth = game::globals().extraWidth;
    v.extraHeight = game::globals().extraHeight;
    return v;
}

double Bg::viewTop() const { return world().display().viewY(); }

// Stops onStep only; drawing goes on underneath. A service that is not set counts as having no
// screen open.
bool Bg::inputBlocked() const {
    // the advert network's and the online service's own screens lie over the level
    const game::Services& s = game::services();
    return (s.ads && s.ads->screenOpen()) || (s.online && s.online->screenOpen());
}

bool Bg::skipShown() const {
    const Main* m = boardController();
    // Without a Main the level counts as not tried out, and the other three conditions decide
    // alone.
    return skipOffered(game::globals().level, levelComp, game::globals().bonus != 0, m && m->levelFile);
}

bool Bg::restartPending() const {
    const Main* m = boardController();
    // from the death itself: the drain into the restart is under way
    return restartArmed() || (m && (m->board().gameOver == 1 || m->board().dead == 1));
}

std::string Bg::titleText() const {
    const game::Globals& g = game::globals();
    return levelTitle(g.group, g.level, g.bonus != 0);
}

// Runs at creation and again when the cover lifts, so values the board receives in between are
// picked up. Without a Main the earlier values stay.
void Bg::copyGeometry() {
    const Main* m = boardController();
    if (!m) return;
    const board::Board& b = m->board();
    widthPlus = static_cast<int>(b.widthPlus);
    heightPlus = static_cast<int>(b.heightPlus);
    gameSizeX = b.gameSizeX;
    gameSizeY = b.gameSizeY;
    movesGoal = b.movesGoal;
}

// --- creation and destruction

void Bg::onCreate() {
    LevelScreen::onCreate();
    const game::Globals& g = game::globals();
    levelComp = game::saveInfo().integer(save::starsKey(g.group, g.level));
    leveltxt = titleText();
    const Main* main = boardController();
    tutorial = g.group == 0 && !g.bonus && !(main && main->levelFile);
    copyGeometry();
    // While delay is set, onDraw shows the cover alone. The Cover timer copies the geometry before
    // the first uncovered frame finds no surface and builds the background.
    delay = 1;
    surf_ = rt::kNoSurface;
    arm(LevelScreenTimer::Cover, 1);
    // A new level screen opens with no popup, so the board must not stay frozen by a pause
    // or skip popup of the screen it replaces (a pause opened while a restart was pending).
    if (Main* m = boardController()) {
        // The banner is told of a closed popup only if one was really open on Main.
        if (m->pause || m->skipMenu) game::bannerPopupClosed();
        m->pause = 0;
        m->skipMenu = 0;
    }

    // The popup buttons are placed once, relative to the middle of the screen. The draw functions
    // repeat the centres as plain numbers: skipPay spans y 49 to 151 and is drawn at 100. A
    // changed rectangle needs the matching change there.
    const double cx = middlex, cy = middley;
    pauseClose = Button(Rect{cx - 431, cy - 248, cx - 331, cy - 148});
    pauseLevels = Button(Rect{cx - 215, cy - 124, cx - 85, cy + 6});
    pauseSettings = Button(Rect{cx - 65, cy - 124, cx + 65, cy + 6});
    pauseLanguage = Button(Rect{cx + 85, cy - 124, cx + 215, cy + 6});
    pauseMusic = Button(Rect{cx - 215, cy + 26, cx - 85, cy + 156});
    pauseSound = Button(Rect{cx - 65, cy + 26, cx + 65, cy + 156});
    pauseShop = Button(Rect{cx + 85, cy + 26, cx + 215, cy + 156});
    skipClose = Button(Rect{cx - 425, cy - 206, cx - 337, cy - 118});
    skipPay = Button(Rect{cx - 180, cy + 49, cx + 180, cy + 151});
    skipCancel = Button(Rect{cx - 378, cy - 1, cx - 18, cy + 101});
    skipShop = Button(Rect{cx + 18, cy - 1, cx + 378, cy + 101});
    skipVideo = Button(Rect{cx - 379, cy + 129, cx + 379, cy + 231});
    reviewNever = Button(Rect{cx - 375, cy - 56, cx - 15, cy + 46});
    reviewLaterButton = Button(Rect{cx + 15, cy - 56, cx + 375, cy + 46});
    reviewYes = Button(Rect{cx - 379, cy + 79, cx + 379, cy + 181});
    reviewClose = Button(Rect{cx - 431, cy - 248, cx - 331, cy - 148});
    overReplay = Button(Rect{cx - 425, cy + 134, cx - 3, cy + 242});
    overNext = Button(Rect{cx + 3, cy + 134, cx + 425, cy + 242});
    overVideo = Button(Rect{cx + 154, cy + 33, cx + 326, cy + 99});
}

void Bg::onDestroy() {
    rt::Graphics& g = world().graphics();
    if (surf_ != rt::kNoSurface) g.freeSurface(surf_);
    surf_ = rt::kNoSurface;
    popup.close(g);
    // A screen that goes in mid-flight gets no more frames to land its eggs, so both flights are
    // settled here.
    creditUnlanded(world(), eggFlight);
    creditUnlanded(world(), reviewFlight);
}

// --- timers

void Bg::onLevelOver() {
    showOver = 1;
    // Starts the chain in onScreenTimer, where each row arms the next: row 1 after 10 frames, row
    // 2 after 25, row 3 after 40.
    arm(LevelScreenTimer::RewardRow1, 10);
}

void Bg::onScreenTimer(int index) {
    // List scrolling shares the index range with the screen's own timers, so its indexes are
    // sorted out before the switch.
    if (kListTimers.motionOf(index) != ScrollMotion::None) {
        // A timer still pending when the list closes is dropped here, which also ends its chain.
        if (!popup.isOpen()) return;
        const ScrollMotion next = popup.scrollTimer(index);
        // Scrolling goes on by arming the next timer for one frame, until scrollTimer answers
        // None.
        if (next != ScrollMotion::None) arm(kListTimers.timerOf(next), 1);
        return;
    }
    switch (static_cast<LevelScreenTimer>(index)) {
        case LevelScreenTimer::Cover:
            delay = 0;
            copyGeometry();
            break;
        case LevelScreenTimer::RewardRow1: {
            over1 = 1;
            playSound(world(), "snd_over1", 5);
            // a level played from a definition file is only tried out and earns nothing
            const Main* m = boardController();
            if (!(m && m->levelFile)) game::checkAchOver();
            arm(LevelScreenTimer::RewardRow2, 15);
            break;
        }
        case LevelScreenTimer::RewardRow2:
            over2 = 1;
            playSound(world(), "snd_over1", 5);
            arm(LevelScreenTimer::RewardRow3, 15);
            break;
        case LevelScreenTimer::RewardRow3:
            playSound(world(), "snd_over2", 5);
            over3 = 1;
            break;
        case LevelScreenTimer::ReviewReward: reviewRewardTimer(); break;
        default: break;
    }
}

// --- the frame

void Bg::onStep() {
    if (inputBlocked()) return;
    // Read once for the whole frame. The flags below are tested after the earlier parts have run,
    // so a popup opened by one of them is served the same press.
    const PointerFrame p = PointerFrame::from(world().input());
    topBarStep(p);
    // The part before may have ended this screen, as skipStep does through rebuildLevel; going on
    // would work on a dead instance.
    if (!alive()) return;
    if (showOver) overStep(p);
    if (!alive()) return;
    if (pause) pauseStep(p);
    if (!alive()) return;
    if (skipMenu) skipStep(p);
    if (!alive()) return;
    if (reviewMenu) reviewStep(p);
}

void Bg::onDraw() {
    rt::Graphics& g = world().graphics();
    const rt::Display& d = world().display();
    g.setFont(game::globals().fontBig);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    if (delay) {
        board::entities::drawStretched(g, g.sprite("spr_delay"), d.viewX(), d.viewY(), d.viewWidth(), d.viewHeight());
        return;
    }
    // Built on first use, and again when the graphics side no longer has the surface, since a kept
    // id alone does not prove that it still exists.
    if (surf_ == rt::kNoSurface || !g.surfaceExists(surf_)) surf_ = board::entities::buildLevelBackground(*this, surf_);
    g.drawSurface(surf_, 0, 0);
    topBarDraw();
    if (showOver) overDraw();
    if (pause) pauseDraw();
    if (skipMenu) skipDraw();
    // Comes last because the review's flight can end this screen while it draws; no member is read
    // afterwards.
    if (reviewMenu) reviewDraw();
}

// --- the steps the popups share

void Bg::rebuildLevel() {
    Main* m = boardController();
    if (!m) return;
    // a level that cannot be built is torn down and the menu opens; `Main` is gone then
    if (board::entities::rebuildLevel(*m)) m->showOver = 0;
}

void Bg::leaveToLevelSelect() {
    // Taken before the teardown, so that the menu can be created afterwards without going through
    // this screen.
    rt::World& w = world();
    if (Main* m = boardController())
        board::entities::teardownLevel(*m);
    else
        w.destroyGroup(rt::kGroupLevelPiece);
    Menu::createOnLevelSelect(w);
}

void Bg::openShop(int tab) {
    rt::World& w = world();
    Main* m = boardController();
    pause = 1;
    if (m) {
        m->pause = 1;
        m->visible = false;
        // Stays set while the shop is open; the return from the shop has Main release it a few
        // frames later.
        m->pauseLock = 1;
    }
    // the level stays alive under the shop, hidden
    w.forGroup(rt::kGroupLevelPiece, [](rt::Instance& i) { i.visible = false; });
    Menu::createOnShop(w, tab);
}

void Bg::openPause() {
    pause = 1;
    if (Main* m = boardController()) m->pause = 1;
    // A button still marked as pressed from an earlier visit would otherwise appear held down when
    // the menu opens.
    for (Button* b : {&pauseClose, &pauseLevels, &pauseSettings, &pauseLanguage, &pauseMusic, &pauseSound, &pauseShop})
        b->pressed = 0;
    game::bannerPopupOpened();
}

void Bg::closePause(bool event) {
    pause = 0;
    if (Main* m = boardController()) {
        // The sum below comes to startTime = now - timeDifference. With now at 100 and 12 played,
        // startTime becomes 88, so the time spent in the pause is not counted.
        m->pause = 0;
        // the play time goes on from where it stood when the pause began
        m->startTime += m->now() - m->timeDifference - m->startTime;
    }
    game::bannerPopupClosed();
    if (event) game::sendAnalytics("GAMEPLAY PAUSE MENU", "CLOSE");
}

void Bg::closeSkip() {
    skipMenu = 0;
    // Main's copy is what freezes the board; left set, the level would stand still with no popup
    // to close.
    if (Main* m = boardController()) m->skipMenu = 0;
    game::bannerPopupClosed();
}

void Bg::armListTimer(const DragOutcome& out) {
    // Starts the chain that onScreenTimer keeps going; None means the drag left nothing to scroll.
    if (out.arm != ScrollMotion::None) arm(kListTimers.timerOf(out.arm), 1);
}

}  // namespace screens
