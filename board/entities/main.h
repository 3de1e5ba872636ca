#pragma once
#include <memory>
#include <optional>

#include "board/entities/board_owner.h"
#include "board/level_definition.h"

namespace board::entities {

class LevelScreen;

// `Main`, the board controller of a running level: it owns the board, reads the swipes, runs
// the rules once a frame and ends an attempt: after a death it arms the level screen's restart,
// after the exit it scores the level, saves and hands the result to the level screen. It
// outlives restarts, replays and next levels (the level start sequence runs in it again) and is
// not a level piece.
//
// Within a frame `Main` steps first (it is created before the pieces of its level), and its
// step runs the whole frame of the rules: its own part, then every device in creation order
// (board/board_frame.h). The device entities that step after it only show what the rules did.
class Main final : public BoardOwner {
public:
    const char* typeName() const override { return "Main"; }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onTimer(int index) override;
    void onKeyPressed(rt::Key key) override;

    // `reset`: a fresh attempt in this Main.
    void reset();
    // The back key is taken again `frames` from now: `pauseLock` clears then.
    void releasePauseLock(int frames);

    // Where the level comes from: a definition file in the export form, played in episode 0's
    // style and scored without being recorded; without one, the shipped definition of the
    // globals `group` and `level`.
    std::shared_ptr<const LevelDefinition> levelFile;

    // The play is frozen: the level-over panel, the pause menu (or the shop) or the skip popup.
    bool frozen() const { return showOver != 0 || pause != 0 || skipMenu != 0; }

    int showOver = 0;
    int pause = 0;
    int skipMenu = 0;
    int pauseLock = 0;
    double startTime = 0;        // run clock in seconds when the attempt started
    double timeDifference = 0;   // play seconds
    int stars = 0, scoreBonus = 0;
    int oldBends = 0, bends = 0;
    double middlex = 0, middley = 0;

    // The run clock in seconds.
    double now() const;
    LevelScreen* screen() const;

private:
    std::optional<int> readSwipe();
    void finishLevel();
    void finishBonus();
    void handOver(LevelScreen& s);
};

}  // namespace board::entities
