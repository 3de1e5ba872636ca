#pragma once
#include <algorithm>
#include <cmath>

#include "board/board.h"

// The editor draws cell (c, r) centred on (36c, 36r): no board offsets. Every tool measures
// the pointer in these cells.

namespace editor {

struct Cell {
    int c = 0, r = 0;
    bool operator==(const Cell&) const = default;
};

// x / 36 to the nearest whole number (an exact half goes up), held to 0 .. count - 1.
inline int pointerIndex(double v, int count) {
    const int i = static_cast<int>(std::floor(v / board::cellSize + 0.5));
    return std::clamp(i, 0, std::max(0, count - 1));
}

inline Cell pointerCell(const board::Board& b, double x, double y) {
    return {pointerIndex(x, b.gameSizeX), pointerIndex(y, b.gameSizeY)};
}

// Where the left press acts: the board's own edge (no left or top bound).
inline bool insidePressArea(const board::Board& b, double x, double y) {
    return x < b.gameSizeX * board::cellSize - 18 && y < b.gameSizeY * board::cellSize - 18;
}

// Where the right press and the drop act: 18 px further, which the clamp maps to the last
// column and row.
inline bool insideDropArea(const board::Board& b, double x, double y) {
    return x < b.gameSizeX * board::cellSize && y < b.gameSizeY * board::cellSize;
}

inline bool onRing(const board::Board& b, int r, int c) {
    return r == 0 || c == 0 || r == b.gameSizeY - 1 || c == b.gameSizeX - 1;
}

constexpr bool isWallCode(int n) { return n >= 105 && n <= 119; }
constexpr bool isSnakeCode(int n) { return (n >= 1 && n <= 9) || (n >= 70 && n <= 104); }

}  // namespace editor
