// The editor's commands once their prompts are answered: a new board, the board size, the grow
// mode, the moves goal, the cell code under the pointer and a game level loaded through the
// game's own loader.
#include <limits>
#include <tuple>

#include "device_board.h"
#include "editor/editor_commands.h"
#include "tools/solver/solver.h"

namespace editor::test {
namespace {

using namespace board;

// Everything a command may change, for "changes nothing".
auto whole(const Board& b, const EditorState& s) {
    return std::make_tuple(b.gameSizeX, b.gameSizeY, b.gameGrid, b.bgGrid, b.length, b.myX, s.moveSet,
                           s.store.game, s.store.bg);
}

TEST_F(EditorBoard, SizesNoBoardCanTakeChangeNothing) {
    drop(cellHead, 5, 5);
    s.moveSet = 9;
    const auto before = whole(b, s);
    const long long beyondInt = 4294967296LL + 20;   // 20 once cut to an int
    for (const auto& [x, y] : std::vector<std::pair<long long, long long>>{
             {1, 18}, {35, 18}, {34, 19}, {34, 1}, {0, 0}, {-20, 10}, {beyondInt, 10}, {20, beyondInt}}) {
        SCOPED_TRACE(std::to_string(x) + " x " + std::to_string(y));
        EXPECT_FALSE(validBoardSize(x, y));
        EXPECT_FALSE(newBoard(b, s, x, y));
        EXPECT_FALSE(changeBoardSize(b, s, x, y));
        EXPECT_EQ(whole(b, s), before);
    }
    for (const auto& [x, y] : std::vector<std::pair<long long, long long>>{{2, 2}, {34, 18}, {2, 18}, {34, 2}})
        EXPECT_TRUE(validBoardSize(x, y)) << x << " x " << y;
}

TEST_F(EditorBoard, ANewBoardAndTheStoreBehindIt) {
    drop(cellHead, 5, 5);
    drop(cellBlock, 25, 14);
    s.moveSet = 12;
    b.growMode = 1;
    ASSERT_TRUE(newBoard(b, s, 20, 10));
    EXPECT_EQ(std::make_pair(b.gameSizeX, b.gameSizeY), std::make_pair(20, 10));
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(s.moveSet, 0);
    EXPECT_EQ(b.growMode, 1);
    EXPECT_EQ(cell(5, 5), cellEmpty);
    EXPECT_EQ(cell(19, 5), cellWall);
    EXPECT_EQ(deco(18, 8), 403);
    // back to the largest size: the new ring, the 20 x 10 ring standing inside as walls, the
    // old board's cells gone and its corner decorations back
    ASSERT_TRUE(changeBoardSize(b, s, 34, 18));
    for (const auto& [c, r] : std::vector<std::pair<int, int>>{{5, 9}, {19, 5}, {5, 17}, {33, 5}})
        EXPECT_EQ(cell(c, r), cellWall) << c << "," << r;
    EXPECT_EQ(deco(18, 8), 403);
    EXPECT_EQ(deco(32, 16), 403);
    EXPECT_EQ(deco(1, 16), 404);
    EXPECT_EQ(cell(25, 14), cellEmpty);
}

TEST_F(EditorBoard, ShrinkingLeavesTheSnakeAndDevicesWhereTheyAre) {
    drop(cellHead, 25, 5);
    drop(cellBodyRight, 24, 5);
    drop(cellDoorMoveOpen, 15, 9);
    ASSERT_TRUE(changeBoardSize(b, s, 16, 10));
    EXPECT_EQ(cell(15, 9), cellWall);   // the new ring over the door's cell
    ASSERT_EQ(b.doorMoves.size(), 1u);
    EXPECT_EQ(std::make_pair(b.doorMoves[0].objX, b.doorMoves[0].objY), std::make_pair(15, 9));
    EXPECT_EQ(b.length, 2);
    EXPECT_EQ(b.myX[0], 25);
    // the rules read the cells off the board as walls and write nothing there
    EXPECT_EQ(cell(25, 5), cellWall);
    ASSERT_TRUE(changeBoardSize(b, s, 34, 18));
    EXPECT_EQ(cell(25, 5), cellHead);
    EXPECT_EQ(cell(24, 5), 74);
}

TEST_F(EditorBoard, TheCellCodeUnderThePointer) {
    drop(cellBlock, 25, 14);
    drop(cellFood, 9, 5);
    ASSERT_TRUE(changeBoardSize(b, s, 20, 10));
    const struct {
        double x, y;
        int code;
    } cases[] = {
        {0, 0, cellWall},
        {25 * 36, 14 * 36, cellBlock},   // off the 20 x 10 board: what the store keeps
        {1300, 700, cellWall},           // beyond column 33 and row 17: that corner of the ring
        {9 * 36 + 17.9, 5 * 36, cellFood},
        {9 * 36 + 18, 5 * 36, cellEmpty},
        {19 * 36, 5 * 36, cellWall},
        {-50, -50, cellWall},
    };
    for (const auto& c : cases) EXPECT_EQ(cellCodeUnder(b, s, c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST_F(EditorBoard, TurningGrowModeOffForgivesTheGrowthItOverdrew) {
    b.lengthChange = 2;
    toggleGrowMode(b);
    EXPECT_EQ(b.growMode, 1);
    EXPECT_EQ(b.lengthChange, 2);
    b.lengthChange = -40;   // forty steps of endless growth
    toggleGrowMode(b);
    EXPECT_EQ(b.growMode, 0);
    EXPECT_EQ(b.lengthChange, 0);
}

TEST_F(EditorBoard, MovesGoalsALevelCanHold) {
    const struct {
        long long answer;
        bool taken;
    } cases[] = {{10, true}, {0, true}, {std::numeric_limits<int>::max(), true}, {-1, false},
                 {std::numeric_limits<int>::max() + 1LL, false}};
    for (const auto& c : cases) {
        s.moveSet = 7;
        EXPECT_EQ(setMovesGoal(s, c.answer), c.taken) << c.answer;
        EXPECT_EQ(s.moveSet, c.taken ? c.answer : 7) << c.answer;
    }
}

// F3 from the shipped levels, after the reset every load starts from.
class GameLevel : public DeviceBoard {
protected:
    bool loadShipped(long long group, long long level) {
        std::string why;
        const auto data = gameLevel(LevelLibrary::shipped(), group, level, &why);
        if (!data) return false;
        resetBoardState(b, g, s);
        loadGameLevel(b, s, *data);
        return true;
    }
};

TEST_F(GameLevel, EpisodeFiveLevelNine) {
    drop(cellHead, 5, 5);
    b.mySpeed = 1;
    ASSERT_TRUE(loadShipped(5, 9));
    EXPECT_EQ(std::make_pair(b.gameSizeX, b.gameSizeY), std::make_pair(27, 11));
    EXPECT_EQ(s.moveSet, 15);
    EXPECT_EQ(s.collectiblesPlaced, 2);
    EXPECT_EQ(b.mySpeed, 0);
    EXPECT_EQ(b.widthPlus, 0);
    ASSERT_EQ(b.switches.size(), 1u);
    EXPECT_EQ(b.switches[0].switchType, switchExit);
    ASSERT_EQ(b.exitDoors.size(), 1u);
    EXPECT_EQ(cell(b.exitDoors[0].objX, b.exitDoors[0].objY), cellExitClosed);
    // the level's colours take no pair slot and no link number
    EXPECT_EQ(g.portalArray, (std::array<int, 3>{0, 0, 0}));
    for (int n = 0; n < g.totalLinks; ++n) EXPECT_EQ(g.linkArray[static_cast<std::size_t>(n)], 0) << n;
}

TEST_F(GameLevel, ALevelThatIsNotThereChangesNothing) {
    drop(cellHead, 5, 5);
    const auto before = whole(b, s);
    const long long wrapsToFive = 4294967296LL + 5;
    for (const auto& [group, level] : std::vector<std::pair<long long, long long>>{
             {5, 99}, {-1, 0}, {wrapsToFive, 9}, {5, 4294967296LL + 9}}) {
        std::string why;
        EXPECT_FALSE(gameLevel(LevelLibrary::shipped(), group, level, &why)) << group << " " << level;
        EXPECT_NE(why.find("no level definition"), std::string::npos) << why;
    }
    EXPECT_EQ(whole(b, s), before);
}

// An export registered as a level definition of its own, as if it had been added to levels/.
class ExportLibrary {
public:
    explicit ExportLibrary(std::string text) : text_(std::move(text)) {
        table_[0] = {"group99level0", "exported.txt", text_.c_str(), text_.size()};
        table_[1] = {nullptr, nullptr, nullptr, 0};
        library_ = std::make_unique<LevelLibrary>(table_);
    }
    LevelLibrary& library() { return *library_; }

private:
    std::string text_;
    quillop::EmbeddedFile table_[2];
    std::unique_ptr<LevelLibrary> library_;
};

// F3 of the export on a fresh editor.
void loadExport(Board& b, BoardGlobals& g, EditorState& s, const std::string& text) {
    ExportLibrary exported(text);
    std::string why;
    const auto data = gameLevel(exported.library(), 99, 0, &why);
    ASSERT_TRUE(data) << why;
    newEditorBoard(b, g, s);
    resetBoardState(b, g, s);
    loadGameLevel(b, s, *data);
}

TEST_F(DeviceBoard, AnExportLoadedByTheEditorIsTheBoardItCameFrom) {
    buildDevices();
    s.moveSet = 21;
    b.growMode = 1;
    const std::string expected = renumberedExport();
    const Grid game = b.gameGrid, bg = b.bgGrid;
    const auto snake = std::make_tuple(b.length, b.myX, b.myY, b.myDirection);
    const std::string text = exportText(b, s);
    loadExport(b, g, s, text);
    EXPECT_EQ(renumberedExport(), expected);   // every device, link and pair, both heads' switch
    EXPECT_EQ(b.gameGrid, game);
    EXPECT_EQ(b.bgGrid, bg);
    EXPECT_EQ(std::make_tuple(b.length, b.myX, b.myY, b.myDirection), snake);
    EXPECT_EQ(s.moveSet, 21);
    EXPECT_EQ(b.growMode, 1);
    EXPECT_EQ(s.collectiblesPlaced, 1);
    EXPECT_EQ(g.portalArray, (std::array<int, 3>{0, 0, 0}));
    for (int n = 0; n < g.totalLinks; ++n) EXPECT_EQ(g.linkArray[static_cast<std::size_t>(n)], 0) << n;
}

TEST_F(EditorBoard, TheEggCountIsTheEggCellsWhateverTheHeaderSays) {
    drop(cellEgg, 5, 5);
    drop(cellEgg, 6, 5);
    LevelData d = exportedLevel(b, s);
    d.collectibles = 3;
    loadExport(b, g, s, writeLevelDefinition(d));
    EXPECT_EQ(b.collectibles, 3);
    EXPECT_EQ(s.collectiblesPlaced, 2);
}

TEST_F(ExportedLevel, LoadedByTheEditorItHasTheSameSolution) {
    solver::SolveOptions options;
    options.threads = 1;
    Board editorBoard = b;
    editorBoard.creator = false;   // as a level plays it
    const solver::SolveResult here = solver::solve(editorBoard, options);
    loadExport(b, g, s, exportText(b, s));
    Board loaded = b;
    loaded.creator = false;
    const solver::SolveResult there = solver::solve(loaded, options);
    ASSERT_TRUE(here.solvable);
    EXPECT_EQ(std::make_tuple(there.solvable, there.moves, there.sequence, there.allEggsPossible, there.allEggsSequence),
              std::make_tuple(here.solvable, here.moves, here.sequence, here.allEggsPossible, here.allEggsSequence));
}

}  // namespace
}  // namespace editor::test
