/*
 * Replays a swipe sequence on a copy of the board and fills in a SolutionTrace. traceSolution
 * drives the frames and a Recorder watches them: before() notes the head, the cell ahead and the
 * one beyond it, then frame() compares that snapshot with the board after the step to tell what
 * was eaten, hit, pushed or entered. The two must bracket the same stepFrame call, with the
 * direction that step will use. after() records the head's cell and the pressed switches, and also
 * serves alone for the start position and the idle frame.
 */
#include "tools/solver/solution_trace.h"

#include "board/board_frame.h"

namespace solver {

using board::Board;

namespace {

// Returns -1 when no hole lies at the cell, which mark() ignores. objY is the row and objX the
// column.
int holeIndexAt(const Board& b, int r, int c) {
    for (std::size_t i = 0; i < b.holes.size(); ++i)
        if (b.holes[i].objY == r && b.holes[i].objX == c) return static_cast<int>(i);
    return -1;
}

bool onBoard(const Board& b, int r, int c) { return r >= 0 && c >= 0 && r < b.gameSizeY && c < b.gameSizeX; }

class Recorder {
public:
    Recorder(const Board& start, SolutionTrace& t) : t_(t) {
        t_.columns = start.gameSizeX;
        t_.headVisited.assign(static_cast<std::size_t>(start.gameSizeX * start.gameSizeY), false);
        t_.switchPressed.assign(start.switches.size(), false);
        t_.holeEnteredByHead.assign(start.holes.size(), false);
        t_.holeEnteredByBlock.assign(start.holes.size(), false);
        after(start);
    }

    // Called right before a frame in which the snake moves in direction d.
    void before(const Board& b, int d) {
        d_ = d;
        headR_ = b.headRow();
        headC_ = b.headCol();
        aheadR_ = headR_ + board::rowStep(d);
        aheadC_ = headC_ + board::colStep(d);
        // Cells off the board count as wall, so cell() is never asked for a position outside the
        // grid.
        ahead_ = onBoard(b, aheadR_, aheadC_) ? b.cell(aheadR_, aheadC_) : board::cellWall;
        const int br = aheadR_ + board::rowStep(d), bc = aheadC_ + board::colStep(d);
        beyond_ = onBoard(b, br, bc) ? b.cell(br, bc) : board::cellWall;
        beyondR_ = br;
        beyondC_ = bc;
        // Taken before the step: if the exit or a death was already under way, frame() counts no
        // events and only calls after().
        draining_ = b.Exit != 0 || b.dead != 0;
    }

    void frame(const Board& b) {
        if (!draining_ && b.length > 0) {
            const bool moved = b.headRow() != headR_ || b.headCol() != headC_;
            const bool intoAhead = b.headRow() == aheadR_ && b.headCol() == aheadC_;
            if (ahead_ == board::cellFood && intoAhead) ++t_.smallFoodEaten;
            if (ahead_ == board::cellFoodBig && intoAhead) ++t_.bigFoodEaten;
            // Reversers and break blocks count whenever they were the cell ahead, whether or not
            // the head moved; food and blocks need the head to have entered their cell.
            if (ahead_ == board::cellReverser) ++t_.reverserHits;
            if (ahead_ >= board::cellBreakBlock && ahead_ <= board::cellBreakBlock + 9) ++t_.breakBlockHits;
            if (ahead_ == board::cellBlock && intoAhead) {
                ++t_.blockPushes;
                if (beyond_ == board::cellHole) mark(t_.holeEnteredByBlock, holeIndexAt(b, beyondR_, beyondC_));
            }
            // Asks only that the head moved, not that it stands on the hole's cell, so an entry
            // counts even if the head ends the frame elsewhere.
            if (ahead_ == board::cellHole && moved) mark(t_.holeEnteredByHead, holeIndexAt(b, aheadR_, aheadC_));
        }
        after(b);
    }

    void after(const Board& b) {
        if (b.length > 0 && onBoard(b, b.headRow(), b.headCol()))
            t_.headVisited[static_cast<std::size_t>(b.headRow() * t_.columns + b.headCol())] = true;
        // Entries are only ever set, so a switch that is released later still counts as pressed.
        for (std::size_t i = 0; i < b.switches.size(); ++i)
            if (b.switches[i].state == 1) t_.switchPressed[i] = true;
    }

private:
    static void mark(std::vector<bool>& v, int i) {
        if (i >= 0) v[static_cast<std::size_t>(i)] = true;
    }

    SolutionTrace& t_;
    int d_ = 0, headR_ = 0, headC_ = 0, aheadR_ = 0, aheadC_ = 0, beyondR_ = 0, beyondC_ = 0;
    int ahead_ = 0, beyond_ = 0;
    bool draining_ = false;
};

}  // namespace

SolutionTrace traceSolution(const Board& startIn, std::string_view sequence, int maxSlideFrames) {
    Board b = startIn;
    b.keepEvents = false;
    b.events.clear();
    SolutionTrace t;
    Recorder rec(b, t);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const int d = letterDirection(sequence[i]);
        if (d < 0 || !board::standing(b)) {
            t.outcome = MoveOutcome::Refused;
            break;
        }
        const int movesBefore = b.moves;
        rec.before(b, d);
        board::stepFrame(b, d);
        // b.moves is the sign of acceptance: a swipe that leaves it unchanged was refused and is
        // not counted in movesPlayed.
        if (b.moves == movesBefore) {
            t.outcome = MoveOutcome::Refused;
            break;
        }
        ++t.movesPlayed;
        rec.frame(b);
        // Provisional: it stands only if the loop below runs out of frames without reaching one of
        // its breaks. The count starts at 1 because the swipe frame has already been played.
        t.outcome = MoveOutcome::Endless;
        for (int frame = 1; frame < maxSlideFrames; ++frame) {
            // Checked before the length, so a finished board with no snake left on it is a finish,
            // not a death.
            if (b.finished) {
                t.outcome = MoveOutcome::Finished;
                break;
            }
            if (b.length <= 0) {
                t.outcome = MoveOutcome::Died;
                break;
            }
            if (b.mySpeed == 0) {
                // One idle frame closes the move, just as the solver plays it, so that the next
                // swipe starts from the same position in both.
                board::stepFrame(b);
                rec.after(b);
                t.outcome = MoveOutcome::Standing;
                break;
            }
            rec.before(b, b.myDirection);
            board::stepFrame(b);
            rec.frame(b);
        }
        if (t.outcome != MoveOutcome::Standing) break;
    }
    t.eggsTaken = b.collectiblesGot;
    // Leftover letters spoil it: "UR" on a board that finishes after U has outcome Finished but
    // only 1 of 2 moves played, so finished stays false.
    t.finished = t.outcome == MoveOutcome::Finished && t.movesPlayed == static_cast<int>(sequence.size());
    return t;
}

// Both holes of a pair give the lower index: with 2 and 5 linked, each call returns 2. A negative
// link returns the hole's own index.
int holePairOf(const Board& b, int holeIndex) {
    const int partner = b.holes[static_cast<std::size_t>(holeIndex)].linkedUp;
    return partner >= 0 && partner < holeIndex ? partner : holeIndex;
}

}  // namespace solver
