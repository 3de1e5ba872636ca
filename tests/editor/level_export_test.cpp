// The level export: its exact lines, the phase numbering, the egg count, and a definition
// that the game's own reader and loader build into the same board, with the same solution.
#include <algorithm>
#include <tuple>
#include <vector>

#include "board/board_level_data.h"
#include "board/level_definition.h"
#include "board/level_loader.h"
#include "device_board.h"
#include "tools/solver/solver.h"

namespace editor::test {
namespace {

using namespace board;

// A match counts only at the very start of a line, because rfind from position 0 can look at no
// earlier place. The lines found keep their order, so callers may index them.
std::vector<std::string> withPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// The 32 lines add up from the parts: the opening line, cases 0 and 1, 18 grid rows, 2 decoration
// rows, a break, 7 device kinds with nothing in them, and the closing brace. A change to any one
// part shifts the fixed indexes checked below it.
TEST_F(EditorBoard, EmptyBoardExportLines) {
    const std::string text = exportText(b, s);
    EXPECT_EQ(text.back(), '}');
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "switch phase {");
    EXPECT_EQ(lines[1], "case 0:growMode=0;gameSizeY=18;gameSizeX=34;collectibles=0;movesGoal=0;break;");
    EXPECT_EQ(lines[2], "case 1:length=0;myDirection=1;");
    EXPECT_EQ(withPrefix(lines, "gameGrid[").size(), 18u);
    // Grid row r stands at lines[3 + r], and cells holding 0 are left out, so row 1 names only the
    // ring's columns 0 and 33. The indexes are row first, then column.
    EXPECT_EQ(lines[4], "gameGrid[1,0]=105;gameGrid[1,33]=105;");
    EXPECT_EQ(lines[21], "bgGrid[1,1]=401;bgGrid[1,32]=402;");
    EXPECT_EQ(lines[22], "bgGrid[16,1]=404;bgGrid[16,32]=403;");
    EXPECT_EQ(lines[23], "break;");
    // A kind without devices still takes one phase, which returns 0. Phase p is at lines[22 + p],
    // so phases 2 to 8 fill lines[24] to lines[30].
    for (int p = 2; p <= 8; ++p) EXPECT_EQ(lines[static_cast<std::size_t>(22 + p)], "case " + std::to_string(p) + ":return(0);");
    EXPECT_EQ(lines[31], "}");
}

// Segments are numbered from the head outwards in the order they were placed: the head at column 5
// is index 0 and the last drop, at column 2, is index 3. Only positions are written here, no body
// codes.
TEST_F(EditorBoard, SnakeLineFollowsTheSegments) {
    drop(cellHead, 5, 5);
    for (int c : {4, 3, 2}) drop(74, c, 5);
    EXPECT_EQ(linesOf(exportText(b, s))[2],
              "case 1:length=4;myDirection=1;myX[0]=5;myY[0]=5;myX[1]=4;myY[1]=5;myX[2]=3;myY[2]=5;myX[3]=2;myY[3]=5;");
}

// A kind with n devices takes n + 1 phases: one that returns n, then one for each record. Two
// switches use phases 2 to 4, so the exit door's count falls on phase 5 and its record on 6. The
// numbering therefore depends on the counts of all kinds before it.
TEST_F(DeviceBoard, PhasesAreNumberedThroughEveryKind) {
    drop(itemSwitch, 3, 3);
    drop(itemSwitchExit, 3, 5);
    drop(cellExitClosed, 5, 5);
    drop(cellRegularDoorClosed, 6, 3);
    drop(cellLaserHeadUp, 8, 2);
    drop(cellLaserHeadUp, 8, 6);
    for (int k = 0; k < 2; ++k) press(DeviceKind::LaserHead, 0);   // fires down at the head below
    pairLaserHeads(0, 1);
    link(0, DeviceKind::RegularDoor, 0);
    link(0, DeviceKind::LaserHead, 1);
    drop(ownArrow(dirUp), 12, 3);
    drop(cellHole, 14, 3);
    drop(cellHole, 16, 3);
    const auto lines = linesOf(exportText(b, s));
    EXPECT_EQ(withPrefix(lines, "case "),
              (std::vector<std::string>{
                  "case 0:growMode=0;gameSizeY=18;gameSizeX=34;collectibles=0;movesGoal=0;break;",
                  "case 1:length=0;myDirection=1;",
                  "case 2:return(2);", "case 3:", "case 4:",
                  "case 5:return(1);", "case 6:",
                  "case 7:return(1);", "case 8:",
                  "case 9:return(2);", "case 10:", "case 11:",
                  "case 12:return(0);",
                  "case 13:return(1);", "case 14:",
                  "case 15:return(2);", "case 16:", "case 17:",
              }));
    const std::string door = std::to_string(b.regularDoors[0].myID), head = std::to_string(b.laserHeads[1].myID);
    const auto info = withPrefix(lines, "info1=");
    // Switches are the first kind exported, so the first two info1 lines are theirs. The fields
    // are id, type, number of links and link number; the exit switch has type 2, no links and link
    // number -1.
    EXPECT_EQ(info[0], "info1=" + std::to_string(b.switches[0].myID) + ";info2=0;info3=2;info4=0;");
    EXPECT_EQ(info[1], "info1=" + std::to_string(b.switches[1].myID) + ";info2=2;info3=0;info4=-1;");
    const auto links = withPrefix(lines, "linkInfo[");
    // Targets are written as ids in the order they were linked. Head 1 is listed alone, although
    // it is paired with head 0, and a switch without links writes no linkInfo line at all.
    EXPECT_EQ(links, (std::vector<std::string>{"linkInfo[0]=" + door + ";linkInfo[1]=" + head + ";break;"}));
    // the exit switch's record ends on a line of its own
    const auto at = std::find(lines.begin(), lines.end(), info[1]);
    // The check must stop the test here, since the next line reads past the iterator.
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "break;");
}

// The collectibles value is counted from the eggs on the board, 2 here, and not taken from
// collectiblesPlaced, which is set to 5 to tell the two apart. Unlike a layout save, nothing is
// dropped first.
TEST_F(DeviceBoard, ExportWritesEverythingAsTheEditorHoldsIt) {
    drop(itemSwitch, 3, 3);   // drives nothing: written all the same
    drop(cellEgg, 5, 5);
    drop(cellEgg, 6, 5);
    s.collectiblesPlaced = 5;   // eggs the snake took and eggs a beam covered still count here
    s.moveSet = 14;
    b.growMode = 1;
    const auto lines = linesOf(exportText(b, s));
    EXPECT_EQ(lines[1], "case 0:growMode=1;gameSizeY=18;gameSizeX=34;collectibles=2;movesGoal=14;break;");
    EXPECT_EQ(withPrefix(lines, "info1="),
              (std::vector<std::string>{"info1=" + std::to_string(b.switches[0].myID) + ";info2=0;info3=0;info4=-1;"}));
    // the export changes nothing in the editor
    EXPECT_EQ(s.collectiblesPlaced, 5);
    EXPECT_EQ(b.switches.size(), 1u);
}

// The game's loader takes a laser head's switch from the switch's list alone, so the
// record's own switch field is left out of the comparison.
std::string withoutHeadSwitches(LevelData d) {
    // The parameter is a copy, so the caller's data keeps its switch ids.
    for (auto& h : d.laserHeads) h.switchId = 0;
    return renumbered(std::move(d));
}

TEST_F(ExportedLevel, TheGameBuildsTheSameBoard) {
    const Board p = played();
    EXPECT_EQ(p.gameGrid, b.gameGrid);
    EXPECT_EQ(p.bgGrid, b.bgGrid);
    EXPECT_EQ(std::make_tuple(p.length, p.myX, p.myY, p.myDirection),
              std::make_tuple(b.length, b.myX, b.myY, b.myDirection));
    EXPECT_EQ(p.movesGoal, 3);
    EXPECT_EQ(p.collectibles, 1);
    // Both sides go through the same renumbering, so the records are compared by how they refer to
    // one another and not by raw ids.
    EXPECT_EQ(withoutHeadSwitches(levelDataOf(p)), withoutHeadSwitches(exportedLevel(b, s)));
    // These links are held as indexes, not ids, so they show that the loader resolved the
    // references.
    EXPECT_EQ(p.laserHeads[0].laserLinked, 1);
    EXPECT_EQ(p.holes[0].linkedUp, 1);
    EXPECT_EQ(p.switches[0].linkedUp[0], (DeviceRef{DeviceKind::RegularDoor, 0}));
}

TEST_F(ExportedLevel, TheSolverFindsTheSameSolution) {
    // A copy, so that clearing the creator flag leaves the fixture's board as it was.
    Board editorBoard = b;
    editorBoard.creator = false;   // as a level plays it
    solver::SolveOptions options;
    // With one thread, timing between workers cannot decide which of several solutions is
    // reported, and the sequences can be compared as text.
    options.threads = 1;
    const solver::SolveResult here = solver::solve(editorBoard, options);
    const solver::SolveResult there = solver::solve(played(), options);
    // Without this, two boards that both fail to solve could agree in the comparison below.
    ASSERT_TRUE(here.solvable);
    EXPECT_EQ(here.sequence, "RUL");
    EXPECT_EQ(std::make_tuple(there.solvable, there.moves, there.sequence, there.allEggsPossible, there.allEggsSequence),
              std::make_tuple(here.solvable, here.moves, here.sequence, here.allEggsPossible, here.allEggsSequence));
}

}  // namespace
}  // namespace editor::test
