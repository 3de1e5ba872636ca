#pragma once
#include <array>

#include "board/board.h"

// The editor's palette: 35 entries along the bottom of the view, each giving one item code
// to the hand.

namespace editor {

// Where an entry's picture comes from: the editor's skin or style sprites, or a named one.
enum class PaletteLook { Named, Wall, Corner, Head, Tail, Body, Bend };

struct PaletteEntry {
    int item;
    PaletteLook look;
    const char* sprite;   // PaletteLook::Named only
    int frame;
    double angle;         // degrees, counter-clockwise
    bool grey;            // drawn at half brightness
    double x;
    double aboveBottom;   // y is the view height less this
};

inline constexpr int paletteSize = 35;
const std::array<PaletteEntry, paletteSize>& palette();

// What a left press on the entry giving `item` puts into the hand, or 0 when it refuses:
// the head while the snake has a segment, the exit switch while one stands on the board.
// The straight piece and the tail follow the snake's heading.
int paletteTake(const board::Board& b, int item);

// The four snake entries toggle the skin on a right press.
constexpr bool isSnakeEntry(int item) { return item == 1 || item == 94 || item == 70 || item == 78; }
// The skin a toggle leaves: 0 becomes 1, every other skin 0.
int toggledSkin(double saved);

}  // namespace editor
