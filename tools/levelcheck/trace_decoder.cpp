/*
 * Turns a recorded list of phases back into level content by consuming it in a fixed order. The
 * numbering is checked first, then the header gives the board size, which the board phase needs to
 * place the snake and grid cells. After that come groups made of a count phase and its record
 * phases, with one shared cursor moving through them. A fault in the numbering, header or board
 * gives no content. A later fault that stops the walk still gives what was read so far, with the
 * fault in the findings.
 */
#include "trace_decoder.h"

#include <string>

#include "content_codes.h"

namespace levelcheck {
namespace {

// The board size finding in header() spells these limits out as text, so a change here needs the
// same change there.
constexpr long long kMaxRows = 18;
constexpr long long kMaxColumns = 34;

// Writes a statement the way findings quote it: growMode=0 without an index, myX[0]=2 with one,
// gameGrid[6,11]=210 with two.
std::string statement(const Assignment& a) {
    std::string s = a.field;
    if (!a.index.empty()) {
        s += "[";
        for (std::size_t i = 0; i < a.index.size(); ++i) s += (i ? "," : "") + std::to_string(a.index[i]);
        s += "]";
    }
    return s + "=" + std::to_string(a.value);
}

bool isPlain(const Assignment& a, const char* field) { return a.field == field && a.index.empty(); }

// Good for one run only, since the cursor and the content build up as phases are read. It holds
// references to the trace and the findings, so both must outlive it.
class Walk {
public:
    Walk(const LevelTrace& trace, Findings& findings) : trace_(trace), f_(findings) {}

    std::optional<LevelContent> run() {
        if (!numbering()) return std::nullopt;
        if (!header()) return std::nullopt;
        if (!board()) return std::nullopt;
        // Phases 0 and 1 were read by index, so the cursor starts at the first count phase.
        next_ = 2;
        if (!kind("switch", c_.counts.switches, [&](const PhaseTrace& p) { return switchRecord(p); })) return c_;
        // The loader reads exactly one exit record whatever the count says.
        if (!count("exit", c_.counts.exits)) return c_;
        if (!record("exit", [&](const PhaseTrace& p) { return exitRecord(p); })) return c_;
        if (!kind("regular door", c_.counts.regularDoors, [&](const PhaseTrace& p) { return doorRecord(p); })) return c_;
        if (!kind("laser head", c_.counts.laserHeads, [&](const PhaseTrace& p) { return laserRecord(p); })) return c_;
        if (!kind("moving door", c_.counts.movingDoors, [&](const PhaseTrace& p) { return movingRecord(p); })) return c_;
        if (!kind("one-way arrow", c_.counts.oneWays, [&](const PhaseTrace& p) { return oneWayRecord(p); })) return c_;
        // Holes are the one kind whose count may be missing without a finding: a trace that ends
        // here leaves counts.holes empty, which differs from an answered 0. The count goes through
        // a local because kind() needs a plain number to write to, and it is stored only once all
        // hole records have been read.
        if (next_ < phaseCount()) {
            long long holes = 0;
            if (!kind("hole", holes, [&](const PhaseTrace& p) { return holeRecord(p); })) return c_;
            c_.counts.holes = holes;
        }
        // The cursor is now one past the last phase consumed. If the walk ended with phase 19,
        // next_ is 20, and a phase 20 in the trace is reported as left over.
        if (next_ < phaseCount())
            f_.add("phase " + std::to_string(next_), "no phase beyond the loader's walk (last " +
                   std::to_string(next_ - 1) + ")", "answered");
        c_.lastPhase = phaseCount() - 1;
        return c_;
    }

private:
    int phaseCount() const { return static_cast<int>(trace_.phases.size()); }

    // Must run before anything else. Once it passes, a phase's position in the vector equals its
    // number, which the lookups by index rely on, and phases 0 and 1 are known to exist.
    bool numbering() {
        for (int i = 0; i < phaseCount(); ++i) {
            if (trace_.phases[static_cast<std::size_t>(i)].phase != i) {
                f_.add("answered phases", "numbered from 0 without gaps (phase " + std::to_string(i) + ")",
                       "phase " + std::to_string(trace_.phases[static_cast<std::size_t>(i)].phase));
                return false;
            }
        }
        if (phaseCount() < 2) {
            f_.add("answered phases", "at least the header and board phases 0 and 1", std::to_string(phaseCount()));
            return false;
        }
        return true;
    }

    // Demands exactly these unindexed fields in this order, and no returned value. On a mismatch
    // it reports the whole expected and found lists, so a swapped pair shows up in context. A
    // returned 0 is still a returned value and fails.
    bool expectFields(const PhaseTrace& p, const std::string& what, const std::vector<std::string>& names) {
        bool ok = p.assignments.size() == names.size();
        // Testing ok first keeps the index within the assignments when the sizes differ.
        for (std::size_t i = 0; ok && i < names.size(); ++i) ok = isPlain(p.assignments[i], names[i].c_str());
        if (!ok) {
            std::string want, got;
            for (const auto& n : names) want += n + ";";
            for (const auto& a : p.assignments) got += statement(a) + ";";
            f_.add("phase " + std::to_string(p.phase) + " (" + what + ") statements", want.empty() ? "none" : want,
                   got.empty() ? "none" : got);
        }
        if (p.returned) {
            f_.add("phase " + std::to_string(p.phase) + " (" + what + ") result", "none", std::to_string(*p.returned));
            ok = false;
        }
        return ok;
    }

    // Does no bounds check, so callers first confirm the number of statements, through
    // expectFields() or the check in switchRecord().
    long long v(const PhaseTrace& p, std::size_t i) const { return p.assignments[i].value; }

    bool header() {
        const PhaseTrace& p = trace_.phases[0];
        if (!expectFields(p, "header", {"growMode", "gameSizeY", "gameSizeX", "collectibles", "movesGoal"})) return false;
        c_.growMode = v(p, 0);
        c_.sizeY = v(p, 1);
        c_.sizeX = v(p, 2);
        c_.collectibles = v(p, 3);
        c_.movesGoal = v(p, 4);
        if (c_.sizeY < 3 || c_.sizeY > kMaxRows || c_.sizeX < 3 || c_.sizeX > kMaxColumns) {
            f_.add("board size", "3 to 34 columns by 3 to 18 rows",
                   std::to_string(c_.sizeX) + " x " + std::to_string(c_.sizeY));
            return false;
        }
        // Both grids get their size here because board() writes into them.
        c_.game = Grid(static_cast<int>(c_.sizeY), static_cast<int>(c_.sizeX));
        c_.bg = Grid(static_cast<int>(c_.sizeY), static_cast<int>(c_.sizeX));
        return true;
    }

    // Reads one flat statement list with a single index i: length, myDirection, an myX and myY
    // pair per snake segment, then the gameGrid cells, then the bgGrid cells. A wrong statement in
    // the snake part ends the reading, while an off-board, misordered or zero cell is reported and
    // the rest is still read.
    bool board() {
        const PhaseTrace& p = trace_.phases[1];
        const std::string where = "phase 1 (snake and grids)";
        if (p.returned) f_.add(where + " result", "none", std::to_string(*p.returned));
        const auto& a = p.assignments;
        std::size_t i = 0;
        // Reports the statement at i, counted from 1, or "the end" when the list ran out. It
        // returns false so that callers can return its result directly.
        auto fault = [&](const std::string& expected) {
            f_.add(where + " statement " + std::to_string(i + 1), expected, i < a.size() ? statement(a[i]) : "the end");
            return false;
        };
        if (i >= a.size() || !isPlain(a[i], "length")) return fault("length=...");
        c_.length = a[i++].value;
        // Checked before the loop below, which expects two statements for each segment.
        if (c_.length < 1 || c_.length > c_.sizeX * c_.sizeY) {
            f_.add("snake length", "1 to the cell count", std::to_string(c_.length));
            return false;
        }
        if (i >= a.size() || !isPlain(a[i], "myDirection")) return fault("myDirection=...");
        c_.direction = a[i++].value;
        for (long long k = 0; k < c_.length; ++k) {
            Cell cell;
            if (i >= a.size() || a[i].field != "myX" || a[i].index != std::vector<long long>{k})
                return fault("myX[" + std::to_string(k) + "]=...");
            cell.column = static_cast<int>(a[i++].value);
            if (i >= a.size() || a[i].field != "myY" || a[i].index != std::vector<long long>{k})
                return fault("myY[" + std::to_string(k) + "]=...");
            cell.row = static_cast<int>(a[i++].value);
            c_.snake.push_back(cell);
        }
        // Either run may be empty. A gameGrid cell that follows a bgGrid cell is not picked up
        // again and ends in the fault after this loop.
        for (const char* gridName : {"gameGrid", "bgGrid"}) {
            Grid& grid = std::string(gridName) == "gameGrid" ? c_.game : c_.bg;
            long long previous = -1;
            while (i < a.size() && a[i].field == gridName) {
                const auto& s = a[i];
                if (s.index.size() != 2) return fault(std::string(gridName) + "[row,column]=...");
                const long long r = s.index[0], col = s.index[1];
                if (r < 0 || col < 0 || r >= c_.sizeY || col >= c_.sizeX) {
                    f_.add(std::string(gridName) + " cell (row " + std::to_string(r) + ", column " + std::to_string(col) + ")",
                           "on the board", "off it");
                    ++i;
                    continue;
                }
                // Numbers the cells row by row: with 12 columns, row 6, column 11 is 6 * 12 + 11 =
                // 83. An equal position means the cell was assigned twice, and the later value
                // then stays in the grid.
                const long long pos = r * c_.sizeX + col;
                if (pos <= previous)
                    f_.add(where + " " + gridName + " order", "row by row, left to right, each cell once",
                           statement(s) + " after an earlier or equal cell");
                // Moves on even after a misplaced cell, so one slip gives one finding: for
                // positions 5, 7, 6, 8 only the 6 is reported.
                previous = pos;
                if (s.value == 0) f_.add(where + " " + statement(s), "no assignment of 0", "0");
                grid.set(static_cast<int>(r), static_cast<int>(col), static_cast<int>(s.value));
                ++i;
            }
        }
        if (i < a.size()) return fault("gameGrid or bgGrid cells, then break");
        return true;
    }

    // Reads a count phase, which must return a value and assign nothing. A missing phase is
    // reported but counts as 0, so the walk goes on. If the trace ends after phase 7, the exit
    // record, the four counts that follow are reported as phases 8 to 11.
    bool count(const std::string& what, long long& into) {
        const int ph = next_++;
        if (ph >= phaseCount()) {
            f_.add("phase " + std::to_string(ph) + " (" + what + " count)", "answered", "not answered");
            into = 0;
            return true;   // the loader reads 0; later phases are missing too
        }
        const PhaseTrace& p = trace_.phases[static_cast<std::size_t>(ph)];
        if (!p.returned || !p.assignments.empty()) {
            f_.add("phase " + std::to_string(ph) + " (" + what + " count)", "a count phase",
                   p.returned ? "assignments" : "a phase without a count");
            return false;
        }
        into = *p.returned;
        if (into < 0 || into > phaseCount()) {
            f_.add(what + " count", "0 to the phases left", std::to_string(into));
            return false;
        }
        return true;
    }

    template <class F>
    bool record(const std::string& what, F read) {
        // Unlike a missing count, a missing record stops the walk, since an earlier count promised
        // it.
        const int ph = next_++;
        if (ph >= phaseCount()) {
            f_.add("phase " + std::to_string(ph) + " (" + what + " record)", "answered", "not answered");
            return false;
        }
        return read(trace_.phases[static_cast<std::size_t>(ph)]);
    }

    // Reads a count and then that many records, stopping at the first that fails. The count stays
    // in `into` even then.
    template <class F>
    bool kind(const std::string& what, long long& into, F read) {
        if (!count(what, into)) return false;
        for (long long k = 0; k < into; ++k)
            if (!record(what, read)) return false;
        return true;
    }

    Cell at(const PhaseTrace& p) const { return {static_cast<int>(v(p, 0)), static_cast<int>(v(p, 1))}; }

    bool switchRecord(const PhaseTrace& p) {
        // The links count (info3) decides how many linkInfo statements follow.
        long long links = 0;
        // If info3 is not in its place, links stays 0 and the comparison below reports the
        // mismatch against the six fixed fields.
        if (p.assignments.size() >= 5 && isPlain(p.assignments[4], "info3")) links = p.assignments[4].value;
        // Has to come before the casts to std::size_t, where a negative count would turn into a
        // huge one.
        if (links < 0 || links > 5) {
            f_.add("phase " + std::to_string(p.phase) + " switch links", "0 to 5", std::to_string(links));
            return false;
        }
        const std::vector<std::string> names{"xSpot", "ySpot", "info1", "info2", "info3", "info4"};
        // With info3 = 2 the phase needs 6 + 2 = 8 statements, the last two being linkInfo[0] and
        // linkInfo[1].
        bool ok = p.assignments.size() == names.size() + static_cast<std::size_t>(links) && !p.returned;
        for (std::size_t i = 0; ok && i < names.size(); ++i) ok = isPlain(p.assignments[i], names[i].c_str());
        for (long long k = 0; ok && k < links; ++k) {
            const auto& s = p.assignments[names.size() + static_cast<std::size_t>(k)];
            ok = s.field == "linkInfo" && s.index == std::vector<long long>{k};
        }
        if (!ok) {
            std::string want = "xSpot;ySpot;info1;info2;info3;info4;";
            for (long long k = 0; k < links; ++k) want += "linkInfo[" + std::to_string(k) + "];";
            std::string got;
            for (const auto& a : p.assignments) got += statement(a) + ";";
            if (p.returned) got += " and a count " + std::to_string(*p.returned);
            f_.add("phase " + std::to_string(p.phase) + " (switch record) statements", want, got.empty() ? "none" : got);
            return false;
        }
        SwitchRecord r{p.phase, at(p), v(p, 2), v(p, 3), links, v(p, 5), {}};
        // The links start at index 6, right after info4.
        for (long long k = 0; k < links; ++k) r.driven.push_back(v(p, 6 + static_cast<std::size_t>(k)));
        c_.switches.push_back(r);
        return true;
    }

    bool exitRecord(const PhaseTrace& p) {
        if (!expectFields(p, "exit record", {"xSpot", "ySpot", "info1", "info2"})) return false;
        c_.exits.push_back({p.phase, at(p), v(p, 2), v(p, 3)});
        return true;
    }
    bool doorRecord(const PhaseTrace& p) {
        if (!expectFields(p, "regular door record", {"xSpot", "ySpot", "info1", "info2", "info3"})) return false;
        c_.doors.push_back({p.phase, at(p), v(p, 2), v(p, 3), v(p, 4)});
        return true;
    }
    bool laserRecord(const PhaseTrace& p) {
        if (!expectFields(p, "laser head record", {"xSpot", "ySpot", "info1", "info2", "info3", "info4", "info5"}))
            return false;
        c_.lasers.push_back({p.phase, at(p), v(p, 2), v(p, 3), v(p, 4), v(p, 5), v(p, 6)});
        return true;
    }
    bool movingRecord(const PhaseTrace& p) {
        if (!expectFields(p, "moving door record", {"xSpot", "ySpot", "info1"})) return false;
        c_.movingDoors.push_back({p.phase, at(p), v(p, 2)});
        return true;
    }
    bool oneWayRecord(const PhaseTrace& p) {
        if (!expectFields(p, "one-way record", {"xSpot", "ySpot", "info1"})) return false;
        c_.oneWays.push_back({p.phase, at(p), v(p, 2)});
        return true;
    }
    bool holeRecord(const PhaseTrace& p) {
        if (!expectFields(p, "hole record", {"xSpot", "ySpot", "info1", "info2"})) return false;
        c_.holes.push_back({p.phase, at(p), v(p, 2), v(p, 3)});
        return true;
    }

    const LevelTrace& trace_;
    Findings& f_;
    LevelContent c_;
    // Advanced by count() and record() even when the phase is missing, so it can run past the end
    // of the trace.
    int next_ = 0;
};

}  // namespace

std::optional<LevelContent> decodeTrace(const LevelTrace& trace, Findings& findings) {
    Walk walk(trace, findings);
    auto content = walk.run();
    if (content) {
        // The walk itself never touches the group and level, so they are copied over here.
        content->group = trace.group;
        content->level = trace.level;
    }
    return content;
}

}  // namespace levelcheck
