#pragma once
#include <cstddef>
#include <string>

#include "board/board.h"

// Searches swipe sequences on a board with the game's own rules: every move is played
// frame by frame until the snake stands, dies or has left through the exit.

namespace solver {

struct SolveOptions {
    std::size_t maxStates = 20'000'000;   // the search stops (incomplete) beyond this
    int maxSlideFrames = 100'000;         // a slide longer than this counts as endless
    unsigned threads = 0;                 // 0: one per hardware thread
    bool wantAllEggs = true;              // go on past the first finish for one with every egg
    bool exploreAll = false;              // go on until every reachable position is met
};

struct SolveResult {
    bool solvable = false;
    int moves = -1;                // fewest moves that finish
    std::string sequence;          // one such sequence, letters U R D L
    int eggs = 0;                  // egg cells on the board at the start
    bool allEggsPossible = false;  // a finish with every egg taken exists
    int allEggsMoves = -1;
    std::string allEggsSequence;
    std::size_t statesExplored = 0;   // distinct standing positions reached (all of them after a
                                      // complete exploreAll search)
    std::size_t loops = 0;            // moves whose slide repeated a position
    bool complete = true;             // false when the state limit cut the search short
};

SolveResult solve(const board::Board& start, const SolveOptions& options = {});

enum class MoveOutcome { Refused, Standing, Finished, Died, Endless };

// Plays one swipe: the swipe frame, the slide, and one idle frame once the snake stands.
MoveOutcome playMove(board::Board& b, int direction, int maxSlideFrames = 100'000);

char directionLetter(int d);   // 'U' 'R' 'D' 'L'
int letterDirection(char c);   // -1 for anything else

}  // namespace solver
