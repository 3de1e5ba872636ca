#pragma once
#include <algorithm>
#include <vector>

namespace board {

// A [row][column] table of cell codes. Every read outside the table gives the table's
// outside code (a wall for `gameGrid`), so no rule can walk off the board; writes
// outside it are dropped.
class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols, int outside) : rows_(rows), cols_(cols), outside_(outside),
        cells_(static_cast<std::size_t>(rows > 0 && cols > 0 ? rows * cols : 0), 0),
        readRows_(cells_.empty() ? 0u : static_cast<unsigned>(rows)),
        readCols_(cells_.empty() ? 0u : static_cast<unsigned>(cols)) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int outside() const { return outside_; }
    // One unsigned compare per axis (a negative index wraps above any size): the rules read
    // every cell through here.
    bool inside(int r, int c) const {
        return static_cast<unsigned>(r) < readRows_ && static_cast<unsigned>(c) < readCols_;
    }

    int at(int r, int c) const { return inside(r, c) ? cells_[index(r, c)] : outside_; }
    void set(int r, int c, int code) {
        if (inside(r, c)) cells_[index(r, c)] = code;
    }
    void fill(int code) { cells_.assign(cells_.size(), code); }
    // Cells inside the table holding this code.
    int count(int code) const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), code)); }

    const std::vector<int>& cells() const { return cells_; }
    bool operator==(const Grid&) const = default;

private:
    std::size_t index(int r, int c) const { return static_cast<std::size_t>(r * cols_ + c); }

    int rows_ = 0;
    int cols_ = 0;
    int outside_ = 0;
    std::vector<int> cells_;
    unsigned readRows_ = 0, readCols_ = 0;   // 0 when the table holds no cell
};

}  // namespace board
