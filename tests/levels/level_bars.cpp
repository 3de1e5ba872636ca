// The bars every shipped level is held to: the solver proves it, and the stored solutions
// replay on the rules. Prints one line per level and every broken bar, and exits 1 when any
// bar is broken; levels are checked in parallel. --show and --play print the board after
// every move, for designing.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "board/level_definition.h"
#include "board/level_loader.h"
#include "board/level_name.h"
#include "level_facts.h"
#include "own_set_bars.h"
#include "tools/common/text_file.h"
#include "tools/solver/solution_trace.h"
#include "tools/solver/solver.h"

namespace {

namespace fs = std::filesystem;

// The bars of our own levels.
constexpr int goalSlackPercent = 15;   // the goal at most this far above the fewest moves, rounded up
// The test against this is a plain less-than, so a level with exactly 300 positions passes.
constexpr std::size_t fewestPositions = 300;   // standing positions reachable from the start
using board::Board;
using solver::SolutionTrace;
using tools::readTextFile;

// Filled by main before the workers start and only read after that, which is why they can share
// one instance without a lock.
struct Options {
    fs::path levels, solutions;
    std::vector<fs::path> data;
    // Unset means levels of every group. When set, main also runs the checks that concern the
    // group's set as a whole.
    std::optional<int> group;
    bool show = false;   // print the board after every move of the solver's sequences
    // When not empty, checkLevel only draws this sequence: no solver run, no stored solutions, no
    // bars.
    std::string play;    // print the board after every move of this sequence instead
    // 0 means that no number was asked for, and main then goes by the hardware's thread count.
    unsigned jobs = 0;
    std::vector<std::string> names;
};

struct LevelFile {
    std::string name;   // group<G>level<L>
    int group = 0, level = 0;
    fs::path path;
};

// One per level, written by the single worker that claimed the level. An empty failure list is
// what counts as a pass.
struct Report {
    std::string summary;
    std::vector<std::string> failures;
    std::string shown;
};

// An unset member means the file had no well-formed line for that key, and the checks that need it
// are skipped.
struct StoredSolutions {
    std::optional<std::string> shortest, allEggs;
};

// Two lines: "shortest <letters>" and "alleggs <letters>".
StoredSolutions readSolutions(const std::string& text, std::vector<std::string>& failures) {
    StoredSolutions s;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Without this, a blank line with a CRLF ending would not count as empty and would be
        // reported as malformed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string key, moves, extra;
        // The third word is read only to detect surplus text: "shortest UR D" leaves "D" in extra
        // and is rejected, while a line with one word leaves moves empty and is rejected too.
        words >> key >> moves >> extra;
        if (!extra.empty() || moves.find_first_not_of("URDL") != std::string::npos || moves.empty()) {
            failures.push_back("solutions file: line \"" + line + "\" is not \"<key> <URDL letters>\"");
        } else if (key == "shortest") {
            // A repeated key overwrites the earlier value, so the last well-formed line counts.
            s.shortest = moves;
        } else if (key == "alleggs") {
            s.allEggs = moves;
        } else {
            failures.push_back("solutions file: unknown key \"" + key + "\"");
        }
    }
    // A malformed "shortest" line therefore gives two failures: one for the line itself and one
    // for the solution that is still unset.
    if (!s.shortest) failures.push_back("solutions file: no \"shortest\" line");
    if (!s.allEggs) failures.push_back("solutions file: no \"alleggs\" line");
    return s;
}

// False for an empty list, so a level without holes does not count as having used one.
bool anyOf(const std::vector<bool>& v) { return std::find(v.begin(), v.end(), true) != v.end(); }

// One visited cell of the wanted sort is enough; the trace need not reach them all. The predicate
// is asked about the board passed in, which for the callers here is the starting board and not the
// position at the time of the visit.
bool headVisitedCellOf(const Board& b, const SolutionTrace& t, bool (*wanted)(const Board&, int, int)) {
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int c = 0; c < b.gameSizeX; ++c)
            if (wanted(b, r, c) && t.visited(r, c)) return true;
    return false;
}

bool isArrowCell(const Board& b, int r, int c) {
    for (const auto& a : b.oneWays)
        if (a.objY == r && a.objX == c) return true;
    return false;
}
bool isMovingDoorCell(const Board& b, int r, int c) {
    for (const auto& d : b.doorMoves)
        if (d.objY == r && d.objX == c) return true;
    return false;
}
// Looks at the background grid, not at what the cell itself holds, to tell where a beam line runs.
bool isBeamLineCell(const Board& b, int r, int c) { return board::isBeamMemory(b.bgGrid.at(r, c)); }
// Only the four direct neighbours count, not the diagonals. The bounds are tested before the cell
// is read, so cells on the edge of the board can be asked about too.
bool isNextToBlade(const Board& b, int r, int c) {
    for (int d = 0; d < 4; ++d) {
        const int nr = r + board::rowStep(d), nc = c + board::colStep(d);
        if (nr >= 0 && nc >= 0 && nr < b.gameSizeY && nc < b.gameSizeX && b.cell(nr, nc) == board::cellBlade)
            return true;
    }
    return false;
}

// Every switch of this type pressed, and the head through every door that it drives.
bool switchesAndDoorsMet(const Board& b, const SolutionTrace& t, int type, std::string& why) {
    bool any = false;
    for (std::size_t i = 0; i < b.switches.size(); ++i) {
        const auto& s = b.switches[i];
        if (s.switchType != type) continue;
        any = true;
        if (!t.switchPressed[i]) {
            why = "switch at column " + std::to_string(s.objX) + ", row " + std::to_string(s.objY) + " never pressed";
            return false;
        }
        for (int k = 0; k < s.links; ++k) {
            const auto& ref = s.linkedUp[static_cast<std::size_t>(k)];
            // A switch can be linked to other kinds of device. The index may be used on
            // regularDoors only after both tests, because it counts within the list of its own
            // kind.
            if (ref.kind != board::DeviceKind::RegularDoor || !ref.valid()) continue;
            const auto& door = b.regularDoors[static_cast<std::size_t>(ref.index)];
            if (!t.visited(door.objY, door.objX)) {
                why = "door at column " + std::to_string(door.objX) + ", row " + std::to_string(door.objY) +
                      " never passed";
                return false;
            }
        }
    }
    // Having no switch of the type counts as unmet, so a row that announces a kind the level lacks
    // is reported instead of passing with nothing to check.
    if (!any) why = "the level has no such switch";
    return any;
}

// Empty when the trace meets the kind, else why not.
std::string unmetKind(const Board& b, const SolutionTrace& t, const std::string& kind) {
    std::string why;
    if (kind == "exit switch" || kind == "exit") return t.finished ? "" : "no finish";
    if (kind == "egg") return t.eggsTaken > 0 ? "" : "takes no egg";
    if (kind == "small food") return t.smallFoodEaten > 0 ? "" : "eats no small food";
    if (kind == "big food") return t.bigFoodEaten > 0 ? "" : "eats no big food";
    if (kind == "one-way arrow") return headVisitedCellOf(b, t, isArrowCell) ? "" : "enters no one-way arrow";
    if (kind == "reverser") return t.reverserHits > 0 ? "" : "hits no reverser";
    if (kind == "saw blade") return headVisitedCellOf(b, t, isNextToBlade) ? "" : "passes no cell next to a blade";
    if (kind == "one-shot switch")
        return switchesAndDoorsMet(b, t, board::switchOneShot, why) ? "" : "one-shot switch: " + why;
    if (kind == "held switch") return switchesAndDoorsMet(b, t, board::switchHeld, why) ? "" : "held switch: " + why;
    if (kind == "regular door") {
        // All regular doors must be passed, not just one. With no doors this loop finds nothing to
        // object to, so the empty list is handled separately after it.
        for (const auto& d : b.regularDoors)
            if (!t.visited(d.objY, d.objX))
                return "door at column " + std::to_string(d.objX) + ", row " + std::to_string(d.objY) +
                       " never passed";
        return b.regularDoors.empty() ? "the level has no regular door" : "";
    }
    if (kind == "block") return t.blockPushes > 0 ? "" : "pushes no block";
    if (kind == "laser pair switched")
        return headVisitedCellOf(b, t, isBeamLineCell) ? "" : "never crosses a switched-off laser line";
    if (kind == "break block") return t.breakBlockHits > 0 ? "" : "hits no break block";
    if (kind == "moving door") return headVisitedCellOf(b, t, isMovingDoorCell) ? "" : "never passes the moving door";
    if (kind == "hole pair") return anyOf(t.holeEnteredByHead) ? "" : "never goes through a hole pair";
    // Asks only that the level contains a laser pair; the trace plays no part in it.
    if (kind == "laser pair always on") return b.laserHeads.empty() ? "the level has no laser pair" : "";
    return "unknown kind \"" + kind + "\"";
}

// Nothing is dead weight: every switch pressed, every hole pair passed (by the head or a
// pushed block).
void checkNoDeadWeight(const Board& b, const SolutionTrace& t, const std::string& what,
                       std::vector<std::string>& failures) {
    // Every shortfall is collected, unlike in switchesAndDoorsMet, so one run lists all unused
    // parts of the level.
    for (std::size_t i = 0; i < b.switches.size(); ++i)
        if (!t.switchPressed[i])
            failures.push_back(what + " never presses the switch at column " + std::to_string(b.switches[i].objX) +
                               ", row " + std::to_string(b.switches[i].objY));
    for (std::size_t i = 0; i < b.holes.size(); ++i) {
        // Both holes of a pair are in the list. Only the one whose index stands for the pair goes
        // on, so an unused pair is reported once and not twice.
        if (solver::holePairOf(b, static_cast<int>(i)) != static_cast<int>(i)) continue;
        const int partner = b.holes[i].linkedUp;
        auto used = [&](int h) {
            // A negative partner index means there is no second hole to look up; it counts as
            // unused and must not reach the lists.
            return h >= 0 && (t.holeEnteredByHead[static_cast<std::size_t>(h)] ||
                              t.holeEnteredByBlock[static_cast<std::size_t>(h)]);
        };
        if (!used(static_cast<int>(i)) && !used(partner))
            failures.push_back(what + " never passes the hole pair at column " + std::to_string(b.holes[i].objX) +
                               ", row " + std::to_string(b.holes[i].objY));
    }
}

// Adds one failure for each kind that the trace does not meet; kinds that are met leave no mark.
void checkNewKinds(const Board& b, const SolutionTrace& t, const levelcheck::LevelFacts& facts,
                   const std::string& what, std::vector<std::string>& failures) {
    for (const std::string& kind : facts.newKinds) {
        const std::string why = unmetKind(b, t, kind);
        if (!why.empty()) failures.push_back(what + " skips the new kind \"" + kind + "\": " + why);
    }
}

char cellPicture(const Board& b, int r, int c) {
    const int n = b.cell(r, c);
    if (n == board::cellEmpty) {
        // Switches are looked up in their own list, and only for empty cells, so whatever stands
        // on a switch hides it in the picture.
        for (const auto& s : b.switches)
            if (s.objY == r && s.objX == c) return s.switchType == board::switchExit ? 'S' : 's';
        return '.';
    }
    if (n == board::cellHead) return '@';
    if (n >= 70 && n <= 101) return 'o';
    if (n >= 105 && n <= 119) return '#';
    // The digit is the offset from the first break-block value plus one: offset 0 shows as 1,
    // offset 2 as 3.
    if (n >= board::cellBreakBlock && n <= board::cellBreakBlock + 9) return static_cast<char>('1' + n - board::cellBreakBlock);
    if (n >= board::cellLaserHeadUp && n <= board::cellLaserHeadUp + 3) return 'L';
    if (board::isVerticalBeam(n)) return '|';
    if (board::isHorizontalBeam(n)) return '-';
    switch (n) {
    case board::cellFood: return 'f';
    case board::cellFoodBig: return 'F';
    case board::cellEgg: return 'e';
    case board::cellExitClosed: return 'E';
    case board::cellExitOpen: return 'O';
    case board::cellBlock: return 'B';
    case board::cellReverser: return 'R';
    case board::cellBlade: case board::cellBlade + 1: return 'X';
    case board::cellHole: return 'H';
    case board::cellDoorMoveClosed: return 'M';
    case board::cellDoorMoveOpen: return 'm';
    case board::cellRegularDoorClosed: return 'D';
    case board::cellRegularDoorOpen: return 'd';
    case board::cellOneWayUp: return '^';
    case board::cellOneWayUp + 1: return '>';
    case board::cellOneWayUp + 2: return 'v';
    case board::cellOneWayUp + 3: return '<';
    // A cell value without a picture of its own still takes one character, so the columns stay
    // aligned and the gap is visible.
    default: return '?';
    }
}

std::string picture(const Board& b) {
    std::string out;
    for (int r = 0; r < b.gameSizeY; ++r) {
        out += "    ";
        for (int c = 0; c < b.gameSizeX; ++c) out += cellPicture(b, r, c);
        out += '\n';
    }
    return out;
}

// The board before the first move and after each move.
std::string showSequence(Board b, const std::string& sequence) {
    std::string out = picture(b);
    for (char letter : sequence) {
        const int d = solver::letterDirection(letter);
        // The letters given to --play are not checked when the arguments are read, so the drawing
        // simply ends before the first unknown one.
        if (d < 0) break;
        const auto outcome = solver::playMove(b, d);
        out += std::string("  ") + letter + ":\n" + picture(b);
        // Tested after the picture is added, so the last board shown is the one that ended the
        // run.
        if (outcome != solver::MoveOutcome::Standing) break;
    }
    return out;
}

// Our own levels: a tight goal, no forced line, and the solver's figures as their row
// records them.
void checkOwnLevel(const solver::SolveResult& r, int goal, const levelcheck::LevelFacts& row, std::vector<std::string>& fail) {
    // Adding 99 before the integer division rounds up. For 20 moves, 20 * 115 + 99 = 2399 gives
    // 23; for 21 moves, 2415 + 99 = 2514 gives 25, because 24.15 is rounded up.
    const int most = (r.moves * (100 + goalSlackPercent) + 99) / 100;
    if (goal > most)
        fail.push_back("goal " + std::to_string(goal) + " more than " + std::to_string(goalSlackPercent) +
                       "% above the fewest moves " + std::to_string(r.moves) + " (at most " + std::to_string(most) + ")");
    if (r.statesExplored < fewestPositions)
        fail.push_back(std::to_string(r.statesExplored) + " standing positions reachable from the start; a level needs " +
                       std::to_string(fewestPositions));
    // An empty optional is unequal to any number, so a row without the figure fails as well and is
    // shown as "no". The same holds for the positions below.
    if (row.fewestMoves != r.moves)
        fail.push_back("the row records " + (row.fewestMoves ? std::to_string(*row.fewestMoves) : std::string("no")) +
                       " fewest moves, the solver finds " + std::to_string(r.moves));
    if (row.reachablePositions != static_cast<int>(r.statesExplored))
        fail.push_back("the row records " +
                       (row.reachablePositions ? std::to_string(*row.reachablePositions) : std::string("no")) +
                       " reachable positions, the solver finds " + std::to_string(r.statesExplored));
}

std::string sequenceNote(const std::string& s) { return " (" + std::to_string(s.size()) + " moves " + s + ")"; }

// Loads the level, replays the stored solutions, runs the solver and then compares the two.
// Failures pile up in the report, and the early returns are taken only where the later steps would
// have nothing to work on. Runs on several threads at once, so it must change nothing but its own
// report.
Report checkLevel(const LevelFile& file, const Options& opt, const levelcheck::LevelFactsFile& facts) {
    Report rep;
    auto& fail = rep.failures;
    const auto text = readTextFile(file.path);
    if (!text) {
        fail.push_back("cannot read " + file.path.string());
        return rep;
    }
    board::DefinitionError error;
    const auto def = board::LevelDefinition::parse(*text, file.path.string(), &error);
    Board start;
    board::LoadContext ctx;
    ctx.group = file.group;
    ctx.level = file.level;
    // The order of the tests matters: def may be dereferenced only when parsing succeeded. Both
    // steps report through the same error object.
    if (!def || !board::loadLevel(start, *def, ctx, &error)) {
        fail.push_back("does not load: " + error.message());
        return rep;
    }
    start.keepEvents = false;
    // Returns before any bar is tested, so a played level never adds a failure of its own once it
    // has loaded.
    if (!opt.play.empty()) {
        rep.summary = "playing " + opt.play;
        rep.shown = showSequence(start, opt.play);
        return rep;
    }
    const int goal = start.movesGoal;
    const levelcheck::LevelFacts* row = facts.find(file.group, file.level);
    int eggs = 0;
    // Counted on the starting grid, before any move can take an egg; the stored all-eggs run must
    // take this many.
    for (int code : start.gameGrid.cells())
        if (code == board::cellEgg) ++eggs;

    // The stored solutions replay to a finish.
    StoredSolutions stored;
    // A missing solutions file is a failure but not the end: the solver's checks still run and
    // give the figures needed to write one.
    if (const auto solText = readTextFile(opt.solutions / (file.name + ".txt"))) {
        stored = readSolutions(*solText, fail);
    } else {
        fail.push_back("no stored solutions " + (opt.solutions / (file.name + ".txt")).string());
    }
    std::optional<SolutionTrace> storedShortest, storedAll;
    if (stored.shortest) {
        storedShortest = solver::traceSolution(start, *stored.shortest);
        if (!storedShortest->finished) {
            // Length is judged only for a run that finishes. A run of exactly the goal's length
            // still earns three stars.
            fail.push_back("stored shortest" + sequenceNote(*stored.shortest) + " does not finish: stops after move " +
                           std::to_string(storedShortest->movesPlayed));
        } else if (static_cast<int>(stored.shortest->size()) > goal) {
            fail.push_back("stored shortest" + sequenceNote(*stored.shortest) + " earns no three stars (goal " +
                           std::to_string(goal) + ")");
        }
    }
    if (stored.allEggs) {
        storedAll = solver::traceSolution(start, *stored.allEggs);
        if (!storedAll->finished) {
            fail.push_back("stored all-eggs" + sequenceNote(*stored.allEggs) + " does not finish: stops after move " +
                           std::to_string(storedAll->movesPlayed));
        } else if (storedAll->eggsTaken != eggs) {
            fail.push_back("stored all-eggs" + sequenceNote(*stored.allEggs) + " takes " +
                           std::to_string(storedAll->eggsTaken) + " of " + std::to_string(eggs) + " eggs");
        }
    }
    // The optionals and the row pointer are tested first because they are dereferenced in the
    // call. A level without a row has no list of new kinds to hold it to.
    if (row && storedShortest && storedShortest->finished && file.group == 0)
        checkNewKinds(start, *storedShortest, *row, "stored shortest", fail);
    // Unused parts are looked for in the all-eggs run only, since the shortest finish may well
    // leave a switch or a hole pair aside.
    if (storedAll && storedAll->finished) checkNoDeadWeight(start, *storedAll, "stored all-eggs", fail);

    // The solver's proof; for our own levels it also counts every reachable position.
    const bool own = row && row->rules == levelcheck::RuleSet::own;
    solver::SolveOptions so;
    // The levels themselves are already spread over threads by main; more threads inside each
    // search would compete for the same cores.
    so.threads = 1;
    so.exploreAll = own;
    const auto t0 = std::chrono::steady_clock::now();
    const solver::SolveResult r = solver::solve(start, so);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    char line[200];
    std::snprintf(line, sizeof line, "fewest %d / goal %d, all eggs %d, %zu states, %.2f s", r.moves, goal,
                  r.allEggsMoves, r.statesExplored, seconds);
    rep.summary = line;
    // Has to come before the test for solvable: a search that was cut short and found no finish
    // does not show that there is none.
    if (!r.complete) {
        fail.push_back("the search stopped at the state limit: nothing is proven");
        return rep;
    }
    if (!r.solvable) {
        fail.push_back("cannot be finished");
        return rep;
    }
    // No return here, because the shortest finish still exists and its checks remain meaningful.
    if (!r.allEggsPossible) fail.push_back("no finishing run takes every egg");
    if (r.moves > goal)
        fail.push_back("fewest moves " + std::to_string(r.moves) + " above the goal " + std::to_string(goal));
    if (own) {
        checkOwnLevel(r, goal, *row, fail);
    } else if (file.group != 0 && 2 * r.moves < goal) {
        // The other levels outside group 0 have only this lower limit. With a goal of 21, 10 moves
        // fail because 20 is less than 21, and 11 moves pass.
        fail.push_back("fewest moves " + std::to_string(r.moves) + " below half the goal " + std::to_string(goal));
    }
    if (opt.show) {
        rep.shown = "  shortest " + r.sequence + "\n" + showSequence(start, r.sequence);
        // When both finishes are the same letters, the second set of boards would only repeat the
        // first.
        if (r.allEggsPossible && r.allEggsSequence != r.sequence)
            rep.shown += "  all eggs " + r.allEggsSequence + "\n" + showSequence(start, r.allEggsSequence);
    }
    // Replays the solver's own answer through the trace, which cross-checks the search and also
    // supplies the counts for the summary.
    const SolutionTrace shortest = solver::traceSolution(start, r.sequence);
    std::snprintf(line, sizeof line, "; shortest: food %d+%d, pushes %d, reverser hits %d, break-block hits %d",
                  shortest.smallFoodEaten, shortest.bigFoodEaten, shortest.blockPushes, shortest.reverserHits,
                  shortest.breakBlockHits);
    rep.summary += line;
    if (!shortest.finished) fail.push_back("the solver's shortest" + sequenceNote(r.sequence) + " does not replay");
    // The stored run and this one can be different sequences of the same length, so meeting the
    // kinds in one says nothing about the other.
    if (row && file.group == 0) checkNewKinds(start, shortest, *row, "shortest finish" + sequenceNote(r.sequence), fail);
    if (r.allEggsPossible) {
        const SolutionTrace all = solver::traceSolution(start, r.allEggsSequence);
        checkNoDeadWeight(start, all, "all-eggs finish" + sequenceNote(r.allEggsSequence), fail);
    }
    // Lengths are compared, not letters: a different run with the fewest moves is just as good.
    if (stored.shortest && static_cast<int>(stored.shortest->size()) != r.moves)
        fail.push_back("stored shortest has " + std::to_string(stored.shortest->size()) + " moves, the fewest are " +
                       std::to_string(r.moves));
    if (stored.allEggs && r.allEggsPossible && static_cast<int>(stored.allEggs->size()) != r.allEggsMoves)
        fail.push_back("stored all-eggs has " + std::to_string(stored.allEggs->size()) +
                       " moves, the fewest with every egg are " + std::to_string(r.allEggsMoves));
    return rep;
}

// Accepts only text that is a decimal number to its very end, from 0 to 1000000. "12x", "-3" and
// the empty string give nullopt. A number too large for long comes back from strtol as its maximum
// and fails the upper limit.
std::optional<int> number(const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text || v < 0 || v > 1'000'000) return std::nullopt;
    return static_cast<int>(v);
}

void usage() {
    std::fprintf(stderr,
                 "usage: quillop_level_bars --levels DIR --solutions DIR --data FILE [--data FILE...] [--group G]\n"
                 "                          [--show] [--play URDL] [--jobs N] [NAME...]\n");
}

}  // namespace

// Status 2 means that the arguments or the input kept the check from running, as opposed to 1 for
// broken bars.
int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that ends the command line without its value matches none of the branches that
        // need one and ends in the usage text, as does a value that number() rejects.
        const bool hasValue = i + 1 < argc;
        if (a == "--levels" && hasValue) opt.levels = argv[++i];
        else if (a == "--solutions" && hasValue) opt.solutions = argv[++i];
        else if (a == "--data" && hasValue) opt.data.emplace_back(argv[++i]);
        else if (a == "--group" && hasValue && number(argv[i + 1])) opt.group = number(argv[++i]);
        else if (a == "--jobs" && hasValue && number(argv[i + 1]).value_or(0) > 0)
            opt.jobs = static_cast<unsigned>(*number(argv[++i]));
        else if (a == "--show") opt.show = true;
        else if (a == "--play" && hasValue) opt.play = argv[++i];
        else if (!a.empty() && a[0] != '-') opt.names.push_back(a);
        else {
            usage();
            return 2;
        }
    }
    if (opt.levels.empty() || opt.solutions.empty() || opt.data.empty()) {
        usage();
        return 2;
    }

    std::vector<levelcheck::Finding> problems;
    const levelcheck::LevelFactsFile facts = levelcheck::readLevelFacts(opt.data, problems);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.text().c_str());
    // The rows decide which bars apply to a level, so nothing is checked on data that did not read
    // without problems.
    if (!problems.empty()) return 2;

    std::vector<LevelFile> files;
    std::error_code ec;
    // If the folder cannot be opened, this form of the iterator sets ec and equals the end
    // iterator; the loop is skipped and the error is reported after it.
    for (const auto& entry : fs::directory_iterator(opt.levels, ec)) {
        if (entry.path().extension() != ".txt") continue;
        LevelFile f;
        f.name = entry.path().stem().string();
        f.path = entry.path();
        // Text files that are not named like a level are passed over without a message.
        const auto name = board::parseRoutineName(f.name);
        if (!name) continue;
        f.group = name->group;
        f.level = name->level;
        // The group filter comes before the names, so a name from another group is later reported
        // as having no definition.
        if (opt.group && f.group != *opt.group) continue;
        if (!opt.names.empty() && std::find(opt.names.begin(), opt.names.end(), f.name) == opt.names.end()) continue;
        files.push_back(f);
    }
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", opt.levels.string().c_str(), ec.message().c_str());
        return 2;
    }
    // Directory order is unspecified. Sorting by the numbers puts level 10 after level 9, which
    // sorting by name would not.
    std::sort(files.begin(), files.end(), [](const LevelFile& x, const LevelFile& y) {
        return std::tie(x.group, x.level) < std::tie(y.group, y.level);
    });
    for (const auto& n : opt.names)
        if (std::none_of(files.begin(), files.end(), [&](const LevelFile& f) { return f.name == n; })) {
            std::fprintf(stderr, "%s: no such definition in %s\n", n.c_str(), opt.levels.string().c_str());
            return 2;
        }

    // Sized before the threads start and never resized, so each worker can write its own element
    // without a lock.
    std::vector<Report> reports(files.size());
    std::atomic<std::size_t> nextLevel{0};
    // At most one thread per level and at least one in all: 8 hardware threads and 3 levels give
    // 3. The outer maximum also covers hardware_concurrency returning 0, as it may when the number
    // is unknown.
    const unsigned jobs = std::max(1u, std::min<unsigned>(opt.jobs ? opt.jobs : std::thread::hardware_concurrency(),
                                                          static_cast<unsigned>(std::max<std::size_t>(1, files.size()))));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < jobs; ++w)
        pool.emplace_back([&] {
            // The atomic increment hands each index to exactly one worker, so a slow level holds
            // up only the worker that has it.
            for (std::size_t i; (i = nextLevel++) < files.size();) reports[i] = checkLevel(files[i], opt, facts);
        });
    // The reports may be read only after every worker has been joined.
    for (auto& t : pool) t.join();

    int broken = 0;
    // Printing waits until here so that the lines come out in level order and do not mix between
    // threads.
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::printf("%s: %s\n", files[i].name.c_str(), reports[i].summary.c_str());
        std::fputs(reports[i].shown.c_str(), stdout);
        for (const auto& f : reports[i].failures) std::printf("  FAIL %s: %s\n", files[i].name.c_str(), f.c_str());
        if (!reports[i].failures.empty()) ++broken;
    }
    // These findings belong to the whole group and not to one level; each of them adds one to the
    // broken count.
    if (opt.group)
        for (const auto& f : levelcheck::checkOwnSets(facts, *opt.group)) {
            std::printf("  FAIL %s\n", f.c_str());
            ++broken;
        }
    std::printf("%zu levels, %d with broken bars\n", files.size(), broken);
    return broken ? 1 : 0;
}
