// The solver finds the optimum of each fixture, and its sequences replay to a finish.
#include "tools/solver/solver.h"

#include <string_view>

#include "fixture_board.h"

extern const quillop::EmbeddedFile quillop_board_fixture_files[];

namespace board::test {
namespace {

Board embedded(const char* name) {
    for (const quillop::EmbeddedFile* f = quillop_board_fixture_files; f->name; ++f) {
        if (std::string_view(f->name) != name) continue;
        DefinitionError e;
        auto def = LevelDefinition::parse(std::string_view(f->data, f->size), f->path, &e);
        Board b;
        EXPECT_TRUE(def && loadLevel(b, *def, {}, &e)) << e.message();
        return b;
    }
    ADD_FAILURE() << "no fixture " << name;
    return {};
}

// The sequence finishes the level, and no earlier move of it ends the attempt.
void expectFinishes(Board b, const std::string& sequence) {
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto outcome = solver::playMove(b, solver::letterDirection(sequence[i]));
        if (i + 1 < sequence.size()) ASSERT_EQ(outcome, solver::MoveOutcome::Standing) << sequence << " at " << i;
        else EXPECT_EQ(outcome, solver::MoveOutcome::Finished) << sequence;
    }
}

Fixture fixtureE() {
    Fixture f(7, 10, {1, 9}, {3, 2});
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight).goal(2);
    f.egg(5, 5);
    return f;
}

// Only the hole at (3,4) leads from the left half to the exit switch on the right.
Fixture fixtureHoleRoute() {
    Fixture f(7, 10, {6, 8}, {1, 8});
    for (int r = 1; r <= 5; ++r) f.cell(r, 5, cellWall);
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    f.holePair(3, 4, 1, 6);
    return f;
}

TEST(Solver, OptimumOfEachFixture) {
    struct Case {
        const char* what;
        Board board;
        int moves;
        int allEggsMoves;   // -1: no finish takes every egg
    };
    Fixture walledEgg = fixtureE();
    walledEgg.cell(4, 5, cellWall).cell(5, 4, cellWall).cell(5, 6, cellWall);
    Fixture lockedSwitch = fixtureE();
    lockedSwitch.d.switches[0].xSpot = 5;
    lockedSwitch.d.switches[0].ySpot = 5;
    lockedSwitch.cell(4, 5, cellWall).cell(5, 4, cellWall).cell(5, 6, cellWall).cell(5, 5, 0);
    lockedSwitch.d.collectibles = 0;
    const std::vector<Case> cases = {
        {"the trivial level", embedded("trivial_level"), 3, 3},
        {"fixture E", fixtureE().load(), 2, 4},
        {"an egg behind walls", walledEgg.load(), 2, -1},
        {"a route through a hole pair", fixtureHoleRoute().load(), 2, 2},
        {"an exit switch nothing reaches", lockedSwitch.load(), -1, -1},
    };
    for (const Case& c : cases) {
        const solver::SolveResult r = solver::solve(c.board);
        EXPECT_TRUE(r.complete) << c.what;
        EXPECT_EQ(r.solvable, c.moves >= 0) << c.what;
        EXPECT_EQ(r.moves, c.moves) << c.what;
        EXPECT_EQ(r.allEggsPossible, c.allEggsMoves >= 0) << c.what;
        EXPECT_EQ(r.allEggsMoves, c.allEggsMoves) << c.what;
        if (r.solvable) {
            EXPECT_EQ(static_cast<int>(r.sequence.size()), r.moves) << c.what;
            expectFinishes(c.board, r.sequence);
        }
        if (r.allEggsPossible) {
            Board b = c.board;
            for (char ch : r.allEggsSequence) solver::playMove(b, solver::letterDirection(ch));
            EXPECT_EQ(b.finished, 1) << c.what;
            EXPECT_EQ(b.collectiblesGot, r.eggs) << c.what;
        }
        EXPECT_GT(r.statesExplored, 0u);
    }
}

TEST(Solver, TheFortyMoveMaze) {
    const Board b = embedded("solver_maze");
    ASSERT_EQ(b.gameSizeX, 34);
    ASSERT_EQ(b.gameSizeY, 18);
    const solver::SolveResult r = solver::solve(b);
    EXPECT_EQ(r.moves, 40);
    EXPECT_TRUE(r.complete);
    expectFinishes(b, r.sequence);
}

TEST(Solver, ThreadsDoNotChangeTheAnswer) {
    const Board b = embedded("solver_maze");
    solver::SolveOptions one, many;   // small frontiers expand on one thread; this one splits
    one.threads = 2;
    many.threads = 5;
    const solver::SolveResult a = solver::solve(b, one), c = solver::solve(b, many);
    EXPECT_EQ(a.sequence, c.sequence);
    EXPECT_EQ(a.statesExplored, c.statesExplored);
}

// A two-segment snake sliding right through a hole whose partner lies behind it on the same
// row comes round again and again: the slide never ends by itself.
TEST(Solver, AnEndlessSlideIsADeadEnd) {
    Fixture f(7, 10);
    f.snake({{3, 3, cellHead}, {3, 2, 96}}, dirRight);
    f.holePair(3, 6, 3, 1);
    Board b = f.load();
    Board played = b;
    EXPECT_EQ(solver::playMove(played, dirRight), solver::MoveOutcome::Endless);
    const solver::SolveResult r = solver::solve(b);
    EXPECT_GE(r.loops, 1u);
    EXPECT_TRUE(r.complete);
}

// Counting every reachable position goes on past the first finish without changing the
// answers, and the count does not depend on how the search is split.
TEST(Solver, ExploringEveryPositionCountsPastTheFinish) {
    const Board b = fixtureHoleRoute().load();
    solver::SolveOptions first, all, allSplit;
    all.exploreAll = allSplit.exploreAll = true;
    first.threads = all.threads = 1;
    allSplit.threads = 5;
    const solver::SolveResult quick = solver::solve(b, first), full = solver::solve(b, all), split = solver::solve(b, allSplit);
    EXPECT_TRUE(full.complete);
    EXPECT_GT(full.statesExplored, quick.statesExplored);
    EXPECT_EQ(full.statesExplored, split.statesExplored);
    EXPECT_EQ(full.moves, quick.moves);
    EXPECT_EQ(full.sequence, quick.sequence);
    EXPECT_EQ(full.allEggsMoves, quick.allEggsMoves);
}

TEST(Solver, TheStateLimitIsReported) {
    solver::SolveOptions options;
    options.maxStates = 50;
    const solver::SolveResult r = solver::solve(embedded("solver_maze"), options);
    EXPECT_FALSE(r.complete);
    EXPECT_LE(r.statesExplored, 50u);
}

TEST(Solver, LettersAndDirections) {
    EXPECT_EQ(solver::directionLetter(dirUp), 'U');
    EXPECT_EQ(solver::directionLetter(dirRight), 'R');
    EXPECT_EQ(solver::directionLetter(dirDown), 'D');
    EXPECT_EQ(solver::directionLetter(dirLeft), 'L');
    EXPECT_EQ(solver::letterDirection('L'), dirLeft);
    EXPECT_EQ(solver::letterDirection('x'), -1);
}

}  // namespace
}  // namespace board::test
