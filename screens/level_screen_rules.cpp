/*
 * Decides from the values passed in and changes nothing: the save map and the globals are only
 * read, and levelBackAction names one action for its caller to carry out.
 */
#include "screens/level_screen_rules.h"

#include "board/board_style.h"
#include "board/scoring.h"
#include "save/save_keys.h"
#include "save/save_map.h"
#include "shell/globals.h"

namespace screens {

bool skipOffered(int level, int levelComp, bool bonus, bool triedOut) {
    // With 15 levels the last index, 14, is refused, because a skip moves on to level + 1.
    return level < game::kLevelsPerEpisode - 1 && levelComp == -1 && !bonus && !triedOut;
}

int starIndicatorFrame(int moves, int movesGoal) {
    if (moves <= movesGoal) return 0;
    if (moves <= board::twoStarLimit(movesGoal)) return 1;
    return 2;
}

int countUpRate(int d) {
    if (d > 180) return 10;
    if (d > 70) return 5;
    return 2;
}

bool reviewOfferHolds(const save::SaveMap& save, const game::Globals& g) {
    return save.num(save::bonusKey(4)) == 0 && save.num(save::kReviewAsk) == 0 && g.reviewLater == 0 &&
           save.num(save::kStLevels) >= 20 && g.roundsPlayed >= 3;
}

std::string skipButColor(int group) { return "spr_skipBut" + std::to_string(board::boardStyleOf(group)); }

LevelBackAction levelBackAction(const LevelBackState& s) {
    using A = LevelBackAction;
    // Each path in this block returns, so a finished level can never open the pause menu.
    if (s.finished) {
        if (s.reviewMenu) return s.reviewLock ? A::Nothing : A::CloseReview;
        if (s.panelActive) return s.reviewOffered ? A::PromptReview : A::LeaveOver;
        return A::Nothing;
    }
    if (s.exitDrain) return A::Nothing;
    if (s.skipMenu) return A::CloseSkip;
    if (s.shopOver) return A::Nothing;
    // the restart replaces this screen in a few frames: a pause opened now would be lost with it
    if (s.restartPending) return A::Nothing;
    // The pages lie over the pause menu and credits over settings, so the topmost is tested first;
    // testing pause earlier would close the whole menu at once.
    if (s.langMenu) return A::CloseLanguage;
    if (s.creditsMenu) return A::CloseCredits;
    if (s.configMenu) return A::CloseSettings;
    if (s.pause) return A::ClosePause;
    return A::OpenPause;
}

}  // namespace screens
