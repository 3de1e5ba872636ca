#pragma once
#include <optional>
#include <string>
#include <vector>

// A hand-drawn level: the board one character a cell, plus lines that name the devices
// the board's letters stand for. See README.md for the format.

namespace leveldesign {

struct LayoutError {
    int line = 0;
    std::string reason;
};

struct SwitchDecl {
    char symbol = 0;
    int type = 0;   // 0 one-shot, 1 held
    int slot = 0;
    int line = 0;
};

struct DoorDecl {
    char symbol = 0;
    char switchSymbol = 0;
    int line = 0;
};

struct LaserDecl {
    char symbol = 0;
    int angle = 0;
    char switchSymbol = 0;   // 0: listed by no switch
    int line = 0;
};

struct HoleDecl {
    char symbol = 0;
    int line = 0;
};

struct SnakePath {
    int column = 0, row = 0;      // the head
    std::string toTail;           // U R D L: from each segment to the next one toward the tail
    int line = 0;
};

struct CellCode {
    int column = 0, row = 0, code = 0;
    int line = 0;
};

struct CellRef {
    int column = 0, row = 0;
    int line = 0;
};

struct IdDecl {
    char symbol = 0;   // 'S', 'E' or a declared symbol on one cell
    int id = 0;
    int line = 0;
};

// A laser head's switch or partner field naming what the level does not have.
struct StaleDecl {
    char symbol = 0;
    bool partner = false;   // else the switch field
    int value = 0;          // -4 (none) or an id no record of the level has
    int line = 0;
};

struct LayoutSource {
    int group = -1, level = -1;
    int movesGoal = -1;
    bool answerHoleCount = true;
    std::vector<std::string> rows;
    int boardLine = 0;            // line of the first board row
    std::vector<SwitchDecl> switches;
    std::vector<DoorDecl> doors;
    std::vector<LaserDecl> lasers;
    std::vector<HoleDecl> holes;
    std::optional<std::string> switchOrder;   // switch symbols in record order, 'S' the exit switch
    std::optional<SnakePath> snake;
    std::vector<CellCode> wallCodes;          // walls drawn otherwise than their neighbours give
    std::vector<CellRef> undecorated;         // cells left without their corner decoration
    std::vector<CellCode> wallDecorations;    // corner decorations laid under walls
    std::optional<int> firstId;               // where the record ids start
    std::vector<IdDecl> ids;                  // records given an id of their own
    std::vector<StaleDecl> stale;
};

// The characters with a fixed meaning on the board.
bool isFixedSymbol(char c);

std::optional<LayoutSource> parseLayoutSource(const std::string& text, LayoutError& error);

}  // namespace leveldesign
