/*
 * Converts between an editor board and the text of a layout slot, one whole number to a line.
 * Writing walks the board's level records in a fixed order. Reading runs in two stages: Numbers
 * turns the text into integers with their line numbers, then SlotReader takes them section by
 * section and checks ranges, counts and switch links. The result is a LayoutSlot, which touches no
 * board until applyLayoutSlot loads it. Writer and reader share no table of the format, so a
 * change of order in one has to be made in the other.
 */
#include "editor/layout_slot.h"

#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "board/board_level_data.h"
#include "board/cell_codes.h"
#include "board/device_editing.h"
#include "board/device_sprites.h"
#include "editor/editor_board.h"

namespace editor {

using namespace board;

namespace {

constexpr int largestLinkNumber = 10;   // the colours the sprites have

void line(std::string& out, int v) {
    out += std::to_string(v);
    out += '\n';
}

// The file's numbers with the line each stands on. Blank lines may only end the file.
class Numbers {
public:
    // Splits at line feeds, trims blanks and a carriage return, and stops at the first bad line
    // with its number in why.
    bool parse(std::string_view text, std::string* why) {
        int number = 0;
        int blankSince = 0;
        std::size_t start = 0;
        // The test is <= so that the piece after the last line feed is seen too. A text of 5 and a
        // line feed has two lines, the second blank, and passes. An empty text passes as well and
        // leaves no values; the reader then reports the missing rows.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view l = text.substr(start, end - start);
            start = end + 1;
            ++number;
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
            while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
            if (l.empty()) {
                if (!blankSince) blankSince = number;
                continue;
            }
            if (blankSince) return fail(why, blankSince, "an empty line");
            int v = 0;
            const auto [ptr, ec] = std::from_chars(l.data(), l.data() + l.size(), v);
            // The number must fill the whole line and fit an int: 12x stops early, +3 does not
            // start, and 99999999999 overflows, so all three are refused. The message quotes at
            // most 20 characters.
            if (ec != std::errc() || ptr != l.data() + l.size())
                return fail(why, number, "\"" + std::string(l.substr(0, 20)) + "\" is not a whole number");
            values_.push_back(v);
            lines_.push_back(number);
        }
        return true;
    }

    std::size_t left() const { return values_.size() - next_; }
    bool atEnd() const { return next_ >= values_.size(); }
    int lineOfNext() const { return atEnd() ? (lines_.empty() ? 1 : lines_.back() + 1) : lines_[next_]; }
    // Call it only while atEnd is false; it does no test itself, and field makes that test first.
    int take() { return values_[next_++]; }

private:
    static bool fail(std::string* why, int number, const std::string& reason) {
        if (why) *why = "line " + std::to_string(number) + ": " + reason;
        return false;
    }

    std::vector<int> values_;
    std::vector<int> lines_;
    std::size_t next_ = 0;
};

// Reads the sections in the order writeLayoutSlot puts them down. Each step returns false on the
// first fault, with the reason in why, and the chain of || tests then stops, so no later section
// is read from the wrong place.
class SlotReader {
public:
    SlotReader(Numbers& n, std::string* why) : n_(n), why_(why) {}

    std::optional<LayoutSlot> run() {
        LayoutSlot slot;
        // A slot filled in part is dropped here, so callers get a complete one or none.
        if (!read(slot)) return std::nullopt;
        return slot;
    }

private:
    bool read(LayoutSlot& slot) {
        LevelData& d = slot.level;
        if (!field("the rows", d.gameSizeY) || !field("the columns", d.gameSizeX)) return false;
        // Checked before the grids are made, since the size sets how many cells are read. line_ is
        // the line of the columns, the last field taken.
        if (!validBoardSize(d.gameSizeX, d.gameSizeY))
            return fail(line_, "a board of " + std::to_string(d.gameSizeX) + " x " + std::to_string(d.gameSizeY) +
                                   " is outside 2 x 2 to " + std::to_string(maxColumns) + " x " +
                                   std::to_string(maxRows));
        // The length counts pieces of two lines each, a column and a row.
        if (!count("the snake's length", d.length, 2) || !field("the snake's heading", d.myDirection, 0, 3) ||
            !field("the egg count", slot.collectiblesPlaced))
            return false;
        for (int i = 0; i < d.length; ++i) {
            int x = 0, y = 0;
            if (!position(x, y)) return false;
            d.myX.push_back(x);
            d.myY.push_back(y);
        }
        d.makeGrids();
        if (!grid(d, d.gameGrid, "a cell code") || !grid(d, d.bgGrid, "a background code")) return false;
        // linksPresent comes last because the devices that switches drive stand after the switches
        // in the file.
        if (!switches(d) || !exits(d) || !regularDoors(d) || !laserHeads(d) || !doorMoves(d) || !oneWays(d) ||
            !holes(d) || !linksPresent(d))
            return false;
        // Numbers left over mean that some count does not match its records, so the file is
        // refused, not cut short.
        if (!n_.atEnd()) return fail(n_.lineOfNext(), "more lines than the records hold");
        return true;
    }

    bool fail(int at, const std::string& reason) {
        if (why_) *why_ = "line " + std::to_string(at) + ": " + reason;
        return false;
    }

    // Takes one number and leaves its line in line_ for later messages. Both bounds are inclusive,
    // and without them any int passes, as for ids. On a range fault out already holds the bad
    // number, so callers must give up on false.
    bool field(const char* name, int& out, int lo = std::numeric_limits<int>::min(),
               int hi = std::numeric_limits<int>::max()) {
        if (n_.atEnd()) return fail(n_.lineOfNext(), std::string("the file ends where ") + name + " should stand");
        line_ = n_.lineOfNext();
        out = n_.take();
        if (out < lo || out > hi)
            return fail(line_, std::string(name) + " " + std::to_string(out) + " out of range " + std::to_string(lo) +
                                   " to " + std::to_string(hi));
        return true;
    }

    // Within the grid store: a smaller board may leave pieces beyond its edge.
    bool position(int& x, int& y) { return field("a column", x, 0, maxColumns - 1) && field("a row", y, 0, maxRows - 1); }

    // A count of records of `linesEach` lines or more, which the lines left must hold.
    bool count(const char* name, int& out, int linesEach) {
        if (!field(name, out, 0, INT32_MAX)) return false;
        // Tested before a loop trusts the count. Dividing the lines left avoids the overflow that
        // multiplying a huge count could cause: with 20 lines left and 6 to a record, 3 passes and
        // 4 is refused. It is a lower bound only; a switch with links needs more lines, and field
        // catches an end that comes too soon.
        if (static_cast<std::size_t>(out) > n_.left() / static_cast<std::size_t>(linesEach))
            return fail(line_, std::string(name) + " " + std::to_string(out) + ": the file ends before its records do");
        return true;
    }

    // Cells stand row by row, just as many as the board's size, though the grid store may be
    // larger.
    bool grid(const LevelData& d, Grid& g, const char* name) {
        for (int r = 0; r < d.gameSizeY; ++r)
            for (int c = 0; c < d.gameSizeX; ++c) {
                int v = 0;
                if (!field(name, v, 0, largestCode)) return false;
                g.set(r, c, v);
            }
        return true;
    }

    bool switches(LevelData& d) {
        int n = 0;
        // Six lines is a switch without links: column, row, link count, id, type and link number.
        // Each driven device adds one.
        if (!count("the switch count", n, 6)) return false;
        for (int i = 0; i < n; ++i) {
            SwitchRecord s;
            // Kept because linksPresent runs long after this line has been passed and still has to
            // name it.
            s.line = n_.lineOfNext();
            if (!position(s.xSpot, s.ySpot) || !field("links", s.links, 0, switchSlots)) return false;
            for (int k = 0; k < s.links; ++k) {
                int id = 0;
                if (!field("a driven device", id)) return false;
                s.linkInfo.push_back(id);
            }
            if (!field("an id", s.id) || !field("switch type", s.switchType, switchOneShot, switchExit) ||
                !field("link number", s.linkNumber, -1, largestLinkNumber))
                return false;
            if (s.switchType == switchExit) {
                if (s.links > 0) return fail(s.line, "an exit switch drives nothing");
                s.linkNumber = -1;   // its line is read and not used
            }
            d.switches.push_back(std::move(s));
        }
        return true;
    }

    bool exits(LevelData& d) {
        int n = 0;
        if (!count("the exit door count", n, 4)) return false;
        for (int i = 0; i < n; ++i) {
            ExitRecord e;
            if (!position(e.xSpot, e.ySpot) || !field("a switch id", e.switchId) || !field("an id", e.id)) return false;
            d.exits.push_back(e);
        }
        return true;
    }

    bool regularDoors(LevelData& d) {
        int n = 0;
        if (!count("the regular door count", n, 5)) return false;
        for (int i = 0; i < n; ++i) {
            RegularDoorRecord r;
            if (!position(r.xSpot, r.ySpot) || !field("a switch id", r.switchId) || !field("an id", r.id) ||
                !field("state", r.state, 0, 1))
                return false;
            d.regularDoors.push_back(r);
        }
        return true;
    }

    // A head takes eight lines. The turn is taken only to step past its line; writeLayoutSlot
    // derives it from the angle, which is the value kept.
    bool laserHeads(LevelData& d) {
        int n = 0;
        if (!count("the laser head count", n, 8)) return false;
        for (int i = 0; i < n; ++i) {
            LaserHeadRecord r;
            int turn = 0;   // set again from the angle
            if (!position(r.xSpot, r.ySpot) || !field("a switch id", r.switchId) || !field("an id", r.id) ||
                !field("a partner id", r.partnerId) || !field("the turn", turn) || !field("state", r.state, 0, 1) ||
                !field("angle", r.angle, 0, 3))
                return false;
            d.laserHeads.push_back(r);
        }
        return true;
    }

    // Moving doors have no id in the file, so a switch link cannot name one and linksPresent does
    // not gather them.
    bool doorMoves(LevelData& d) {
        int n = 0;
        if (!count("the moving door count", n, 3)) return false;
        for (int i = 0; i < n; ++i) {
            DoorMoveRecord r;
            if (!position(r.xSpot, r.ySpot) || !field("state", r.state, 0, 1)) return false;
            d.doorMoves.push_back(r);
        }
        return true;
    }

    bool oneWays(LevelData& d) {
        int n = 0;
        if (!count("the one-way arrow count", n, 3)) return false;
        for (int i = 0; i < n; ++i) {
            OneWayRecord r;
            if (!position(r.xSpot, r.ySpot) || !field("direction", r.dir, 0, 3)) return false;
            d.oneWays.push_back(r);
        }
        return true;
    }

    // A hole's id serves its partner, not a switch, so holes are left out of the link check.
    bool holes(LevelData& d) {
        int n = 0;
        if (!count("the hole count", n, 4)) return false;
        for (int i = 0; i < n; ++i) {
            HoleRecord r;
            if (!position(r.xSpot, r.ySpot) || !field("an id", r.id) || !field("a partner id", r.partnerId)) return false;
            d.holes.push_back(r);
        }
        return true;
    }

    // Every device a switch drives stands in the file, and is driven by one place only.
    bool linksPresent(const LevelData& d) {
        // A multiset, because devices of different kinds may carry the same number. Its count is
        // how many times switches may list that number: if an exit and a laser head both have id
        // 7, 7 may be listed twice, and a third listing is refused.
        std::multiset<int> targets;
        for (const ExitRecord& e : d.exits) targets.insert(e.id);
        for (const RegularDoorRecord& r : d.regularDoors) targets.insert(r.id);
        for (const LaserHeadRecord& h : d.laserHeads) targets.insert(h.id);
        std::map<int, int> listed;
        for (const SwitchRecord& s : d.switches)
            for (int id : s.linkInfo) {
                if (!targets.count(id))
                    return fail(s.line, "the switch at column " + std::to_string(s.xSpot) + ", row " +
                                            std::to_string(s.ySpot) + " drives " + std::to_string(id) +
                                            ", which no door or laser head of the file is");
                if (++listed[id] > static_cast<int>(targets.count(id)))
                    return fail(s.line, "device " + std::to_string(id) + " is driven twice");
            }
        return true;
    }

    Numbers& n_;
    std::string* why_;
    int line_ = 1;
};

}  // namespace

// An exit switch is kept with no links, since it drives nothing through them; for other types no
// links means the switch does nothing.
bool droppedOnSave(const Switch& s) { return s.switchType != switchExit && s.links == 0; }

void dropUnlinkedSwitches(Board& b, BoardGlobals& g) {
    // Runs from the back because erasing an entry shifts those behind it, which have been visited
    // by then. Going forward would skip the switch after each one erased. The signed index lets
    // the loop end at -1, also for an empty list.
    for (int i = static_cast<int>(b.switches.size()) - 1; i >= 0; --i)
        if (droppedOnSave(b.switches[static_cast<std::size_t>(i)])) eraseDevice(b, g, {DeviceKind::Switch, i});
}

// Each value written here must match a field that SlotReader takes, in the same order. Lists start
// with their count, so an empty one is a single 0.
std::string writeLayoutSlot(const Board& b, const EditorState& s) {
    const LevelData d = levelDataOf(b);
    std::string out;
    line(out, d.gameSizeY);
    line(out, d.gameSizeX);
    line(out, d.length);
    line(out, d.myDirection);
    line(out, s.collectiblesPlaced);
    for (int i = 0; i < d.length; ++i) {
        // Column before row, as in the device records, while the board's size at the top has the
        // rows first.
        line(out, d.myX[static_cast<std::size_t>(i)]);
        line(out, d.myY[static_cast<std::size_t>(i)]);
    }
    // The whole game grid, then the whole background grid. A board of 3 x 2 cells gives 12 lines.
    for (const Grid* g : {&d.gameGrid, &d.bgGrid})
        for (int r = 0; r < d.gameSizeY; ++r)
            for (int c = 0; c < d.gameSizeX; ++c) line(out, g->at(r, c));
    line(out, static_cast<int>(d.switches.size()));
    for (const SwitchRecord& r : d.switches) {
        line(out, r.xSpot);
        line(out, r.ySpot);
        // Taken from the list itself, so the count agrees with the ids that follow.
        line(out, static_cast<int>(r.linkInfo.size()));
        for (int id : r.linkInfo) line(out, id);
        line(out, r.id);
        line(out, r.switchType);
        line(out, r.linkNumber);
    }
    line(out, static_cast<int>(d.exits.size()));
    for (const ExitRecord& r : d.exits)
        for (int v : {r.xSpot, r.ySpot, r.switchId, r.id}) line(out, v);
    line(out, static_cast<int>(d.regularDoors.size()));
    for (const RegularDoorRecord& r : d.regularDoors)
        for (int v : {r.xSpot, r.ySpot, r.switchId, r.id, r.state}) line(out, v);
    line(out, static_cast<int>(d.laserHeads.size()));
    for (const LaserHeadRecord& r : d.laserHeads) {
        // Worked out from the angle on each save; the reader takes the line but does not store it.
        const int turn = static_cast<int>(laserHeadOrientation(r.angle).angle);
        for (int v : {r.xSpot, r.ySpot, r.switchId, r.id, r.partnerId, turn, r.state, r.angle}) line(out, v);
    }
    line(out, static_cast<int>(d.doorMoves.size()));
    for (const DoorMoveRecord& r : d.doorMoves)
        for (int v : {r.xSpot, r.ySpot, r.state}) line(out, v);
    line(out, static_cast<int>(d.oneWays.size()));
    for (const OneWayRecord& r : d.oneWays)
        for (int v : {r.xSpot, r.ySpot, r.dir}) line(out, v);
    line(out, static_cast<int>(d.holes.size()));
    for (const HoleRecord& r : d.holes)
        for (int v : {r.xSpot, r.ySpot, r.id, r.partnerId}) line(out, v);
    return out;
}

std::optional<LayoutSlot> readLayoutSlot(std::string_view text, std::string* why) {
    // Tested before parsing, so an oversized file costs no work or memory for its numbers.
    if (text.size() > largestSlotText) {
        if (why) *why = "the file is larger than any board's";
        return std::nullopt;
    }
    Numbers numbers;
    if (!numbers.parse(text, why)) return std::nullopt;
    return SlotReader(numbers, why).run();
}

void applyLayoutSlot(Board& b, BoardGlobals& g, EditorState& s, const LayoutSlot& slot) {
    // A copy, because the slot is const and three settings are filled in below. The file has no
    // line for the grow mode, the collectibles or the moves goal, so the board's present values
    // are carried over the load.
    LevelData d = slot.level;
    d.growMode = b.growMode;
    d.collectibles = b.collectibles;
    d.movesGoal = b.movesGoal;
    loadIntoEditor(b, s, d);
    // Set after loadIntoEditor, which is handed the same state, so the file's egg count is the one
    // that stands.
    s.collectiblesPlaced = slot.collectiblesPlaced;
    // The table is prepared before the loaded switches mark their numbers in it; the other way
    // round, the preparation could undo the marks.
    prepareLinkTable(g);
    // Marks the link numbers in use: a switch with number 3 sets entry 3. The -1 of a switch
    // without a number is passed over, as are numbers from totalLinks up.
    for (const Switch& sw : b.switches)
        if (sw.linkNumber >= 0 && sw.linkNumber < g.totalLinks) g.linkArray[static_cast<std::size_t>(sw.linkNumber)] = 1;
    // the pair slots hold live holes, so unpairing one frees its slot
    for (std::size_t k = 0; k < g.portalArray.size(); ++k)
        for (const Hole& h : b.holes)
            if (h.pairColour == static_cast<int>(k)) {
                // The first hole of colour k in list order stands for the pair; the break keeps
                // its partner from replacing it.
                g.portalArray[k] = h.myID;
                break;
            }
}

}  // namespace editor
