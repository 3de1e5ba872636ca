#pragma once
#include "board/board.h"
#include "board/board_globals.h"
#include "board/cell_pictures.h"
#include "runtime/instance.h"

namespace board::entities {

// The sprites and animation counters of a board's picture.
struct BoardLook {
    rt::SpriteId head = rt::kNoSprite, body1 = rt::kNoSprite, body2 = rt::kNoSprite;
    rt::SpriteId curved1 = rt::kNoSprite, curved2 = rt::kNoSprite;
    rt::SpriteId tail1 = rt::kNoSprite, tail2 = rt::kNoSprite;
    rt::SpriteId wall = rt::kNoSprite;
    rt::SpriteId corner = rt::kNoSprite;   // the editor's own; in play the level screen has it
    int skin = -1;                         // whose sprites the seven snake fields hold; -1 none yet
    int imageNum = 0, imageNum2 = 0, imageNum3 = 0, bodyImgNum = 0, rotate = 0;
};

// A board owner's timers: the animation steps and the end of the screen shake are every
// owner's; `Main` adds the end of its back-key lock and the snake body's animation.
enum class BoardTimer : int {
    EggsAndBeams = 0,   // egg and beam animation step, every 2 frames
    ShakeEnd = 1,       // the screen shake ends
    Reversers = 2,      // reverser animation step, every 15 frames
    Food = 3,           // food animation step, every 2 frames
    PauseLockEnd = 4,   // `Main`: `pauseLock` = 0
    SnakeBody = 6,      // `Main`: snake-body animation step, every 3 frames
};

// The instance that owns the board grids: `Main` in play, the editor's `Creator` while a board
// is edited. It holds the rules' Board and the board's globals of linking and the hand; the
// devices on it keep its identity (`myCheck`) and read and write both through it. An owner
// runs the rules in its step, then applyBoardEvents(); its timers step the animations and end
// the screen shake.
class BoardOwner : public rt::Instance {
public:
    Board& board() { return board_; }
    const Board& board() const { return board_; }
    // `link`, `laserLink`, `portalLink`, `portalArray`, `mouse`, `totalLinks`, `linkArray`
    BoardGlobals& boardGlobals() { return globals_; }
    const BoardGlobals& boardGlobals() const { return globals_; }

    // The editor owns the board (the devices' pointer handlers act).
    virtual bool editing() const { return false; }

    // `spriteSetupSnake`: the snake takes the sprites of the skin saved in "snakeSkin"; a value
    // that names no skin changes nothing (a snake with no sprites yet takes skin 0).
    void spriteSetupSnake();
    // The style's wall sprite (the board owner's part of `spriteSetupBoard`), and the corner
    // sprite, which the editor draws itself (in play the level screen has it).
    void setWallStyle(int style);
    void setCornerStyle(int style);

    // Plays out what the rules asked for since the last call (sounds, statistics and
    // achievements, blood and brick effects, the shake, the restart) and forgets it.
    void applyBoardEvents();

    // The screen shake: the view jolts right and down every running frame until its timer.
    void shakeJolt();
    void endShake();

    // The animation steps and the end of the shake.
    void onTimer(int index) override;

    BoardLook look;
    double oldXview = 0, oldYview = 0;

protected:
    Board board_;
    BoardGlobals globals_;
};

// The board owner with this identity, or nullptr.
BoardOwner* findOwner(const rt::World& world, rt::InstanceId id);

}  // namespace board::entities
