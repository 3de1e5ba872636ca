/*
 * Builds level data from a parsed layout in dependent stages, working on one grid of pieces and
 * one of decorations and beam memory. The board symbols are first sorted into per-device cell
 * lists; wall shapes, snake pieces and beams are then laid into the piece grid, and corner
 * decorations are derived from the result. Device records come last, because ids, links and laser
 * partners need the finished lists and the head pairs found while laying beams. The first failing
 * stage stores a line and a reason and ends the build, so no partial level is returned.
 */
#include "layout_build.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "board/cell_codes.h"
#include "board/laser_rules.h"
#include "board/snake_pieces.h"
#include "board/wall_pieces.h"

namespace leveldesign {
namespace {

// Braced initialisers give the column first, while the sets and maps below are keyed by {row,
// column}. Swapping the two compiles without complaint and looks up the wrong cell.
struct Cell {
    int column = 0;
    int row = 0;
};

std::string at(int column, int row) { return "(column " + std::to_string(column) + ", row " + std::to_string(row) + ")"; }

// Maps a fixed symbol to its piece code. Break blocks are numbered on from their base, so '3'
// gives cellBreakBlock + 2. Floor, snake and switch symbols give 0: the snake's pieces are laid
// later, and switches are known by their cell list instead of a grid code.
int fixedCode(char ch) {
    switch (ch) {
        case '#': return board::cellWall;
        case 'e': return board::cellEgg;
        case 'E': return board::cellExitClosed;
        case 'f': return board::cellFood;
        case 'F': return board::cellFoodBig;
        case 'B': return board::cellBlock;
        case '1': case '2': case '3': return board::cellBreakBlock + (ch - '1');
        case 'R': return board::cellReverser;
        case 'X': return board::cellBlade;
        case '^': return board::cellOneWayUp;
        case '>': return board::cellOneWayRight;
        case 'v': return board::cellOneWayDown;
        case '<': return board::cellOneWayLeft;
        case 'M': return board::cellDoorMoveClosed;
        case 'm': return board::cellDoorMoveOpen;
        default: return 0;   // . @ o S
    }
}

// Accepts the codes from decoCorner1 up to but not including decoCorner3, and decoCorner4 on its
// own. A derived decoration outside that set leaves the background cell as it was.
bool storableDecoration(int d) {
    return (d >= board::decoCorner1 && d < board::decoCorner3) || d == board::decoCorner4;
}

// Good for one run: the cell lists and the records are appended to and never cleared, so a second
// run on the same object would add to the first.
class Builder {
public:
    Builder(const LayoutSource& s, LayoutError& e) : s_(s), e_(e) {}

    // Reads rows[0] before checking anything, so the source must hold at least one row; the parser
    // guarantees that by refusing a layout without a board.
    std::optional<board::LevelData> run() {
        rows_ = static_cast<int>(s_.rows.size());
        cols_ = static_cast<int>(s_.rows[0].size());
        if (rows_ > board::largestBoardRows || cols_ > board::largestBoardColumns)
            return fail(s_.boardLine, "the board is " + std::to_string(cols_) + " x " + std::to_string(rows_) +
                                          "; at most " + std::to_string(board::largestBoardColumns) + " x " +
                                          std::to_string(board::largestBoardRows));
        game_ = board::Grid(rows_, cols_, board::cellEmpty);
        bg_ = board::Grid(rows_, cols_, board::decoNone);
        // The order matters: walls() and snake() rewrite cells that cells() filled, and beams()
        // must see the snake's pieces to reject a beam that would run through them. Decorations
        // wait for beams() because cells holding beam memory are left out.
        if (!cells() || !walls() || !snake() || !beams()) return std::nullopt;
        decorations();
        if (!wallDecorations() || !records()) return std::nullopt;
        d_.growMode = 0;
        d_.gameSizeY = rows_;
        d_.gameSizeX = cols_;
        d_.movesGoal = s_.movesGoal;
        d_.gameGrid = game_;
        d_.bgGrid = bg_;
        // Counted from the finished grid, so the total follows the eggs drawn on the board.
        d_.collectibles = game_.count(board::cellEgg);
        d_.holeCountAnswered = s_.answerHoleCount;
        return d_;
    }

private:
    // fail() and failed() record the same error and differ in what they return: an empty optional
    // for run(), false for the stages.
    std::nullopt_t fail(int line, const std::string& why) {
        e_ = {line, why};
        return std::nullopt;
    }
    bool failed(int line, const std::string& why) {
        e_ = {line, why};
        return false;
    }
    char sym(int r, int c) const { return s_.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    int line(int r) const { return s_.boardLine + r; }

    // Finds the declaration of a symbol by linear search and gives null when there is none. The
    // pointer refers into the source's own list, so it stays valid as long as the source does.
    template <class T>
    const T* decl(const std::vector<T>& list, char symbol) const {
        for (const auto& d : list)
            if (d.symbol == symbol) return &d;
        return nullptr;
    }

    // Classifies each cell by its symbol, fills the piece grid and notes device cells in reading
    // order. That order later decides the numbering and order of the records. Cross-checks between
    // declarations follow once the whole board is read.
    bool cells() {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                const char ch = sym(r, c);
                if (isFixedSymbol(ch)) {
                    game_.set(r, c, fixedCode(ch));
                    if (ch == 'S') switchCells_['S'].push_back({c, r});
                    if (ch == 'E') exits_.push_back({c, r});
                    if (ch == 'M' || ch == 'm') moving_.push_back({c, r});
                    if (ch == '^' || ch == '>' || ch == 'v' || ch == '<') arrows_.push_back({c, r});
                    if (ch == '@') head_.push_back({c, r});
                    if (ch == '@' || ch == 'o') snakeCells_.insert({r, c});
                } else if (decl(s_.switches, ch)) {
                    switchCells_[ch].push_back({c, r});
                } else if (decl(s_.doors, ch)) {
                    game_.set(r, c, board::cellRegularDoorClosed);
                    doors_.push_back({c, r});
                } else if (const auto* l = decl(s_.lasers, ch)) {
                    // The direction is folded into the piece code. Later stages recover it by
                    // subtracting cellLaserHeadUp from the grid, without going back to the
                    // declaration.
                    game_.set(r, c, board::cellLaserHeadUp + l->angle);
                    lasers_.push_back({c, r});
                } else if (decl(s_.holes, ch)) {
                    game_.set(r, c, board::cellHole);
                    holes_.push_back({c, r});
                } else {
                    return failed(line(r), std::string("'") + ch + "' at " + at(c, r) + " is neither a board symbol nor declared");
                }
            }
        for (const auto& sw : s_.switches) {
            // Indexing the map creates an empty list for a switch that is declared but not drawn,
            // so such a switch is reported as standing on 0 cells.
            if (switchCells_[sw.symbol].size() != 1)
                return failed(sw.line, std::string("switch '") + sw.symbol + "' stands on " +
                                           std::to_string(switchCells_[sw.symbol].size()) + " cells; one wanted");
        }
        if (switchCells_['S'].size() != 1) return failed(s_.boardLine, "one exit switch 'S' wanted");
        if (exits_.size() != 1) return failed(s_.boardLine, "one exit 'E' wanted; the loader reads exactly one exit record");
        // Switch names are resolved here because a door or laser line may come before the line
        // that declares its switch. A laser without a switch carries 0 and is let through.
        for (const auto& d : s_.doors)
            if (!decl(s_.switches, d.switchSymbol)) return failed(d.line, std::string("door '") + d.symbol + "' names no switch");
        for (const auto& l : s_.lasers)
            if (l.switchSymbol && !decl(s_.switches, l.switchSymbol))
                return failed(l.line, std::string("laser '") + l.symbol + "' names no switch");
        return true;
    }

    bool walls() {
        // Neighbours are read from an untouched copy. Reading the grid being changed would show
        // already shaped pieces in place of plain walls, and the result would depend on the scan
        // order.
        const board::Grid plain = game_;
        // The outermost rows and columns are left out, so border walls keep the plain wall code
        // unless a wall line sets them. On a board of 5 rows, rows 1 to 3 are shaped.
        for (int r = 1; r + 1 < rows_; ++r)
            for (int c = 1; c + 1 < cols_; ++c)
                if (plain.at(r, c) == board::cellWall) game_.set(r, c, board::wallPieceByNeighbours(plain, r, c));
        // Explicit codes come after the derived ones so that they win. The test looks at the drawn
        // symbol because the grid cell may already hold a shaped piece.
        for (const auto& w : s_.wallCodes) {
            if (!game_.inside(w.row, w.column) || sym(w.row, w.column) != '#')
                return failed(w.line, "wall code " + std::to_string(w.code) + " at " + at(w.column, w.row) + ": no wall there");
            if (w.code < board::cellWall || w.code > board::cellWallRound4)
                return failed(w.line, "wall code " + std::to_string(w.code) + " is no wall piece");
            game_.set(w.row, w.column, w.code);
        }
        return true;
    }

    // Builds the path from head to tail, either from the snake line or by following the drawn
    // body, then validates it and lays the pieces. Both sources pass through the same checks.
    bool snake() {
        if (head_.size() != 1) return failed(s_.boardLine, "one snake head '@' wanted");
        std::vector<Cell> path{head_[0]};
        if (s_.snake) {
            const auto& p = *s_.snake;
            if (p.column != head_[0].column || p.row != head_[0].row)
                return failed(p.line, "the snake line's head is not the '@' cell " + at(head_[0].column, head_[0].row));
            for (char d : p.toTail) {
                // The position in "URDL" is the direction number: U is 0, R 1, D 2, L 3. The
                // parser has already refused other letters, so the search finds a match.
                const int dir = static_cast<int>(std::string_view("URDL").find(d));
                path.push_back({path.back().column + board::colStep(dir), path.back().row + board::rowStep(dir)});
            }
        } else {
            // Follow the body from the head: each segment has one unvisited body cell beside it.
            std::set<std::pair<int, int>> seen{{head_[0].row, head_[0].column}};
            // With '@' at column 0, row 0 and 'o' at columns 1 and 2 of that row, the walk adds
            // column 1, then column 2, and stops. If 'o' fills the rest of a 2 x 2 block, the head
            // has two unvisited neighbours and the walk fails as a fork.
            while (true) {
                std::vector<Cell> next;
                for (int d = 0; d < 4; ++d) {
                    const Cell n{path.back().column + board::colStep(d), path.back().row + board::rowStep(d)};
                    if (game_.inside(n.row, n.column) && sym(n.row, n.column) == 'o' && !seen.count({n.row, n.column}))
                        next.push_back(n);
                }
                if (next.empty()) break;
                if (next.size() > 1)
                    return failed(line(path.back().row), "the snake's body forks at " + at(path.back().column, path.back().row) +
                                                             "; give its path with a snake line");
                seen.insert({next[0].row, next[0].column});
                path.push_back(next[0]);
            }
        }
        // Each path cell must be on the board, drawn as snake, and new to the path. This matters
        // most for a snake line, whose directions may lead anywhere.
        std::set<std::pair<int, int>> onPath;
        for (const auto& c : path) {
            if (!game_.inside(c.row, c.column) || (sym(c.row, c.column) != '@' && sym(c.row, c.column) != 'o'))
                return failed(s_.snake ? s_.snake->line : s_.boardLine, "the snake's path leaves its cells at " + at(c.column, c.row));
            if (!onPath.insert({c.row, c.column}).second)
                return failed(s_.snake ? s_.snake->line : s_.boardLine, "the snake's path crosses itself at " + at(c.column, c.row));
        }
        // Catches body cells that the path never reaches, such as an 'o' apart from the rest. Both
        // sets hold {row, column}, so they compare directly.
        if (onPath != snakeCells_) return failed(s_.boardLine, "some snake cells 'o' are not on the snake's path");
        if (path.size() < 2) return failed(s_.boardLine, "the snake needs a body");
        for (const auto& c : path) {
            d_.myX.push_back(c.column);
            d_.myY.push_back(c.row);
        }
        // Coordinates are stored for the whole path before this loop, because a segment's piece is
        // worked out from the full coordinate lists and its index.
        for (std::size_t k = 0; k < path.size(); ++k) {
            const int code = board::laidPieceCode(d_.myX, d_.myY, k);
            if (code < 0) return failed(s_.boardLine, "the snake turns back on itself at segment " + std::to_string(k));
            game_.set(path[k].row, path[k].column, code);
        }
        d_.length = static_cast<int>(path.size());
        // The heading comes from the second segment and the head, which is why a path of one cell
        // was refused above.
        d_.myDirection = board::neighbourDirection(path[1].row, path[1].column, path[0].row, path[0].column);
        return true;
    }

    // From every down- or right-firing head to the first head beyond it, which must fire
    // back across floor; the cells between get the beam and its memory.
    bool beams() {
        std::set<std::pair<int, int>> paired;
        for (const auto& h : lasers_) {
            const int angle = game_.at(h.row, h.column) - board::cellLaserHeadUp;
            // Starting from right- and down-firing heads handles a facing pair once, from its left
            // or upper end. Heads firing left or up are reached as the far end of a pair, or
            // reported by the last loop.
            if (angle != board::dirRight && angle != board::dirDown) continue;
            const board::BeamReach reach = board::beamReach(game_, h.row, h.column, angle);
            int r = reach.endRow, c = reach.endColumn;
            // Looks for the first cell that is not bare floor. Switches need their own test
            // because the grid holds no switch code. With heads at columns 2 and 6 and a switch at
            // column 4, c becomes 4, differs from the end column 6, and the pair is refused.
            for (const auto& [br, bc] : reach.cells)
                if (game_.at(br, bc) != board::cellEmpty || switchCell(bc, br)) {
                    r = br;
                    c = bc;
                    break;
                }
            const int back = board::reverseOf(angle);
            if (r != reach.endRow || c != reach.endColumn || !reach.metHead ||
                game_.at(r, c) != board::cellLaserHeadUp + back)
                return failed(line(h.row), "the laser head at " + at(h.column, h.row) +
                                               " meets no head firing back across floor (stopped at " + at(c, r) + ")");
            const board::BeamLine beam = board::beamLineOf(angle);
            // Written only after the whole stretch has been accepted. A beam laid here is no
            // longer floor, so a later beam that would cross it is refused. The background gets
            // the same piece shifted by beamMemoryOffset.
            for (std::size_t k = 0; k < reach.cells.size(); ++k) {
                const int code = board::beamPiece(beam, k, reach.cells.size());
                game_.set(reach.cells[k].first, reach.cells[k].second, code);
                bg_.set(reach.cells[k].first, reach.cells[k].second, code + board::beamMemoryOffset);
            }
            // Stored in both directions so that records() can find the partner from either head.
            pairOf_[{h.row, h.column}] = {c, r};
            pairOf_[{r, c}] = h;
            paired.insert({h.row, h.column});
            paired.insert({r, c});
        }
        for (const auto& h : lasers_)
            if (!paired.count({h.row, h.column}))
                return failed(line(h.row), "the laser head at " + at(h.column, h.row) + " has no facing head");
        return true;
    }

    // Covers the exit switch as well as the declared ones, since all of them are kept in the same
    // map.
    bool switchCell(int c, int r) const {
        for (const auto& [symbol, cells] : switchCells_)
            for (const auto& cell : cells)
                if (cell.column == c && cell.row == r) return true;
        return false;
    }

    // Walls, cells with beam memory and cells named by nodeco lines are passed over. The corners
    // are judged on the piece grid, so walls must already be in place.
    void decorations() {
        std::set<std::pair<int, int>> skip;
        for (const auto& u : s_.undecorated) skip.insert({u.row, u.column});
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                if (board::isWall(game_.at(r, c)) || bg_.at(r, c) != 0 || skip.count({r, c})) continue;
                const int d = board::decorationFor(board::closedCorners(game_, r, c));
                if (storableDecoration(d)) bg_.set(r, c, d);
            }
    }

    // Only under walls: a floor cell's decoration always follows the walls around it.
    bool wallDecorations() {
        for (const auto& d : s_.wallDecorations) {
            if (!game_.inside(d.row, d.column) || sym(d.row, d.column) != '#')
                return failed(d.line, "decoration " + std::to_string(d.code) + " at " + at(d.column, d.row) + ": no wall there");
            if (!board::isCornerDecoration(d.code))
                return failed(d.line, "decoration " + std::to_string(d.code) + " is no corner decoration");
            // decorations() skips walls and beams cross only floor, so a value already here comes
            // from an earlier deco line for the same cell.
            if (bg_.at(d.row, d.column) != 0)
                return failed(d.line, "a second decoration at " + at(d.column, d.row));
            bg_.set(d.row, d.column, d.code);
        }
        return true;
    }

    // Fixes the switch order, gives out ids for all devices, and only then writes records, because
    // records refer to each other by id: a switch lists doors and lasers, and a hole names its
    // twin.
    bool records() {
        // Switch record order: the layout's order line, else the exit switch and then the
        // driving switches by colour slot.
        std::string order;
        if (s_.switchOrder) {
            order = *s_.switchOrder;
            std::string want = "S";
            for (const auto& s : s_.switches) want += s.symbol;
            // Sorted copies are compared, so the order line may be any permutation but may not
            // omit, repeat or invent a symbol. With switches a and b declared, "bSa" passes and
            // "Sa" fails.
            std::string a = order, b = want;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            if (a != b) return failed(s_.boardLine, "the order line must name S and every switch once");
        } else {
            std::vector<SwitchDecl> bySlot = s_.switches;
            // The stable sort keeps declaration order for equal slots. Switch a in slot 2 and b in
            // slot 1 give the order "Sba".
            std::stable_sort(bySlot.begin(), bySlot.end(), [](const auto& x, const auto& y) { return x.slot < y.slot; });
            order = "S";
            for (const auto& s : bySlot) order += s.symbol;
        }
        // Records without an id line are numbered on from the first id, past the ids given.
        std::map<std::pair<int, int>, int> given;
        std::set<int> taken;
        for (const auto& d : s_.ids) {
            // An id line names a symbol, not a cell, so the symbol must stand on exactly one cell
            // for the id to have a clear owner.
            std::vector<Cell> on;
            for (int r = 0; r < rows_; ++r)
                for (int c = 0; c < cols_; ++c)
                    if (sym(r, c) == d.symbol) on.push_back({c, r});
            const bool device = d.symbol == 'S' || d.symbol == 'E' || decl(s_.switches, d.symbol) ||
                                decl(s_.doors, d.symbol) || decl(s_.lasers, d.symbol) || decl(s_.holes, d.symbol);
            if (!device || on.size() != 1)
                return failed(d.line, std::string("id '") + d.symbol + "': no device with an id stands on one such cell");
            if (!taken.insert(d.id).second) return failed(d.line, "id " + std::to_string(d.id) + " given twice");
            given[{on[0].row, on[0].column}] = d.id;
        }
        int next = s_.firstId.value_or(firstId);
        // Gives a cell its stated id, or else the next free number. Starting at 100041 with 100042
        // taken by an id line, the first two other devices get 100041 and 100043. The counter
        // moves on at each such call, so ask once per device and keep the answer.
        auto idOf = [&](const Cell& c) {
            if (const auto g = given.find({c.row, c.column}); g != given.end()) return g->second;
            while (taken.count(next)) ++next;
            return next++;
        };
        std::map<char, int> switchId;
        // The sequence of these calls is the numbering order; moving one changes the ids of the
        // devices after it.
        for (char s : order) switchId[s] = idOf(switchCells_[s][0]);
        const int exitId = idOf(exits_[0]);
        std::map<std::pair<int, int>, int> doorId, laserId, holeId;
        for (const auto& d : doors_) doorId[{d.row, d.column}] = idOf(d);
        for (const auto& l : lasers_) laserId[{l.row, l.column}] = idOf(l);
        for (const auto& h : holes_) holeId[{h.row, h.column}] = idOf(h);
        // Collects the ids in use, since a stale value must not match one of them. The marker for
        // none is negative and ids are positive, so it passes this test.
        std::set<int> ids{exitId};
        for (const auto& [symbol, id] : switchId) ids.insert(id);
        for (const auto* byCell : {&doorId, &laserId, &holeId})
            for (const auto& [cell, id] : *byCell) ids.insert(id);
        for (const auto& st : s_.stale) {
            if (!decl(s_.lasers, st.symbol))
                return failed(st.line, std::string("stale '") + st.symbol + "': no laser head of that symbol");
            if (ids.count(st.value))
                return failed(st.line, "stale " + std::to_string(st.value) + " is an id of the level");
        }

        for (char s : order) {
            board::SwitchRecord rec;
            const Cell cell = switchCells_[s][0];
            rec.xSpot = cell.column;
            rec.ySpot = cell.row;
            rec.id = switchId[s];
            if (s == 'S') {
                rec.switchType = 2;
                rec.links = 0;
                rec.linkNumber = -1;
            } else {
                // The local name hides the member function, hence the explicit this-> in this
                // branch.
                const auto* decl = this->decl(s_.switches, s);
                rec.switchType = decl->type;
                rec.linkNumber = decl->slot;
                // Doors are linked before lasers, each group in reading order. One declared door
                // symbol may stand on several cells, and each of them becomes a link.
                for (const auto& d : doors_)
                    if (this->decl(s_.doors, sym(d.row, d.column))->switchSymbol == s) rec.linkInfo.push_back(doorId[{d.row, d.column}]);
                for (const auto& l : lasers_)
                    if (this->decl(s_.lasers, sym(l.row, l.column))->switchSymbol == s) rec.linkInfo.push_back(laserId[{l.row, l.column}]);
                rec.links = static_cast<int>(rec.linkInfo.size());
            }
            d_.switches.push_back(rec);
        }
        d_.exits.push_back({exits_[0].column, exits_[0].row, exitId, board::noId});
        for (const auto& d : doors_) {
            const char owner = decl(s_.doors, sym(d.row, d.column))->switchSymbol;
            d_.regularDoors.push_back({d.column, d.row, doorId[{d.row, d.column}], switchId[owner], 1});
        }
        for (const auto& l : lasers_) {
            const char owner = decl(s_.lasers, sym(l.row, l.column))->switchSymbol;
            const Cell partner = pairOf_[{l.row, l.column}];
            const char partnerOwner = decl(s_.lasers, sym(partner.row, partner.column))->switchSymbol;
            board::LaserHeadRecord rec;
            rec.xSpot = l.column;
            rec.ySpot = l.row;
            rec.id = laserId[{l.row, l.column}];
            // If switch x drives head a and the facing head b has no switch, a gets x's id and no
            // partner, while b gets no switch and a's id as partner. If neither has a switch, both
            // fields of both heads hold noId.
            rec.switchId = owner ? switchId[owner] : board::noId;
            // The head its switch does not list names the listed one; nothing else names a head.
            rec.partnerId = !owner && partnerOwner ? laserId[{partner.row, partner.column}] : board::noId;
            // Applied after the derived fields so that the stale value replaces them. When several
            // lines name the same field of one symbol, the last one stands.
            for (const auto& st : s_.stale)
                if (st.symbol == sym(l.row, l.column)) (st.partner ? rec.partnerId : rec.switchId) = st.value;
            rec.state = 1;
            rec.angle = game_.at(l.row, l.column) - board::cellLaserHeadUp;
            d_.laserHeads.push_back(rec);
        }
        // The closed or open state is read back from the piece code: 1 for closed, 0 for open.
        for (const auto& m : moving_)
            d_.doorMoves.push_back({m.column, m.row, game_.at(m.row, m.column) == board::cellDoorMoveClosed ? 1 : 0});
        for (const auto& a : arrows_) d_.oneWays.push_back({a.column, a.row, game_.at(a.row, a.column) - board::cellOneWayUp});
        for (const auto& h : holes_) {
            const char symbol = sym(h.row, h.column);
            // Gathers the cells sharing this hole's symbol, itself included; the other of the two
            // is its exit. For holes at columns 1 and 7 of one row, each record names the other's
            // id.
            std::vector<Cell> pair;
            for (const auto& o : holes_)
                if (sym(o.row, o.column) == symbol) pair.push_back(o);
            if (pair.size() != 2)
                return failed(decl(s_.holes, symbol)->line, std::string("hole '") + symbol + "' stands on " +
                                                                std::to_string(pair.size()) + " cells; a pair wanted");
            const Cell other = pair[0].row == h.row && pair[0].column == h.column ? pair[1] : pair[0];
            d_.holes.push_back({h.column, h.row, holeId[{h.row, h.column}], holeId[{other.row, other.column}]});
        }
        // The hole count may be left unanswered only on a level without holes.
        if (!s_.answerHoleCount && !d_.holes.empty())
            return failed(s_.boardLine, "noholephase on a level with holes");
        return true;
    }

    // Both are references to the caller's objects, which must outlive the builder.
    const LayoutSource& s_;
    LayoutError& e_;
    int rows_ = 0, cols_ = 0;
    board::Grid game_, bg_;
    board::LevelData d_;
    // Keyed by symbol, with the exit switch under 'S' beside the declared switches.
    std::map<char, std::vector<Cell>> switchCells_;
    std::vector<Cell> exits_, moving_, arrows_, head_, doors_, lasers_, holes_;   // row by row
    std::set<std::pair<int, int>> snakeCells_;
    std::map<std::pair<int, int>, Cell> pairOf_;
};

}  // namespace

// On failure the error holds the line and reason; on success it is left untouched.
std::optional<board::LevelData> buildLevel(const LayoutSource& source, LayoutError& error) {
    return Builder(source, error).run();
}

}  // namespace leveldesign
