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

// The instance that owns the board grids: `Main` in play, the editor's `Creator` while a board
// is edited. It holds the rules' Board and the board's globals of linking and the hand; the
// devices on it keep its identity (`myCheck`) and read and write both through it. An owner runs the rules in its step, then
// applyBoardEvents(); its timer 1 ends the screen shake (endShake()).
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

    // The screen shake: the view jolts right and down every running frame until timer 1.
    void shakeJolt();
    void endShake();

    BoardLook look;
    double oldXview = 0, oldYview = 0;

protected:
    Board board_;
    BoardGlobals globals_;
};

// The board owner with this identity, or nullptr.
BoardOwner* findOwner(const rt::World& world, rt::InstanceId id);

}  // namespace board::entities
