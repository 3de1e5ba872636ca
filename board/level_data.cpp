/*
 * Turns a parsed level definition into plain level data, and such data back into text. Reader
 * walks the phases by number: the header, the snake with both grids, then seven groups, each a
 * count phase followed by that many record phases. A phase's assignments go through Staging, which
 * writes header, snake and grid values straight into the LevelData and holds record fields until
 * Reader copies them into a record. Both report into one error slot, where the first failure stays
 * and ends the walk. The writer emits the groups in the same order, so a change of order must be
 * made on both sides.
 */
#include "board/level_data.h"

#include <algorithm>
#include <array>

#include "board/cell_codes.h"

namespace board {

namespace {

// One segment or record per cell is the ceiling, 34 x 18 = 612; it also limits how far a written
// index can grow the segment vectors.
constexpr int kMostSegments = largestBoardColumns * largestBoardRows;
constexpr int kMostRecords = largestBoardColumns * largestBoardRows;

// The board owner's fields as the phases write them; the record fields keep their values
// from one record phase to the next, as the form says.
class Staging : public PhaseFields {
public:
    Staging(LevelData& d, const std::string& file) : d_(d), file_(file) {}

    // Called by LevelDefinition::answer for each assignment in text order. After a failure the
    // rest are ignored, so the error names the first bad line. Header values are stored unchecked;
    // Reader::header tests them once the phase is in.
    void assign(const Assignment& a) override {
        if (error_) return;
        const int v = a.value;
        switch (a.field) {
        // Lines are kept beside the values so that a later check can name the assignment; 0 means
        // not written, as lines count from 1.
        case DefinitionField::growMode: d_.growMode = v; headerLine_[0] = a.line; break;
        case DefinitionField::gameSizeY: d_.gameSizeY = v; headerLine_[1] = a.line; break;
        case DefinitionField::gameSizeX: d_.gameSizeX = v; headerLine_[2] = a.line; break;
        case DefinitionField::collectibles: d_.collectibles = v; headerLine_[3] = a.line; break;
        case DefinitionField::movesGoal: d_.movesGoal = v; headerLine_[4] = a.line; break;
        case DefinitionField::length:
            if (v < 0 || v > kMostSegments) return fail(a.line, "snake length " + std::to_string(v) + " out of range");
            d_.length = v;
            lengthLine_ = a.line;
            break;
        case DefinitionField::myDirection: d_.myDirection = v; directionLine_ = a.line; break;
        case DefinitionField::myX:
        case DefinitionField::myY: {
            if (a.index0 >= kMostSegments) return fail(a.line, "segment index " + std::to_string(a.index0) + " out of range");
            const auto i = static_cast<std::size_t>(a.index0);
            // Segments may come in any order, with x and y apart, so the three vectors grow
            // together. Writing myX[3] first gives four entries in each; the gaps hold position 0
            // and lines {0, 0}, which marks them as not written.
            if (segmentLine_.size() <= i) {
                segmentLine_.resize(i + 1, {0, 0});
                d_.myX.resize(i + 1, 0);
                d_.myY.resize(i + 1, 0);
            }
            if (a.field == DefinitionField::myX) {
                d_.myX[i] = v;
                segmentLine_[i][0] = a.line;
            } else {
                d_.myY[i] = v;
                segmentLine_[i][1] = a.line;
            }
            break;
        }
        case DefinitionField::gameGrid:
        case DefinitionField::bgGrid: {
            const bool game = a.field == DefinitionField::gameGrid;
            // The bounds test below needs the board size and set() needs sized grids, so a cell is
            // refused until makeGrids has run after the header check.
            if (!gridsReady_) return fail(a.line, std::string(fieldName(a.field)) + " written before the board has its size");
            if (a.index0 >= d_.gameSizeY || a.index1 >= d_.gameSizeX)
                return fail(a.line, std::string(fieldName(a.field)) + "[" + std::to_string(a.index0) + "," +
                                        std::to_string(a.index1) + "] lies outside the " + std::to_string(d_.gameSizeY) +
                                        " x " + std::to_string(d_.gameSizeX) + " board");
            if (v < 0 || v > largestCode) return fail(a.line, "cell code " + std::to_string(v) + " out of range");
            (game ? d_.gameGrid : d_.bgGrid).set(a.index0, a.index1, v);
            break;
        }
        case DefinitionField::xSpot: xSpot = v; break;
        case DefinitionField::ySpot: ySpot = v; break;
        case DefinitionField::info1: info[1] = v; break;
        case DefinitionField::info2: info[2] = v; break;
        case DefinitionField::info3: info[3] = v; break;
        case DefinitionField::info4: info[4] = v; break;
        case DefinitionField::info5: info[5] = v; break;
        case DefinitionField::linkInfo:
            if (a.index0 >= 5) return fail(a.line, "linkInfo[" + std::to_string(a.index0) + "]: a switch has five slots");
            linkInfo[static_cast<std::size_t>(a.index0)] = v;
            break;
        }
    }

    // Keeps the first reason only, so several checks can run in a row without a later one hiding
    // the cause.
    void fail(int line, const std::string& reason) {
        if (!error_) error_ = DefinitionError{file_, line, reason};
    }
    const std::optional<DefinitionError>& error() const { return error_; }

    void makeGrids() {
        d_.makeGrids();
        gridsReady_ = true;
    }

    // i is the slot that assign uses: 0 growMode, 1 gameSizeY, 2 gameSizeX, 3 collectibles, 4
    // movesGoal.
    int headerLine(int i) const { return headerLine_[static_cast<std::size_t>(i)]; }
    int lengthLine() const { return lengthLine_; }
    int directionLine() const { return directionLine_; }
    // 0 when the coordinate was never written
    int segmentLine(int i, int coordinate) const {
        const auto k = static_cast<std::size_t>(i);
        return k < segmentLine_.size() ? segmentLine_[k][static_cast<std::size_t>(coordinate)] : 0;
    }

    int xSpot = 0, ySpot = 0;
    // Indexed by the field's own number, so info1 is info[1] and slot 0 stays empty.
    std::array<int, 6> info{};
    std::array<int, 5> linkInfo{};

private:
    LevelData& d_;
    const std::string& file_;
    std::optional<DefinitionError> error_;
    bool gridsReady_ = false;
    std::array<int, 5> headerLine_{};
    int lengthLine_ = 0, directionLine_ = 0;
    std::vector<std::array<int, 2>> segmentLine_;
};

// Walks the phases in the loader's order.
class Reader {
public:
    Reader(const LevelDefinition& def, LevelData& d) : def_(def), d_(d), st_(d, def.file()) {}

    // A group's count fixes how many of the following phases are its records, so the number of
    // each later phase depends on the counts before it. With two switches, phase 2 is the switch
    // count, 3 and 4 are the records and 5 is the exit count.
    bool run() {
        if (!header() || !snake()) return false;
        const int switches = count("switch");
        for (int i = 0; i < switches && ok(); ++i) {
            if (!record("switch", switches)) break;
            switchRecord();
        }
        if (!ok()) return false;
        // As many exit records as the count says: a count other than 1 is the content's fault.
        const int exits = count("exit");
        for (int i = 0; i < exits && ok(); ++i)
            if (record("exit", exits)) exitRecord();
        const int doors = count("regular-door");
        for (int i = 0; i < doors && ok(); ++i)
            if (record("regular-door", doors)) doorRecord();
        const int heads = count("laser-head");
        for (int i = 0; i < heads && ok(); ++i)
            if (record("laser-head", heads)) laserRecord();
        const int moving = count("moving-door");
        for (int i = 0; i < moving && ok(); ++i)
            if (record("moving-door", moving)) doorMoveRecord();
        const int arrows = count("one-way");
        for (int i = 0; i < arrows && ok(); ++i)
            if (record("one-way", arrows)) oneWayRecord();
        // Must come before count(), which moves phase_ past the hole count whether or not the
        // definition answers it.
        d_.holeCountAnswered = def_.phase(phase_) != nullptr;
        const int holes = count("hole");
        for (int i = 0; i < holes && ok(); ++i)
            if (record("hole", holes)) holeRecord();
        if (!ok()) return false;
        // phase_ is now one past the last phase used. With all seven counts at 0 the walk uses
        // phases 0 to 8, so an answered phase 9 is an error. The phases are sorted, so the lowest
        // unread number is the one reported.
        for (const auto& p : def_.phases())
            if (p.number >= phase_)
                fail(p.line, "phase " + std::to_string(p.number) +
                                 " is never read: the counts before it announce fewer records");
        return ok();
    }

    const std::optional<DefinitionError>& error() const { return st_.error(); }

private:
    bool ok() const { return !st_.error(); }
    void fail(int line, const std::string& reason) { st_.fail(line, reason); }
    int lineOf(int phase) const {
        const auto* p = def_.phase(phase);
        return p ? p->line : 1;
    }

    // The sizes are checked before makeGrids, so grids are built only with 1 to 18 rows and 1 to
    // 34 columns. A field left out keeps its 0, so a missing gameSizeY is reported as out of
    // range, at the line of the phase.
    bool header() {
        if (!def_.phase(0)) {
            fail(1, "phase 0 (the header) is missing");
            return false;
        }
        def_.answer(0, st_);
        if (!ok()) return false;
        const int line0 = lineOf(0);
        auto lineOr = [&](int i) { return st_.headerLine(i) ? st_.headerLine(i) : line0; };
        if (d_.growMode != 0 && d_.growMode != 1) fail(lineOr(0), "growMode must be 0 or 1");
        if (d_.gameSizeY < 1 || d_.gameSizeY > largestBoardRows)
            fail(lineOr(1), "gameSizeY " + std::to_string(d_.gameSizeY) + " out of range 1 to " +
                                std::to_string(largestBoardRows));
        if (d_.gameSizeX < 1 || d_.gameSizeX > largestBoardColumns)
            fail(lineOr(2), "gameSizeX " + std::to_string(d_.gameSizeX) + " out of range 1 to " +
                                std::to_string(largestBoardColumns));
        if (d_.collectibles < 0) fail(lineOr(3), "negative collectibles");
        if (d_.movesGoal < 0) fail(lineOr(4), "negative movesGoal");
        if (!ok()) return false;
        st_.makeGrids();
        phase_ = 1;
        return ok();
    }

    // Checks that each of the first `length` segments has both coordinates and lies on the board.
    // The checks wait for the whole phase, because length may be written after the positions.
    bool snake() {
        if (!def_.phase(1)) {
            fail(lineOf(0), "phase 1 (the snake and grids) is missing");
            return false;
        }
        def_.answer(1, st_);
        if (!ok()) return false;
        const int line1 = lineOf(1);
        if (d_.length > 0 && (d_.myDirection < 0 || d_.myDirection > 3))
            fail(st_.directionLine() ? st_.directionLine() : line1, "myDirection must be 0 to 3");
        // Brings both vectors to at least length entries so that the loop can index them. With
        // length 3 and only segment 0 written, entry 1 exists and then fails for having no line.
        d_.myX.resize(static_cast<std::size_t>(std::max<int>(d_.length, static_cast<int>(d_.myX.size()))), 0);
        d_.myY.resize(d_.myX.size(), 0);
        for (int i = 0; i < d_.length && ok(); ++i) {
            const int lx = st_.segmentLine(i, 0), ly = st_.segmentLine(i, 1);
            // 0 is a valid coordinate, so the recorded line, not the value, tells whether it was
            // written.
            if (!lx || !ly) {
                fail(st_.lengthLine() ? st_.lengthLine() : line1,
                     "segment " + std::to_string(i) + " of the snake has no position");
                break;
            }
            const auto k = static_cast<std::size_t>(i);
            if (d_.myX[k] < 0 || d_.myX[k] >= d_.gameSizeX || d_.myY[k] < 0 || d_.myY[k] >= d_.gameSizeY)
                fail(lx, "segment " + std::to_string(i) + " lies outside the board");
        }
        // Positions past length are dropped without a bounds check: with length 3 and five
        // positions written, the last two go. The writer relies on there being length entries.
        d_.myX.resize(static_cast<std::size_t>(d_.length));
        d_.myY.resize(static_cast<std::size_t>(d_.length));
        phase_ = 2;
        return ok();
    }

    // A count phase; a phase that the definition does not answer counts none.
    int count(const char* kind) {
        // After a failure the count is 0, so the caller's record loop does not run. phase_ moves
        // on even past an unanswered count, and countPhase_ keeps the count's own number so that
        // record() can point at its line.
        if (!ok()) return 0;
        countPhase_ = phase_;
        const int n = def_.answer(phase_, st_);
        if (n < 0 || n > kMostRecords)
            fail(lineOf(phase_), std::string("the ") + kind + " count " + std::to_string(n) + " is out of range");
        ++phase_;
        return ok() ? n : 0;
    }

    // Runs the next phase into Staging and checks that its cell is on the board, which the methods
    // that build the records do not repeat. Staged fields are not cleared in between: a record
    // without xSpot takes the column of the one before. A missing phase has no line, so the
    // count's line is reported.
    bool record(const char* kind, int announced) {
        if (!def_.phase(phase_)) {
            fail(lineOf(countPhase_), std::string("the ") + kind + " count announces " + std::to_string(announced) +
                                          " records but phase " + std::to_string(phase_) + " is missing");
            return false;
        }
        recordPhase_ = phase_;
        recordLine_ = lineOf(phase_);
        def_.answer(phase_, st_);
        ++phase_;
        if (ok() && (st_.xSpot < 0 || st_.ySpot < 0 || st_.xSpot >= d_.gameSizeX || st_.ySpot >= d_.gameSizeY))
            fail(recordLine_, std::string("the ") + kind + " at column " + std::to_string(st_.xSpot) + ", row " +
                                  std::to_string(st_.ySpot) + " lies outside the board");
        return ok();
    }

    // Both ends are allowed. It only notes the failure, so a caller tests ok() before it stores
    // the record.
    void expectRange(int v, int lo, int hi, const char* what) {
        if (v < lo || v > hi)
            fail(recordLine_, std::string(what) + " " + std::to_string(v) + " out of range " + std::to_string(lo) + " to " +
                                  std::to_string(hi));
    }

    void switchRecord() {
        SwitchRecord s;
        s.xSpot = st_.xSpot;
        s.ySpot = st_.ySpot;
        s.id = st_.info[1];
        s.switchType = st_.info[2];
        s.links = st_.info[3];
        s.linkNumber = st_.info[4];
        s.phase = recordPhase_;
        s.line = recordLine_;
        expectRange(s.switchType, 0, 2, "switch type");
        expectRange(s.links, 0, 5, "number of driven devices");
        // links must be known to lie in 0 to 5 before it serves as an offset into the five slots.
        if (!ok()) return;
        // Copies only the first links slots, as the others may still hold an earlier switch's ids:
        // links 2 after a switch with 4 takes slots 0 and 1. Type 2 keeps its links number but no
        // ids.
        if (s.switchType != 2)
            s.linkInfo.assign(st_.linkInfo.begin(), st_.linkInfo.begin() + s.links);
        d_.switches.push_back(std::move(s));
    }

    void exitRecord() {
        // The values follow ExitRecord's member order, so a member added in the middle would shift
        // those after it. The two ids are stored without a range check.
        d_.exits.push_back({st_.xSpot, st_.ySpot, st_.info[1], st_.info[2], recordPhase_, recordLine_});
    }

    void doorRecord() {
        RegularDoorRecord r{st_.xSpot, st_.ySpot, st_.info[1], st_.info[2], st_.info[3], recordPhase_, recordLine_};
        expectRange(r.state, 0, 1, "regular door state");
        if (ok()) d_.regularDoors.push_back(r);
    }

    void laserRecord() {
        LaserHeadRecord r{st_.xSpot, st_.ySpot, st_.info[1], st_.info[2], st_.info[3], st_.info[4], st_.info[5], recordPhase_,
                          recordLine_};
        expectRange(r.state, 0, 1, "laser head state");
        expectRange(r.angle, 0, 3, "laser head angle");
        if (ok()) d_.laserHeads.push_back(r);
    }

    void doorMoveRecord() {
        DoorMoveRecord r{st_.xSpot, st_.ySpot, st_.info[1], recordPhase_, recordLine_};
        expectRange(r.state, 0, 1, "moving door state");
        if (ok()) d_.doorMoves.push_back(r);
    }

    void oneWayRecord() {
        OneWayRecord r{st_.xSpot, st_.ySpot, st_.info[1], recordPhase_, recordLine_};
        expectRange(r.dir, 0, 3, "one-way direction");
        if (ok()) d_.oneWays.push_back(r);
    }

    void holeRecord() { d_.holes.push_back({st_.xSpot, st_.ySpot, st_.info[1], st_.info[2], recordPhase_, recordLine_}); }

    const LevelDefinition& def_;
    LevelData& d_;
    Staging st_;
    int phase_ = 0;
    int countPhase_ = 0;
    int recordPhase_ = 0;
    int recordLine_ = 0;
};

void put(std::string& out, const char* key, int v) {
    out += key;
    out += '=';
    out += std::to_string(v);
    out += ';';
}

void position(std::string& out, int x, int y) {
    put(out, "xSpot", x);
    put(out, "ySpot", y);
}

void caseLine(std::string& out, int phase) { out += "case " + std::to_string(phase) + ":\n"; }
void countLine(std::string& out, int phase, std::size_t n) {
    out += "case " + std::to_string(phase) + ":return(" + std::to_string(n) + ");\n";
}

// Writes one line of text for each row with a nonzero cell. Zero cells are left out and come back
// from the fill in makeGrids. Row 2 holding 0, 4, 0, 7 gives gameGrid[2,1]=4;gameGrid[2,3]=7; for
// that grid.
void gridLines(std::string& out, const LevelData& d, const Grid& grid, const char* name) {
    for (int r = 0; r < d.gameSizeY; ++r) {
        std::string line;
        for (int c = 0; c < d.gameSizeX; ++c) {
            const int v = grid.at(r, c);
            if (v == 0) continue;
            line += std::string(name) + "[" + std::to_string(r) + "," + std::to_string(c) + "]=" + std::to_string(v) + ";";
        }
        if (!line.empty()) out += line + "\n";
    }
}

}  // namespace

void LevelData::makeGrids() {
    gameGrid = Grid(gameSizeY, gameSizeX, cellEmpty);
    bgGrid = Grid(gameSizeY, gameSizeX, decoNone);
}

// The order of the tests settles the corners: both top corners are up, the bottom right one is
// right and the bottom left one is down.
int LevelData::ringSide(int r, int c) const {
    if (r == 0) return dirUp;
    if (c == gameSizeX - 1) return dirRight;
    if (r == gameSizeY - 1) return dirDown;
    if (c == 0) return dirLeft;
    return -1;
}

// The snake is phase 1; after it come one phase per count and one per record. Two switches and one
// exit give 1 + 7 + 3 = 11, or 10 without a hole count. Holes in the list bring in the hole count,
// as they do in the writer.
int LevelData::lastPhase() const {
    const std::size_t records = switches.size() + exits.size() + regularDoors.size() + laserHeads.size() +
                                doorMoves.size() + oneWays.size() + holes.size();
    const int counts = holeCountAnswered || !holes.empty() ? 7 : 6;
    return 1 + counts + static_cast<int>(records);
}

// Fields outside the header are ignored and no range is checked; the limits are applied in
// Reader::header.
void LevelHeader::assign(const Assignment& a) {
    switch (a.field) {
    case DefinitionField::growMode: growMode = a.value; break;
    case DefinitionField::gameSizeY: gameSizeY = a.value; break;
    case DefinitionField::gameSizeX: gameSizeX = a.value; break;
    case DefinitionField::collectibles: collectibles = a.value; break;
    case DefinitionField::movesGoal: movesGoal = a.value; break;
    default: break;
    }
}

std::optional<LevelData> readLevelData(const LevelDefinition& def, DefinitionError* error) {
    LevelData d;
    Reader reader(def, d);
    if (!reader.run()) {
        if (error && reader.error()) *error = *reader.error();
        return std::nullopt;
    }
    return d;
}

// One running counter numbers the phases in the order Reader::run expects, so the phase and line
// stored in the records are not used. Each record writes the fields its reader takes, so the text
// does not lean on values carried over from the record before.
std::string writeLevelDefinition(const LevelData& d) {
    std::string out = "switch phase {\n";
    out += "case 0:";
    put(out, "growMode", d.growMode);
    put(out, "gameSizeY", d.gameSizeY);
    put(out, "gameSizeX", d.gameSizeX);
    put(out, "collectibles", d.collectibles);
    put(out, "movesGoal", d.movesGoal);
    out += "break;\ncase 1:";
    put(out, "length", d.length);
    put(out, "myDirection", d.myDirection);
    for (int i = 0; i < d.length; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out += "myX[" + std::to_string(i) + "]=" + std::to_string(d.myX[k]) + ";myY[" + std::to_string(i) +
               "]=" + std::to_string(d.myY[k]) + ";";
    }
    out += "\n";
    gridLines(out, d, d.gameGrid, "gameGrid");
    gridLines(out, d, d.bgGrid, "bgGrid");
    out += "break;\n";
    int phase = 2;
    countLine(out, phase++, d.switches.size());
    for (const SwitchRecord& s : d.switches) {
        caseLine(out, phase++);
        position(out, s.xSpot, s.ySpot);
        out += "\n";
        put(out, "info1", s.id);
        put(out, "info2", s.switchType);
        put(out, "info3", s.links);
        put(out, "info4", s.linkNumber);
        out += "\n";
        // The second test matters for type 2, where links may be 3 while linkInfo is empty: no ids
        // are written then.
        for (int i = 0; i < s.links && i < static_cast<int>(s.linkInfo.size()); ++i)
            out += "linkInfo[" + std::to_string(i) + "]=" + std::to_string(s.linkInfo[static_cast<std::size_t>(i)]) + ";";
        out += "break;\n";
    }
    countLine(out, phase++, d.exits.size());
    for (const ExitRecord& e : d.exits) {
        caseLine(out, phase++);
        position(out, e.xSpot, e.ySpot);
        out += "\n";
        put(out, "info1", e.id);
        put(out, "info2", e.switchId);
        out += "\nbreak;\n";
    }
    countLine(out, phase++, d.regularDoors.size());
    for (const RegularDoorRecord& r : d.regularDoors) {
        caseLine(out, phase++);
        position(out, r.xSpot, r.ySpot);
        out += "\n";
        put(out, "info1", r.id);
        put(out, "info2", r.switchId);
        put(out, "info3", r.state);
        out += "\nbreak;\n";
    }
    countLine(out, phase++, d.laserHeads.size());
    for (const LaserHeadRecord& r : d.laserHeads) {
        caseLine(out, phase++);
        position(out, r.xSpot, r.ySpot);
        out += "\n";
        put(out, "info1", r.id);
        put(out, "info2", r.switchId);
        put(out, "info3", r.partnerId);
        put(out, "info4", r.state);
        put(out, "info5", r.angle);
        out += "\nbreak;\n";
    }
    countLine(out, phase++, d.doorMoves.size());
    for (const DoorMoveRecord& r : d.doorMoves) {
        caseLine(out, phase++);
        position(out, r.xSpot, r.ySpot);
        put(out, "info1", r.state);
        out += "\nbreak;\n";
    }
    countLine(out, phase++, d.oneWays.size());
    for (const OneWayRecord& r : d.oneWays) {
        caseLine(out, phase++);
        position(out, r.xSpot, r.ySpot);
        put(out, "info1", r.dir);
        out += "\nbreak;\n";
    }
    // Left out only when the definition had no hole count and there are no holes, so that such a
    // text does not gain a phase. lastPhase uses the same test.
    if (d.holeCountAnswered || !d.holes.empty()) countLine(out, phase++, d.holes.size());
    for (const HoleRecord& r : d.holes) {
        caseLine(out, phase++);
        position(out, r.xSpot, r.ySpot);
        put(out, "info1", r.id);
        put(out, "info2", r.partnerId);
        out += "\nbreak;\n";
    }
    out += "}";
    return out;
}

}  // namespace board
