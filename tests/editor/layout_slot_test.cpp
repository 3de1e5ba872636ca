// Layout slot files: the exact lines, the round trip of devices, links and pairs, the save's
// dropped switches, and files that must be refused whole.
#include <tuple>
#include <vector>

#include "device_board.h"
#include "editor/layout_slot.h"

namespace editor::test {
namespace {

using namespace board;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// A load as the editor runs it: the board's reset, then the file.
void load(Board& b, BoardGlobals& g, EditorState& s, const std::string& text) {
    std::string why;
    const auto slot = readLayoutSlot(text, &why);
    ASSERT_TRUE(slot) << why;
    resetBoardState(b, g, s);
    applyLayoutSlot(b, g, s, *slot);
}

TEST_F(EditorBoard, EmptyBoardSlotLines) {
    const std::string text = writeLayoutSlot(b, s);
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 1236u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"18", "34", "0", "1", "0", "105"}));
    // line n is lines[n - 1]
    EXPECT_EQ(lines[652], "401");
    EXPECT_EQ(lines[683], "402");
    EXPECT_EQ(lines[1162], "404");
    EXPECT_EQ(lines[1193], "403");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 7, lines.end()), std::vector<std::string>(7, "0"));
}

TEST_F(DeviceBoard, RecordLines) {
    ASSERT_TRUE(resizeBoard(b, s, 12, 4));
    buildEmptyBoard(b);
    drop(itemSwitch, 1, 1);
    drop(cellRegularDoorClosed, 3, 1);
    link(0, DeviceKind::RegularDoor, 0);
    drop(itemSwitchExit, 2, 2);
    drop(cellExitClosed, 4, 2);
    drop(cellLaserHeadUp, 6, 1);
    press(DeviceKind::LaserHead, 0);   // angle 1
    drop(cellDoorMoveOpen, 7, 2);
    drop(ownArrow(dirLeft), 8, 2);
    drop(cellHole, 9, 1);
    const int sw = b.switches[0].myID, exitSw = b.switches[1].myID, door = b.regularDoors[0].myID;
    const int exitDoor = b.exitDoors[0].myID, head = b.laserHeads[0].myID, hole = b.holes[0].myID;
    const std::string t = writeLayoutSlot(b, s);
    const auto lines = linesOf(t);
    ASSERT_EQ(lines.size(), 5u + 2 * 12 * 4 + 7 + (6 + 1) + 6 + 4 + 5 + 8 + 3 + 3 + 4);
    const std::vector<std::string> records(lines.begin() + 5 + 2 * 48, lines.end());
    auto n = [](int v) { return std::to_string(v); };
    EXPECT_EQ(records, (std::vector<std::string>{
                           "2",                                                     // switches
                           "1", "1", "1", n(door), n(sw), "0", "0",                 // one-shot, link 0
                           "2", "2", "0", n(exitSw), "2", "-1",                     // exit switch
                           "1", "4", "2", "-4", n(exitDoor),                        // exit door
                           "1", "3", "1", n(sw), n(door), "1",                      // closed regular door
                           "1", "6", "1", "-4", n(head), "-4", "-90", "0", "1",     // laser head
                           "1", "7", "2", "0",                                      // open moving door
                           "1", "8", "2", "3",                                      // one-way left
                           "1", "9", "1", n(hole), "-4",                            // unpaired hole
                       }));
}

TEST_F(DeviceBoard, SaveDropsOnlySwitchesThatDriveNothing) {
    drop(itemSwitch, 3, 3);
    drop(itemSwitchHold, 4, 3);
    drop(itemSwitchExit, 5, 3);
    drop(itemSwitch, 6, 3);
    drop(cellRegularDoorClosed, 8, 3);
    link(3, DeviceKind::RegularDoor, 0);
    press(DeviceKind::Switch, 0);   // a link drawn from a switch that goes
    ASSERT_EQ(g.link, b.switches[0].myID);
    dropUnlinkedSwitches(b, g);
    ASSERT_EQ(b.switches.size(), 2u);
    EXPECT_EQ(b.switches[0].switchType, switchExit);
    EXPECT_EQ(b.switches[1].links, 1);
    EXPECT_EQ(b.regularDoors[0].linkedUp, 1);
    EXPECT_EQ(g.link, noId);
}

TEST_F(DeviceBoard, SaveAndLoadGiveTheSameBoardTwiceOver) {
    buildDevices();
    dropUnlinkedSwitches(b, g);
    ASSERT_EQ(b.switches.size(), 3u);
    const std::string expected = renumberedExport();
    const std::vector<int> links = g.linkArray;
    const Grid game = b.gameGrid, bg = b.bgGrid;
    const auto snake = std::make_tuple(b.length, b.myX, b.myY, b.myDirection);
    std::string text = writeLayoutSlot(b, s);
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        // another board in between
        newEditorBoard(b, g, s);
        drop(itemSwitch, 8, 8);
        load(b, g, s, text);
        EXPECT_EQ(renumberedExport(), expected);
        EXPECT_EQ(b.gameGrid, game);
        EXPECT_EQ(b.bgGrid, bg);
        EXPECT_EQ(std::make_tuple(b.length, b.myX, b.myY, b.myDirection), snake);
        EXPECT_EQ(g.linkArray, links);
        // the partner head is driven by the switch that lists the other one
        EXPECT_EQ(b.laserHeads[0].linkedUp, b.laserHeads[1].linkedUp);
        EXPECT_EQ(b.laserHeads[0].linkNumber, b.switches[1].linkNumber);
        // the pair slots hold live holes of their pairs
        for (int k = 0; k < 3; ++k) {
            const int id = g.portalArray[static_cast<std::size_t>(k)];
            if (k == 2) {
                EXPECT_EQ(id, 0);
                continue;
            }
            const int h = deviceIndex(b, DeviceKind::Hole, id);
            ASSERT_GE(h, 0) << k;
            EXPECT_EQ(b.holes[static_cast<std::size_t>(h)].pairColour, k);
        }
        EXPECT_EQ(s.collectiblesPlaced, 1);
        text = writeLayoutSlot(b, s);
    }
}

TEST_F(DeviceBoard, UnpairingALoadedHoleFreesItsSlot) {
    dropHolePair(3, 3, 5, 3);
    load(b, g, s, writeLayoutSlot(b, s));
    ASSERT_NE(g.portalArray[0], 0);
    press(DeviceKind::Hole, 1, 0, {true, false, false});
    EXPECT_EQ(g.portalArray[0], 0);
    EXPECT_EQ(b.holes[0].linkedUp, noDevice);
    // the next pair takes the first colour again
    pairHoles(0, 1);
    EXPECT_EQ(b.holes[0].pairColour, 0);
}

TEST_F(EditorBoard, LoadKeepsGrowModeGoalHandAndTheStore) {
    b.growMode = 1;
    s.moveSet = 12;
    g.mouse = cellBlock;
    b.setCell(8, 30, cellBlock);
    b.moves = 7;
    b.mySpeed = 1;
    // a 10 x 5 board's file
    Board small;
    BoardGlobals sg;
    EditorState ss;
    newEditorBoard(small, sg, ss);
    resizeBoard(small, ss, 10, 5);
    buildEmptyBoard(small);
    load(b, g, s, writeLayoutSlot(small, ss));
    EXPECT_EQ(b.gameSizeX, 10);
    EXPECT_EQ(b.gameSizeY, 5);
    EXPECT_EQ(b.growMode, 1);
    EXPECT_EQ(s.moveSet, 12);
    EXPECT_EQ(g.mouse, cellBlock);
    EXPECT_EQ((std::pair{b.moves, b.mySpeed}), (std::pair{0, 0}));
    // the cells beyond the loaded board come back with a larger size
    ASSERT_TRUE(resizeBoard(b, s, 34, 18));
    EXPECT_EQ(b.cell(8, 30), cellBlock);
    EXPECT_EQ(b.cell(4, 5), cellWall);   // the loaded ring stays inside
}

// A file's ids come from an earlier run: they may equal the numbers this run gives the new
// devices, and must still only match one another.
TEST_F(EditorBoard, SavedIdsNeverMatchLiveIds) {
    const int next = b.nextIdentity;
    // the load numbers the switch, the exit door, the regular door and the laser head in turn
    const int doorLive = next + 2;
    std::vector<std::string> lines = linesOf(writeLayoutSlot(b, s));
    lines.resize(lines.size() - 7);
    for (const std::string& l : std::vector<std::string>{
             "1", "2", "2", "1", "7", "100", "0", "3",           // a one-shot switch driving 7
             "1", "4", "2", "-4", std::to_string(next),           // the exit door carries the switch's live id
             "1", "6", "2", "100", "7", "1",                      // door 7
             "1", "8", "2", "-4", std::to_string(doorLive), "-4", "0", "1", "0",   // a head named as the door lives
             "0", "0",
             "2", "10", "2", std::to_string(next + 5), std::to_string(next + 4),   // holes named as live ones
             "12", "2", std::to_string(next + 4), std::to_string(next + 5)})
        lines.push_back(l);
    load(b, g, s, joined(lines));
    ASSERT_EQ(b.switches.size(), 1u);
    EXPECT_EQ(b.switches[0].links, 1);
    EXPECT_EQ(b.switches[0].linkedUp[0], (DeviceRef{DeviceKind::RegularDoor, 0}));
    EXPECT_EQ(b.regularDoors[0].linkedUp, 0);
    EXPECT_EQ(b.laserHeads[0].linkedUp, noDevice);
    EXPECT_EQ(b.exitDoors[0].linkedUp, noDevice);
    EXPECT_EQ(b.holes[0].linkedUp, 1);
    EXPECT_EQ(b.holes[1].linkedUp, 0);
    EXPECT_EQ(b.regularDoors[0].myID, doorLive);
}

TEST_F(DeviceBoard, MalformedFilesAreRefusedWhole) {
    drop(itemSwitch, 3, 3);
    drop(cellRegularDoorClosed, 6, 3);
    link(0, DeviceKind::RegularDoor, 0);
    const std::vector<std::string> good = linesOf(writeLayoutSlot(b, s));
    const std::size_t records = 5 + 2 * 34 * 18;   // the switch count's line
    const std::string door = std::to_string(b.regularDoors[0].myID);
    ASSERT_EQ(good[records], "1");
    ASSERT_EQ(good[records + 4], door);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* reason;
    };
    auto with = [&good](std::size_t i, const std::string& v) {
        std::vector<std::string> l = good;
        l[i] = v;
        return l;
    };
    auto cut = [&good](std::size_t n) { return std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(n)); };
    auto plus = [&good](const std::string& v) {
        std::vector<std::string> l = good;
        l.push_back(v);
        return l;
    };
    const Case cases[] = {
        {"truncated in the grid", cut(700), "line 701: the file ends where a background code should stand"},
        {"truncated in a record", cut(records + 3), "ends"},
        {"empty", {}, "line 1: the file ends"},
        {"text", with(40, "wall"), "line 41: \"wall\" is not a whole number"},
        {"a number and text", with(40, "105 x"), "line 41"},
        {"too large a number", with(40, "99999999999"), "line 41"},
        {"size 0", with(0, "0"), "a board of 34 x 0"},
        {"too wide", with(1, "35"), "line 2: a board of 35 x 18"},
        {"a snake longer than the file", with(2, "9999"), "line 3: the snake's length 9999"},
        {"heading 4", with(3, "4"), "line 4: the snake's heading 4 out of range 0 to 3"},
        {"a cell code out of range", with(5, "-1"), "line 6: a cell code -1 out of range 0 to 425"},
        {"a count beyond the lines left", with(records, "100"), "the switch count 100"},
        {"links 9 out of range 0 to 5", with(records + 3, "9"), "links 9 out of range 0 to 5"},
        {"link number 12", with(records + 7, "12"), "link number 12 out of range -1 to 10"},
        {"switch type 3", with(records + 6, "3"), "switch type 3"},
        {"a switch outside the store", with(records + 1, "34"), "a column 34"},
        {"a switch naming a missing id", with(records + 4, "424242"), "drives 424242"},
        {"door state 2", with(records + 14, "2"), "state 2"},
        {"a line beyond the records", plus("0"), "more lines than the records hold"},
        {"an empty line inside", with(20, ""), "line 21: an empty line"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(readLayoutSlot(joined(c.lines), &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
    // what is not a fault: Windows line ends, blanks around numbers, blank lines at the end, no final line end
    std::string relaxed;
    for (const std::string& l : good) relaxed += " " + l + "\t\r\n";
    EXPECT_TRUE(readLayoutSlot(relaxed + "\n\n", nullptr));
    std::string bare = joined(good);
    bare.pop_back();
    EXPECT_TRUE(readLayoutSlot(bare, nullptr));
}

TEST_F(EditorBoard, ExitSwitchReadsNoLinksAndNoColour) {
    std::vector<std::string> lines = linesOf(writeLayoutSlot(b, s));
    lines.resize(lines.size() - 7);
    for (const char* l : {"1", "2", "2", "0", "55", "2", "4", "0", "0", "0", "0", "0", "0"}) lines.push_back(l);
    load(b, g, s, joined(lines));
    ASSERT_EQ(b.switches.size(), 1u);
    EXPECT_EQ(b.switches[0].linkNumber, -1);
    EXPECT_EQ(g.linkArray[4], 0);
    lines[lines.size() - 10] = "1";   // links 1, and the id that follows
    lines.insert(lines.end() - 9, "55");
    std::string why;
    EXPECT_FALSE(readLayoutSlot(joined(lines), &why));
    EXPECT_NE(why.find("an exit switch drives nothing"), std::string::npos) << why;
}

}  // namespace
}  // namespace editor::test
