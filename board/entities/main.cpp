/*
 * Takes the board controller from creation to the end of an attempt. Creation and reset put the
 * board, counters, look and timers in their starting state. An unfrozen step then takes one path:
 * pause for the background, finish the level, or run stepFrame with an optional swipe. When
 * stepFrame did not run, the size record and the devices are still updated. showOver, pause and
 * skipMenu hold the play still, while board_ carries the state that rules, scoring and drawing
 * share. Board events are applied after the step and again after drawing.
 */
#include "board/entities/main.h"

#include <string>

#include "board/board_frame.h"
#include "board/device_rules.h"
#include "board/entities/board_drawing.h"
#include "board/entities/level_screen.h"
#include "board/entities/level_start_sequence.h"
#include "board/level_loader.h"
#include "board/records.h"
#include "board/scoring.h"
#include "board/swipe_input.h"
#include "platform/device.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "shell/achievements.h"
#include "shell/advert_rules.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_factory.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace board::entities {

namespace {

// Without a device the answer is false, and the step goes on with the play.
bool applicationInBackground() {
    const platform::Device* d = game::services().device;
    return d && d->inBackground();
}

// A track whose lookup gives kNoSound is skipped. The gameplay track starts only when it is not
// already playing, so a new Main does not begin it again halfway through.
void switchToGameplayMusic(rt::Audio& audio) {
    const rt::SoundId menu = audio.sound("snd_menuMusic");
    if (menu != rt::kNoSound && audio.isPlaying(menu)) audio.stop(menu);
    const rt::SoundId play = audio.sound("snd_gameplayMusic");
    if (play != rt::kNoSound && !audio.isPlaying(play)) audio.play(play, 8, true);
}

}  // namespace

double Main::now() const { return static_cast<double>(world().clock().micros()) / 1e6; }

// Looked up at each call and not kept, so a level screen replaced by a rebuild leaves no stale
// pointer here. The result can be null, and the callers below test for it.
LevelScreen* Main::screen() const { return world().first<LevelScreen>(); }

void Main::onCreate() {
    depth = 100;   // over the floor and the devices, under the effects and the level screen
    switchToGameplayMusic(world().audio());
    const save::SaveMap& save = game::saveInfo();
    Board& b = board_;
    look.bodyImgNum = 0;
    skipMenu = 0;
    pauseLock = 0;
    startTime = now();
    b.biggestSize = save.integer(save::kStSize);
    oldBends = save.integer(save::kStBends);
    showOver = 0;
    pause = 0;
    b.tailFix = 0;
    b.Exit = 0;
    look.rotate = 0;
    spriteSetupSnake();
    game::globals().creator = 0;
    b.creator = false;
    look.imageNum2 = 0;
    bends = 0;
    look.imageNum3 = 0;
    b.finished = 0;
    b.gameOver = 0;
    prepareLinkTable(globals_);
    b.collectiblesGot = 0;
    b.moves = 0;
    look.imageNum = 0;
    b.shake = 0;
    b.dead = 0;
    b.deadCount = 0;
    b.mySpeed = 0;
    b.touch = 0;
    b.lengthChange = 0;
    const rt::Display& d = world().display();
    // The view's offset counts: viewX 100 and viewWidth 640 give 420.
    middlex = d.viewX() + d.viewWidth() / 2;
    middley = d.viewY() + d.viewHeight() / 2;
    arm(BoardTimer::Food, 5);
    arm(BoardTimer::PauseLockEnd, 5);
    arm(BoardTimer::EggsAndBeams, 2);
    arm(BoardTimer::Reversers, 1);
    // SnakeBody re-arms itself in onTimer, so this one start is enough and reset does not arm it
    // again.
    arm(BoardTimer::SnakeBody, 2);
}

// Does not itself clear showOver, pause or skipMenu, so the play stays frozen until a caller does.
// The records are read again because the save may have changed since the last attempt.
void Main::reset() {
    Board& b = board_;
    const save::SaveMap& save = game::saveInfo();
    startTime = now();
    b.Exit = 0;
    look.rotate = 0;
    oldBends = save.integer(save::kStBends);
    b.biggestSize = save.integer(save::kStSize);
    spriteSetupSnake();
    const rt::Display& d = world().display();
    middlex = d.viewX() + d.viewWidth() / 2;
    middley = d.viewY() + d.viewHeight() / 2;
    look.imageNum = 0;
    look.imageNum2 = 0;
    look.imageNum3 = 0;
    bends = 0;
    resetAttempt(b);
    prepareLinkTable(globals_);
    arm(BoardTimer::EggsAndBeams, 2);
    arm(BoardTimer::Reversers, 1);
    arm(BoardTimer::Food, 5);
    arm(BoardTimer::PauseLockEnd, 5);
}

std::optional<int> Main::readSwipe() {
    const rt::Input& in = world().input();
    const rt::Display& d = world().display();
    PointerSample p;
    p.pressed = in.buttonPressed(0);
    p.held = in.buttonDown(0);
    p.x = in.pointerX();
    p.y = in.pointerY();
    return board::readSwipe(board_, p, ViewRect{d.viewX(), d.viewY(), d.viewWidth(), d.viewHeight()});
}

void Main::onStep() {
    Board& b = board_;
    look.rotate += 18;
    // 342 is followed by 0, so a full turn takes 20 steps.
    if (look.rotate >= 360) look.rotate = 0;
    bool rulesRan = false;
    if (!frozen()) {
        LevelScreen* s = screen();
        // restartArmed keeps this to one arming; without it each step after the death would arm
        // the 25 frames again.
        if (b.gameOver == 1 && s && !s->restartArmed()) s->armRestart(25);
        timeDifference = now() - startTime;
        if (applicationInBackground() && game::globals().showAd == 0) {
            // Main and the level screen each hold a pause flag, and both must be set to agree.
            pause = 1;
            if (s) s->pause = 1;
            game::bannerPopupOpened();
        } else {
            if (b.shake == 1) shakeJolt();
            if (b.finished == 1) {
                if (b.bonus) {
                    finishBonus();
                    return;   // the level and this Main are gone
                }
                finishLevel();
            } else if (b.length > 0) {
                std::optional<int> swipe;
                // A swipe is read only while the snake is at rest and longer than its head; other
                // steps pass none to stepFrame.
                if (b.mySpeed == 0 && b.length > 1) swipe = readSwipe();
                stepFrame(b, swipe);
                rulesRan = true;
            }
        }
    }
    // Besides a frozen step, this covers one that pauses for the background, finishes a level or
    // finds no snake left.
    if (!rulesRan) {
        // frozen or over: the devices still keep their cells, nothing moves
        sizeRecord(b);
        runDevices(b);
    }
    applyBoardEvents();
}

// Clearing finished and setting showOver makes the scoring run once: the next step is frozen.
void Main::finishLevel() {
    Board& b = board_;
    game::Globals& g = game::globals();
    const int G = g.group, L = g.level;
    // A level from a definition file is only tried out: it must not write over the progress
    // of the shipped level whose numbers it borrows.
    const bool recorded = !levelFile;
    if (recorded) {
        g.roundsPlayed += 1;
        game::sendAnalytics("LEVEL COMPLETE", "GROUP: " + std::to_string(G) + " LEVEL: " + std::to_string(L));
        game::sendAnalytics("ROUND PLAYED", "THIS SESSION: " + std::to_string(g.roundsPlayed));
        g.adCount += 1;
        game::showAds();
    }
    game::bannerPopupOpened();
    const double playSeconds = now() - startTime;
    if (recorded) g.adGames += 1;
    FinishScore f;
    if (recorded) {
        f = scoreFinish(game::saveInfo(), G, L, b.moves, b.movesGoal, b.eggsTotal, playSeconds);
        game::saveSave();
    } else {
        // Scored on a copy that is dropped at the end of this block, so nothing scoreFinish writes
        // there can reach the save.
        save::SaveMap scratch = game::saveInfo();
        f = scoreFinish(scratch, G, L, b.moves, b.movesGoal, b.eggsTotal, playSeconds);
    }
    stars = f.stars;
    scoreBonus = f.scoreBonus;
    b.finished = 0;
    if (LevelScreen* s = screen()) {
        s->armLevelOver(15);
        s->eggsOver0 = f.starBonus;
        s->eggsOver1 = f.eggBonus;
        s->eggsOver2 = f.starBonus + f.eggBonus;
        // One less than the star count: 3 stars give 2.
        s->starsOver = f.stars - 1;
        s->eggCount = 0;
        if (recorded) {
            // adGames already includes this level. The multiplier can change here, so g.multiplier
            // is worked out only afterwards.
            const game::AdMultiplier grown =
                game::adMultiplierAfterFinish({g.adGames, g.adMultiplier}, world().random().irandomRange(1, 2));
            g.adGames = grown.adGames;
            g.adMultiplier = grown.adMultiplier;
        }
        g.multiplier = game::levelOverMultiplier(g.adMultiplier, scoreBonus);
        if (g.adMultiplier == game::kAdMultiplierTop) s->glowBorder = 1;
        if (scoreBonus == 0) {
            s->canWatch = 0;
        } else {
            const game::ViewPoint start{s->middlex + 50, s->middley + 66};
            const game::ViewPoint target{s->middlex + 289, world().display().viewY() + 53};
            s->eggFlight.launch(s->eggsOver2, start, target, 2, 0, game::FlightVariant::TenTen, world().random());
            s->eggCount = 2;
        }
    }
    showOver = 1;
    if (recorded) game::postScore();
}

// Saves the moves while the board still exists. teardownLevel destroys this Main, so the world
// reference is taken before it, and no member may be used after it.
void Main::finishBonus() {
    Board& b = board_;
    game::saveInfo().add(save::kStMoves, b.moves);
    game::saveSave();
    b.finished = 0;
    rt::World& w = world();
    teardownLevel(*this);
    game::screenFactory().createMenu(w);
    game::globals().bonus = 0;
    game::globals().group = 0;
}

void Main::onTimer(int index) {
    switch (static_cast<BoardTimer>(index)) {
    case BoardTimer::PauseLockEnd: pauseLock = 0; break;
    case BoardTimer::SnakeBody:
        look.bodyImgNum = (look.bodyImgNum + 1) % 5;
        arm(BoardTimer::SnakeBody, 3);
        break;
    // EggsAndBeams, Reversers and Food are armed here but handled in the base class; without this
    // call they would be lost.
    default: BoardOwner::onTimer(index); break;
    }
}

void Main::releasePauseLock(int frames) { arm(BoardTimer::PauseLockEnd, frames); }

void Main::onKeyPressed(rt::Key key) {
    if (key != rt::Key::Back || pauseLock) return;
    if (LevelScreen* s = screen()) s->onBackKey();
}

void Main::onDraw() {
    drawBoardCells(world().graphics(), board_, look);
    // the record counts what is shown: nothing while the shop hides the level
    bends = bendsOnBoard(board_);
    bendRecord(board_, bends, oldBends);
    // The step's own call came before drawing; this one applies what bendRecord may add without
    // waiting for the next step.
    applyBoardEvents();
}

}  // namespace board::entities
