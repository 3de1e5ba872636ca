// The device's back key during a level: `Main` passes it on (unless the shop has just
// closed), and it closes or opens the level screen's popups in a fixed order.
#include "board/entities/main.h"
#include "runtime/world.h"
#include "screens/level_screen.h"
#include "screens/level_screen_rules.h"
#include "screens/menu.h"
#include "screens/ui_sound.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"

namespace screens {

// Copies the screen's flags into a plain state, lets `levelBackAction` pick a single action from
// it and carries that out, so one press closes or opens one thing.
void Bg::onBackKey() {
    if (inputBlocked()) return;
    const board::entities::Main* m = boardController();
    if (!m) return;
    LevelBackState s;
    s.finished = m->showOver == 1;
    s.reviewMenu = reviewMenu == 1;
    s.reviewLock = reviewLock == 1;
    // `over4` is 0 while the total is still counting up, so the panel counts as active only once
    // its buttons are in use.
    s.panelActive = showOver == 1 && over4 == 1;
    s.reviewOffered = reviewOfferHolds(game::saveInfo(), game::globals());
    s.exitDrain = m->board().Exit == 1;
    s.skipMenu = skipMenu == 1;
    // An open shop is a `Menu` instance lying over the level; `pauseLock` counts as the shop too.
    s.shopOver = Menu::find(world()) != nullptr || m->pauseLock == 1;
    s.restartPending = restartPending();
    s.langMenu = langMenu == 1;
    s.creditsMenu = creditsMenu == 1;
    s.configMenu = configMenu == 1;
    s.pause = pause == 1;

    rt::World& w = world();
    auto event = [](const char* action) { game::sendAnalytics("BACK BUT GAMEPLAY", action); };
    switch (levelBackAction(s)) {
        case LevelBackAction::Nothing: return;
        case LevelBackAction::CloseReview:
            playEscape(w);
            game::globals().reviewLater = 1;
            // Cleared before `reviewOver`, which may rebuild or leave the level; no member may be
            // touched after that call. The `event` lambda captures nothing, so it can still run.
            reviewMenu = 0;
            reviewOver();   // this screen may be gone from here on
            event("REVIEW");
            return;
        case LevelBackAction::PromptReview:
            // Action 0 makes `reviewOver` leave to the level select once the prompt is answered.
            openReview(0);
            event("PROMPT REVIEW");
            return;
        case LevelBackAction::LeaveOver:
            event("OVER");
            playEscape(w);
            leaveToLevelSelect();
            return;
        case LevelBackAction::CloseSkip:
            playEscape(w);
            closeSkip();
            event("SKIP");
            return;
        case LevelBackAction::CloseLanguage:
            playEscape(w);
            langMenu = 0;
            popup.close(w.graphics());
            // `chooseLanguage` changed the save map only; this call stores the choice.
            game::saveSave();
            event("LANG");
            return;
        case LevelBackAction::CloseCredits:
            playEscape(w);
            // `configMenu` and the popup stay as they are, so the settings page shows again.
            creditsMenu = 0;
            event("CREDITS");
            return;
        case LevelBackAction::CloseSettings:
            playEscape(w);
            configMenu = 0;
            popup.close(w.graphics());
            event("CONFIG");
            // Music and sound switched on this page have so far changed only the save map.
            game::saveSave();
            return;
        case LevelBackAction::ClosePause:
            playEscape(w);
            closePause(false);
            event("PAUSE");
            return;
        case LevelBackAction::OpenPause:
            playEscape(w);
            openPause();
            event("MAIN");
            return;
    }
}

}  // namespace screens
