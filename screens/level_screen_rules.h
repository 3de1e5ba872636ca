#pragma once
#include <string>

namespace game {
struct Globals;
}  // namespace game
namespace save {
class SaveMap;
}  // namespace save

namespace screens {

// The level screen's decisions that need no screen: who may skip, what the star indicator
// shows, how fast the level-over total counts up, when the review prompt is offered and what
// the back key does during a level.

// The skip button: below the 15th level, on a level never finished (saved stars -1), not in
// the bonus level and not on a tried-out definition, whose skip would pay for the shipped
// level whose numbers it borrows.
bool skipOffered(int level, int levelComp, bool bonus, bool triedOut);

// The top bar's star indicator: frame 0 while the moves keep three stars, 1 while they keep
// two, 2 beyond.
int starIndicatorFrame(int moves, int movesGoal);

// The level-over count-up's step for the distance d still to count: 10 above 180, 5 above 70,
// else 2.
int countUpRate(int d);

// The review prompt is offered: the game was never rated ("bonus4" 0), the player never said
// never ("reviewAsk" 0), did not put it off in this run, has finished 20 levels and played 3 in
// this run.
bool reviewOfferHolds(const save::SaveMap& save, const game::Globals& g);

// `skipButColor`: the pay button of the skip popup in the board style of the episode.
std::string skipButColor(int group);

// The back key during a level, by the first case that applies.
struct LevelBackState {
    bool finished = false;        // `showOver` of `Main`
    bool reviewMenu = false;
    bool reviewLock = false;      // the review reward flies
    bool panelActive = false;     // `over4`: the level-over buttons take presses
    bool reviewOffered = false;   // the review offer rule holds
    bool exitDrain = false;       // the snake drains into the exit
    bool skipMenu = false;
    bool shopOver = false;        // a menu (the in-level shop) exists, or `pauseLock`
    bool restartPending = false;  // a restart after a death is on its way
    bool langMenu = false;
    bool creditsMenu = false;
    bool configMenu = false;
    bool pause = false;
};

enum class LevelBackAction {
    Nothing,
    CloseReview,      // the review prompt is put off, its action follows
    PromptReview,     // the finished level asks for a review first
    LeaveOver,        // the finished level leaves for the level select
    CloseSkip,
    CloseLanguage,    // back to the pause menu's main page
    CloseCredits,     // back to the settings page
    CloseSettings,    // back to the pause menu's main page
    ClosePause,
    OpenPause,
};

LevelBackAction levelBackAction(const LevelBackState& s);

}  // namespace screens
