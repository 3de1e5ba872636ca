#pragma once
#include <vector>

// What the rules ask of the rest of the game: sounds, statistics and achievements,
// effects, the screen shake and the restart. The rules only append these; the game
// applies them and the solver ignores them.

namespace board {

enum class BoardSound {
    item1, item2, eggPickup, levelPass, normHit, moveBlockHit, countBlock, blockBreak,
    reverse, death, portal, cut, exitOpen, switchOn, switchOff,
};

const char* soundName(BoardSound s);   // "snd_item1" ...
int soundPriority(BoardSound s);

enum class BoardEventKind {
    Sound,         // sound, priority
    StatAdd,       // key + value
    StatSet,       // key = value
    Achievement,   // number, granted unless already met; with gateKey, only once gateKey >= gateMin
    BloodBurst,    // x, y: centre in pixels; minCount..maxCount splats
    BrickBreak,    // x, y
    ShakeStart,    // store the view, arm the owner's shake timer with 4 frames
    ArmRestart,    // the level screen's restart timer = frames, also when already running
};

struct BoardEvent {
    BoardEventKind kind = BoardEventKind::Sound;
    BoardSound sound = BoardSound::item1;
    const char* key = nullptr;
    double value = 0;
    int number = 0;
    const char* gateKey = nullptr;
    double gateMin = 0;
    double x = 0, y = 0;
    int minCount = 0, maxCount = 0;
    int frames = 0;
};

using BoardEvents = std::vector<BoardEvent>;

}  // namespace board
