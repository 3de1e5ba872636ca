// The editor's presses on the devices: linking, unlinking, pairing, turning and pick-ups.
#include <map>
#include <sstream>
#include <tuple>
#include <utility>

#include "board/device_editing.h"
#include "fixture_board.h"

namespace board::test {
namespace {

// The tests build a small level with Fixture, load it through editorBoard into a Board and its
// BoardGlobals, and send presses to devicePress, holePress or eraseDevice. They then read back the
// device records, the grid cells and the state in the globals: the pending link, the colour tables
// and the item in the hand. That state carries over from press to press, so the order of calls
// inside a test matters. Devices are addressed by their index in the board's vectors, and those
// indices shift when a record is removed.
constexpr int L = 0, R = 1;
// The three flags are positional: Ctrl, then Shift, then Tab.
const EditKeys none{};
const EditKeys ctrl{true, false, false};
const EditKeys shift{false, true, false};
const EditKeys tab{false, false, true};

// The fixture as the editor holds it: loaded as its board, the globals' link table ready.
std::pair<Board, BoardGlobals> editorBoard(const Fixture& f) {
    // The creator flag has to be set before the load, since the context is what tells the fixture
    // to build the board for the editor.
    LoadContext ctx;
    ctx.creator = true;
    std::pair<Board, BoardGlobals> out{f.load(ctx), BoardGlobals{}};
    // This runs before any press. The baseline check in LinkBoard expects all seven colour flags
    // to read 0 after it.
    prepareLinkTable(out.second);
    return out;
}

// A board of the editor with two one-shot switches, a laser pair across column 5, a regular
// door and an exit.
class LinkBoard : public ::testing::Test {
protected:
    // Builds the starting level and then names its devices. The added switches land at indices 1
    // and 2 because the fixture's exit switch already sits at 0, and both start with no targets
    // and no colour (-1).
    void SetUp() override {
        Fixture f(9, 12);
        f.snake({{4, 2, cellHead}, {4, 1, 96}}, dirRight);
        f.addSwitch(2, 2, switchOneShot, {}, -1);
        f.addSwitch(2, 3, switchOneShot, {}, -1);
        // The first head names the second as its partner before the second exists, so the identity
        // is reserved here and handed to the second head as its own. With the two calls below,
        // heads at rows 1 and 7 face each other with the beam in rows 2 to 6.
        const int h2 = f.reserveId();
        f.laserHead(1, 5, dirDown, h2);
        f.laserHead(7, 5, dirUp, noId, 1, h2);
        f.beamColumn(5, 2, 6);
        f.regularDoor(4, 8);
        std::tie(b, g) = editorBoard(f);
        // names by identity: S0 is the exit switch of every fixture
        name(b.switches[1].myID, "S1");
        name(b.switches[2].myID, "S2");
        // Names hang on myID and not on the index, so they still fit the right device after a
        // removal has renumbered the vectors.
        name(b.laserHeads[0].myID, "H1");
        name(b.laserHeads[1].myID, "H2");
        name(b.regularDoors[0].myID, "D");
        name(b.exitDoors[0].myID, "E");
    }

    void name(int id, const std::string& n) { names[id] = n; }
    // An identity without a name, noId included, prints as "-", so an idle board reads "pending
    // -".
    std::string nameOf(int id) const {
        auto it = names.find(id);
        return it == names.end() ? "-" : it->second;
    }
    // Heads and doors store their switch as an index, so this goes from index to record to name.
    // The range check lets noDevice print as "-".
    std::string switchName(int index) const {
        return index >= 0 && index < static_cast<int>(b.switches.size()) ? nameOf(b.switches[static_cast<std::size_t>(index)].myID) : "-";
    }
    // A target is a kind plus an index into that kind's vector. The last return takes every kind
    // that is neither a head nor a regular door as an exit door, which holds for the links these
    // tests make.
    std::string targetName(DeviceRef t) const {
        if (!t.valid()) return "-";
        if (t.kind == DeviceKind::LaserHead) return nameOf(b.laserHeads[static_cast<std::size_t>(t.index)].myID);
        if (t.kind == DeviceKind::RegularDoor) return nameOf(b.regularDoors[static_cast<std::size_t>(t.index)].myID);
        return nameOf(b.exitDoors[static_cast<std::size_t>(t.index)].myID);
    }

    // Everything the link model keeps, in one line.
    std::string summary() const {
        std::ostringstream o;
        o << "pending " << nameOf(g.link) << " | flags ";
        for (int i = 0; i < 7; ++i) o << g.linkArray[static_cast<std::size_t>(i)];
        // Starts at 1 to leave out the fixture's exit switch. After S1 is picked up, S2 moves down
        // to index 1 and is still printed.
        for (std::size_t s = 1; s < b.switches.size(); ++s) {
            const Switch& sw = b.switches[s];
            o << " | " << nameOf(sw.myID) << " n" << sw.linkNumber << " f" << sw.link << " [";
            // Only the first sw.links slots count, and they print in list order. This is how a
            // test sees that the slots closed up after an unlink, as when [D H1] becomes [H1].
            for (int k = 0; k < sw.links; ++k) o << (k ? " " : "") << targetName(sw.linkedUp[static_cast<std::size_t>(k)]);
            o << "]";
        }
        for (const LaserHead& h : b.laserHeads)
            o << " | " << nameOf(h.myID) << " " << switchName(h.linkedUp) << " n" << h.linkNumber << " on" << h.state;
        for (const RegularDoor& d : b.regularDoors) o << " | D " << switchName(d.linkedUp) << " n" << d.linkNumber;
        return o.str();
    }

    // Finds the device's present index by name. Call it anew for each press, because a reference
    // kept across a removal may point at a different record. An unknown name fails the test and
    // yields a default reference.
    DeviceRef ref(const std::string& n) const {
        for (std::size_t i = 0; i < b.switches.size(); ++i)
            if (nameOf(b.switches[i].myID) == n) return {DeviceKind::Switch, static_cast<int>(i)};
        for (std::size_t i = 0; i < b.laserHeads.size(); ++i)
            if (nameOf(b.laserHeads[i].myID) == n) return {DeviceKind::LaserHead, static_cast<int>(i)};
        for (std::size_t i = 0; i < b.regularDoors.size(); ++i)
            if (nameOf(b.regularDoors[i].myID) == n) return {DeviceKind::RegularDoor, static_cast<int>(i)};
        for (std::size_t i = 0; i < b.exitDoors.size(); ++i)
            if (nameOf(b.exitDoors[i].myID) == n) return {DeviceKind::ExitDoor, static_cast<int>(i)};
        ADD_FAILURE() << "no device " << n;
        return {};
    }

    // One press with what it should return and the full summary expected after it. Comparing the
    // whole line also catches changes to devices that the press should have left alone.
    struct Step {
        const char* device;
        int button;
        EditKeys keys;
        EditOutcome outcome;
        const char* after;
    };

    // Plays the presses in order on the same board, each starting from what the last one left. The
    // checks are EXPECTs, so after one mismatch the later steps still run and may fail as a
    // consequence; the first failure is the one to read.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            const std::string before = summary();
            EXPECT_EQ(devicePress(b, g, ref(s.device), s.button, s.keys), s.outcome)
                << s.device << " button " << s.button << " from: " << before;
            EXPECT_EQ(summary(), s.after) << "after a press on " << s.device << " from: " << before;
        }
    }

    Board b;
    BoardGlobals g;
    // Maps myID to the short name used in the expected lines; filled by SetUp and never trimmed on
    // removal.
    std::map<int, std::string> names;
};

// Follows one colour through its life: taken by a switch with its first target, shared by further
// targets, freed with the last one and reused by the other switch. Merely starting a link takes no
// colour, so the flags stay 0000000 until D is pressed.
TEST_F(LinkBoard, LinkingAndUnlinkingKeepTheColourSlots) {
    ASSERT_EQ(summary(),
              "pending - | flags 0000000 | S1 n-1 f0 [] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1");
    run({
        {"S1", R, none, EditOutcome::Changed,
         "pending S1 | flags 0000000 | S1 n-1 f1 [] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1"},
        // a link pending from another switch: the second switch waits
        {"S2", R, none, EditOutcome::Nothing,
         "pending S1 | flags 0000000 | S1 n-1 f1 [] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1"},
        // the first target takes the lowest free colour
        {"D", R, none, EditOutcome::Changed,
         "pending - | flags 1000000 | S1 n0 f0 [D] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D S1 n0"},
        {"S1", R, none, EditOutcome::Changed,
         "pending S1 | flags 1000000 | S1 n0 f1 [D] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D S1 n0"},
        // a laser head brings its partner along
        {"H1", R, none, EditOutcome::Changed,
         "pending - | flags 1000000 | S1 n0 f0 [D H1] | S2 n-1 f0 [] | H1 S1 n0 on1 | H2 S1 n0 on1 | D S1 n0"},
        // the second switch takes the next colour
        {"S2", R, none, EditOutcome::Changed,
         "pending S2 | flags 1000000 | S1 n0 f0 [D H1] | S2 n-1 f1 [] | H1 S1 n0 on1 | H2 S1 n0 on1 | D S1 n0"},
        // a door that has its switch does not change switches
        {"D", R, none, EditOutcome::Nothing,
         "pending S2 | flags 1000000 | S1 n0 f0 [D H1] | S2 n-1 f1 [] | H1 S1 n0 on1 | H2 S1 n0 on1 | D S1 n0"},
        // cancelled by a second press
        {"S2", R, none, EditOutcome::Changed,
         "pending - | flags 1000000 | S1 n0 f0 [D H1] | S2 n-1 f0 [] | H1 S1 n0 on1 | H2 S1 n0 on1 | D S1 n0"},
        // unlinking one of two targets keeps the colour taken; the slots close up
        {"D", L, ctrl, EditOutcome::Changed,
         "pending - | flags 1000000 | S1 n0 f0 [H1] | S2 n-1 f0 [] | H1 S1 n0 on1 | H2 S1 n0 on1 | D - n-1"},
        // the last one frees it; the head turns off, its partner loses the switch
        {"H1", L, ctrl, EditOutcome::Changed,
         "pending - | flags 0000000 | S1 n-1 f0 [] | S2 n-1 f0 [] | H1 - n-1 on0 | H2 - n-1 on1 | D - n-1"},
        // the freed colour goes to the next switch
        {"S2", R, none, EditOutcome::Changed,
         "pending S2 | flags 0000000 | S1 n-1 f0 [] | S2 n-1 f1 [] | H1 - n-1 on0 | H2 - n-1 on1 | D - n-1"},
        {"H2", R, none, EditOutcome::Changed,
         "pending - | flags 1000000 | S1 n-1 f0 [] | S2 n0 f0 [H2] | H1 S2 n0 on0 | H2 S2 n0 on1 | D - n-1"},
        // Ctrl + left press on a switch with targets unlinks them all
        {"S2", L, ctrl, EditOutcome::Changed,
         "pending - | flags 0000000 | S1 n-1 f0 [] | S2 n-1 f0 [] | H1 - n-1 on0 | H2 - n-1 on1 | D - n-1"},
        {"S2", L, ctrl, EditOutcome::Nothing,
         "pending - | flags 0000000 | S1 n-1 f0 [] | S2 n-1 f0 [] | H1 - n-1 on0 | H2 - n-1 on1 | D - n-1"},
    });
}

// Covers presses that must return Nothing and leave the state alone. The steps end with a link
// pending from S1, which the code after them relies on.
TEST_F(LinkBoard, PressesThatMayNotAct) {
    run({
        // Tab held: no link starts
        {"S1", R, tab, EditOutcome::Nothing,
         "pending - | flags 0000000 | S1 n-1 f0 [] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1"},
        {"S1", R, none, EditOutcome::Changed,
         "pending S1 | flags 0000000 | S1 n-1 f1 [] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1"},
        // left presses wait while a link is pending
        {"D", L, none, EditOutcome::Nothing,
         "pending S1 | flags 0000000 | S1 n-1 f1 [] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1"},
        {"S2", L, none, EditOutcome::Nothing,
         "pending S1 | flags 0000000 | S1 n-1 f1 [] | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1"},
    });
    // a full hand: no link starts and nothing is picked up
    devicePress(b, g, ref("S1"), R, none);
    // The press just above cancelled the link pending from S1, so the only thing holding back the
    // next two presses is the block in the hand.
    g.mouse = cellBlock;
    EXPECT_EQ(devicePress(b, g, ref("S1"), R, none), EditOutcome::Nothing);
    EXPECT_EQ(devicePress(b, g, ref("S1"), L, none), EditOutcome::Nothing);
    // Still noId, which shows that the refused right press did not quietly start a link.
    EXPECT_EQ(g.link, noId);
}

// Hangs D and H1 on S1, then lifts S1. Both targets must lose their switch and the colour flag
// must drop to 0. The heads stay on here, unlike after a Ctrl + left press on H1, which turns that
// head off.
TEST_F(LinkBoard, PickingUpALinkedSwitchUnlinksItsTargets) {
    devicePress(b, g, ref("S1"), R, none);
    devicePress(b, g, ref("D"), R, none);
    devicePress(b, g, ref("S1"), R, none);
    devicePress(b, g, ref("H1"), R, none);
    EXPECT_EQ(devicePress(b, g, ref("S1"), L, none), EditOutcome::Removed);
    EXPECT_EQ(g.mouse, itemSwitch);
    // the records after it keep their links
    EXPECT_EQ(summary(), "pending - | flags 0000000 | S2 n-1 f0 [] | H1 - n-1 on1 | H2 - n-1 on1 | D - n-1");
    // The hand still holds the lifted switch, so this press must be ignored. Had it started a
    // link, the same press after the hand is emptied would cancel it, and D would end up without a
    // switch in the last summary.
    devicePress(b, g, ref("S2"), R, none);
    g.mouse = 0;
    devicePress(b, g, ref("S2"), R, none);
    devicePress(b, g, ref("D"), R, none);
    EXPECT_EQ(summary(), "pending - | flags 1000000 | S2 n0 f0 [D] | H1 - n-1 on1 | H2 - n-1 on1 | D S2 n0");
}

// Checks that an exit door can be unlinked with Ctrl + left and then lifted with a plain left
// press.
TEST_F(LinkBoard, AnExitUnlinkedFromItsSwitch) {
    // an exit listed by a switch comes only from a level file; build that link by hand
    Switch& s = b.switches[1];
    // The link is stored in several places that must agree: the switch's target list and count,
    // its colour, the flag of that colour, and the door's index back to switch 1. Setting only
    // some of them would give the unlink a state that no press leaves behind.
    s.linkedUp[0] = {DeviceKind::ExitDoor, 0};
    s.links = 1;
    s.linkNumber = 3;
    g.linkArray[3] = 1;
    b.exitDoors[0].linkedUp = 1;
    EXPECT_EQ(devicePress(b, g, ref("E"), L, ctrl), EditOutcome::Changed);
    EXPECT_EQ(b.exitDoors[0].linkedUp, noDevice);
    EXPECT_EQ(s.links, 0);
    // The exit was the only target, so the switch gives up colour 3 and its flag is cleared, as
    // with any last target.
    EXPECT_EQ(s.linkNumber, -1);
    EXPECT_EQ(g.linkArray[3], 0);
    // and picked up
    const int r = b.exitDoors[0].objY, c = b.exitDoors[0].objX;
    // The door's position was copied beforehand because this press erases the record it came from.
    EXPECT_EQ(devicePress(b, g, ref("E"), L, none), EditOutcome::Removed);
    EXPECT_EQ(g.mouse, cellExitClosed);
    EXPECT_EQ(b.cell(r, c), cellEmpty);
    EXPECT_TRUE(b.exitDoors.empty());
}

// One device on an otherwise plain editor board, picked up with a left press.
struct PickUp {
    const char* what;
    // Must place its device at row 4, column 5, the cell the test checks afterwards.
    std::function<void(Fixture&)> build;
    DeviceKind kind;
    EditKeys keys;
    // The value expected in g.mouse. For doors, arrows and heads it depends on the state or
    // direction, so an open and a closed door give different items.
    int hand;
};

class PickUps : public ::testing::TestWithParam<PickUp> {};

// Each case runs on its own fresh board. A switch under test is the last in the list, behind the
// fixture's exit switch; any other kind is alone in its vector and has index 0.
TEST_P(PickUps, TheHandTakesTheDeviceAndItsCellEmpties) {
    const PickUp& p = GetParam();
    Fixture f(7, 10);
    f.snake({{3, 2, cellHead}, {3, 1, 96}}, dirRight);
    p.build(f);
    auto [b, g] = editorBoard(f);
    // the fixture's own exit switch is the first switch
    const int index = p.kind == DeviceKind::Switch ? static_cast<int>(b.switches.size()) - 1 : 0;
    const int before = static_cast<int>(b.creationOrder.size());
    EXPECT_EQ(devicePress(b, g, {p.kind, index}, L, p.keys), EditOutcome::Removed) << p.what;
    EXPECT_EQ(g.mouse, p.hand) << p.what;
    EXPECT_EQ(b.cell(4, 5), cellEmpty) << p.what;
    // The device must also leave the creation order, and exactly one entry may go.
    EXPECT_EQ(static_cast<int>(b.creationOrder.size()), before - 1) << p.what;
}

// The two rows with Ctrl held show devices that are lifted all the same. A one-shot switch without
// targets differs: there Ctrl + left returns Nothing, as the linking test above shows.
INSTANTIATE_TEST_SUITE_P(
    Devices, PickUps,
    ::testing::Values(
        PickUp{"one-shot switch", [](Fixture& f) { f.addSwitch(4, 5, switchOneShot, {}, -1); }, DeviceKind::Switch, none, itemSwitch},
        PickUp{"held switch", [](Fixture& f) { f.addSwitch(4, 5, switchHeld, {}, -1); }, DeviceKind::Switch, none, itemSwitchHold},
        PickUp{"exit switch, Ctrl held", [](Fixture& f) { f.addSwitch(4, 5, switchExit, {}, -1); }, DeviceKind::Switch, ctrl, itemSwitchExit},
        PickUp{"closed regular door", [](Fixture& f) { f.regularDoor(4, 5, 1); }, DeviceKind::RegularDoor, none, cellRegularDoorClosed},
        PickUp{"open regular door", [](Fixture& f) { f.regularDoor(4, 5, 0); }, DeviceKind::RegularDoor, none, cellRegularDoorOpen},
        PickUp{"open moving door", [](Fixture& f) { f.doorMove(4, 5, 0); }, DeviceKind::DoorMove, none, cellDoorMoveOpen},
        PickUp{"closed moving door, Ctrl held", [](Fixture& f) { f.doorMove(4, 5, 1); }, DeviceKind::DoorMove, ctrl, cellDoorMoveClosed},
        PickUp{"arrow down", [](Fixture& f) { f.oneWay(4, 5, dirDown); }, DeviceKind::OneWay, none, cellOneWayDown},
        PickUp{"laser head firing right", [](Fixture& f) { f.laserHead(4, 5, dirRight, noId, 0); }, DeviceKind::LaserHead, none, cellLaserHeadRight},
        PickUp{"unpaired hole", [](Fixture& f) { f.hole(4, 5, noId); }, DeviceKind::Hole, none, cellHole}));

TEST(DeviceEditing, PickingUpAPairedHeadEmptiesItsWholeLineAndTurnsThePartnerOff) {
    Fixture f(9, 12);
    f.snake({{4, 2, cellHead}, {4, 1, 96}}, dirRight);
    const int h2 = f.reserveId();
    f.laserHead(1, 5, dirDown, h2);
    f.laserHead(7, 5, dirUp, noId, 1, h2);
    f.beamColumn(5, 2, 6);
    // A block standing in the beam's path at row 4, to show that the clearing does not stop at it.
    f.cell(4, 5, cellBlock);
    auto [b, g] = editorBoard(f);
    // Confirms that the load turned the partner's identity into index 1. Without a real pair, the
    // checks below would only describe a lone head.
    ASSERT_EQ(b.laserHeads[0].laserLinked, 1);
    EXPECT_EQ(devicePress(b, g, {DeviceKind::LaserHead, 0}, L, none), EditOutcome::Removed);
    EXPECT_EQ(g.mouse, cellLaserHeadDown);
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(b.cell(r, 5), cellEmpty) << "row " << r;   // the block too
        EXPECT_EQ(b.bgGrid.at(r, 5), decoNone) << "row " << r;
    }
    EXPECT_EQ(b.cell(7, 5), cellLaserHeadUp);
    // The partner was index 1 and is now index 0. It must be off and must not keep a reference to
    // the erased record.
    ASSERT_EQ(b.laserHeads.size(), 1u);
    EXPECT_EQ(b.laserHeads[0].laserLinked, noDevice);
    EXPECT_EQ(b.laserHeads[0].state, 0);
    EXPECT_EQ(b.laserHeads[0].frame, 0);
}

// Shift + right presses on two heads facing each other down a column, with the column's
// cells between them as given; what both grids hold there afterwards.
struct Pairing {
    // One column of cells before the pairing and what both grids must hold after it; the three
    // vectors have equal length and run from top to bottom.
    const char* what;
    std::vector<int> between;   // rows 2 .. of column 5, the head above in row 1
    std::vector<int> game;
    std::vector<int> memory;
};

class LaserPairing : public ::testing::TestWithParam<Pairing> {};

// Puts two heads with no partner in column 5 at rows 1 and 2 + n, with the n given cells between
// them. The height n + 4 leaves one border row below the lower head: for n = 3 that head is at row
// 5 of 7 rows. With n = 0 the minimum of 5 applies.
TEST_P(LaserPairing, TheBeamIsLaidAlongTheHeadsLine) {
    const Pairing& p = GetParam();
    const int n = static_cast<int>(p.between.size());
    Fixture f(std::max(5, n + 4), 10);
    f.snake({{1, 2, cellHead}, {1, 1, 96}}, dirRight);
    f.laserHead(1, 5, dirDown, noId, 0);
    f.laserHead(2 + n, 5, dirUp, noId, 0);
    for (int k = 0; k < n; ++k) f.cell(2 + k, 5, p.between[static_cast<std::size_t>(k)]);
    auto [b, g] = editorBoard(f);
    // The first Shift + right press only makes the lower head wait; g.laserLink keeps its
    // identity, not its index.
    EXPECT_EQ(devicePress(b, g, {DeviceKind::LaserHead, 1}, R, shift), EditOutcome::Changed);
    EXPECT_EQ(g.laserLink, b.laserHeads[1].myID);
    // the pairing lays the line of the head pressed second, firing down
    EXPECT_EQ(devicePress(b, g, {DeviceKind::LaserHead, 0}, R, shift), EditOutcome::Changed);
    EXPECT_EQ(g.laserLink, noId);
    EXPECT_EQ(b.laserHeads[0].laserLinked, 1);
    EXPECT_EQ(b.laserHeads[1].laserLinked, 0);
    // Both heads were built turned off, so these two checks show that pairing switches them on.
    EXPECT_EQ(b.laserHeads[0].state, 1);
    EXPECT_EQ(b.laserHeads[1].frame, 1);
    // Reads the same n cells from both grids, since the visible cell and the remembered one may
    // differ.
    std::vector<int> game, memory;
    for (int k = 0; k < n; ++k) {
        game.push_back(b.cell(2 + k, 5));
        memory.push_back(b.bgGrid.at(2 + k, 5));
    }
    EXPECT_EQ(game, p.game) << p.what;
    EXPECT_EQ(memory, p.memory) << p.what;
}

// In the game grid a block keeps its own cell and the space between two blocks stays 0, while the
// remembered line runs the full length. In the last case rows 2 to 7 show 140, 40, 0, 0, 40, 142,
// but the memory holds 420, four times 421, then 422. A single cell gets the end piece 142, not
// the starting piece 140.
INSTANTIATE_TEST_SUITE_P(
    Lines, LaserPairing,
    ::testing::Values(
        Pairing{"nothing between", {}, {}, {}},
        Pairing{"one cell: the piece next to the facing head", {0}, {142}, {422}},
        Pairing{"three cells", {0, 0, 0}, {140, 141, 142}, {420, 421, 422}},
        Pairing{"one block: lit on both sides", {0, 40, 0}, {140, 40, 142}, {420, 421, 422}},
        Pairing{"two blocks: dark between them", {0, 40, 0, 0, 40, 0}, {140, 40, 0, 0, 40, 142},
                {420, 421, 421, 421, 421, 422}}));

// A plain right press turns a head or an arrow one step, here from left to up, and flips a door
// between open and closed. The record and the grid cell must change together.
TEST(DeviceEditing, TurningHeadsArrowsAndDoors) {
    Fixture f(7, 10);
    f.snake({{3, 2, cellHead}, {3, 1, 96}}, dirRight);
    f.laserHead(1, 5, dirLeft, noId, 0);
    f.oneWay(4, 5, dirLeft);
    f.doorMove(4, 6, 0);
    f.regularDoor(4, 7, 1);
    auto [b, g] = editorBoard(f);
    EXPECT_EQ(devicePress(b, g, {DeviceKind::LaserHead, 0}, R, none), EditOutcome::Changed);
    EXPECT_EQ(b.laserHeads[0].angle, dirUp);
    EXPECT_EQ(b.cell(1, 5), cellLaserHeadUp);
    EXPECT_EQ(devicePress(b, g, {DeviceKind::OneWay, 0}, R, none), EditOutcome::Changed);
    EXPECT_EQ(b.oneWays[0].dir, dirUp);
    EXPECT_EQ(b.cell(4, 5), cellOneWayUp);
    EXPECT_EQ(devicePress(b, g, {DeviceKind::DoorMove, 0}, R, none), EditOutcome::Changed);
    EXPECT_EQ(b.doorMoves[0].state, 1);
    EXPECT_EQ(b.cell(4, 6), cellDoorMoveClosed);
    // For both kinds of door the frame is the opposite of the state: closing the moving door gives
    // state 1 and frame 0, opening the regular door gives state 0 and frame 1.
    EXPECT_EQ(b.doorMoves[0].frame, 0);
    EXPECT_EQ(devicePress(b, g, {DeviceKind::RegularDoor, 0}, R, none), EditOutcome::Changed);
    EXPECT_EQ(b.regularDoors[0].state, 0);
    EXPECT_EQ(b.cell(4, 7), cellRegularDoorOpen);
    EXPECT_EQ(b.regularDoors[0].frame, 1);
}

// Holes 0 to 3 lie in columns 4 to 7 of row 2. The steps build on each other: two pairs take
// colours 0 and 1, the first pair is undone and made again, and then one of its holes is lifted.
TEST(DeviceEditing, HolePairsTakeAndFreeTheirColours) {
    Fixture f(7, 12);
    f.snake({{3, 2, cellHead}, {3, 1, 96}}, dirRight);
    for (int c = 4; c <= 7; ++c) f.hole(2, c, noId);
    auto [b, g] = editorBoard(f);
    auto press = [&](int i, int button, EditKeys k) { return holePress(b, g, i, button, k); };
    EXPECT_EQ(press(0, R, ctrl), EditOutcome::Nothing);   // Ctrl starts no pairing
    EXPECT_EQ(press(0, R, none), EditOutcome::Changed);
    EXPECT_EQ(press(1, R, none), EditOutcome::Changed);
    EXPECT_EQ(b.holes[0].linkedUp, 1);
    EXPECT_EQ(b.holes[1].linkedUp, 0);
    EXPECT_EQ(b.holes[0].pairColour, 0);
    EXPECT_EQ(b.holes[1].pairColour, 0);
    // The colour's slot holds the identity of the hole that waited, not of the one that completed
    // the pair; 0 marks a free slot.
    EXPECT_EQ(g.portalArray[0], b.holes[0].myID);
    press(2, R, none);
    press(3, R, none);
    EXPECT_EQ(b.holes[2].pairColour, 1);
    // unpairing frees the colour for the next pair
    EXPECT_EQ(press(1, L, ctrl), EditOutcome::Changed);
    EXPECT_EQ(b.holes[0].linkedUp, noDevice);
    EXPECT_EQ(b.holes[1].pairColour, -1);
    EXPECT_EQ(g.portalArray[0], 0);
    // Pressed in the reverse order this time. The pair gets colour 0 again, because the lowest
    // free slot is taken even while colour 1 is in use.
    press(1, R, none);
    press(0, R, none);
    EXPECT_EQ(b.holes[0].pairColour, 0);
    // picking one up empties its cell, frees its colour and leaves its partner unpaired
    EXPECT_EQ(press(0, L, none), EditOutcome::Removed);
    EXPECT_EQ(b.cell(2, 4), cellEmpty);
    EXPECT_EQ(g.mouse, cellHole);
    EXPECT_EQ(g.portalArray[0], 0);
    EXPECT_EQ(b.holes[0].linkedUp, noDevice);   // the old second hole, now first
    // the other pair's references survive the renumbering
    EXPECT_EQ(b.holes[1].linkedUp, 2);
    // Removing hole 0 moves the old holes 2 and 3 down to 1 and 2, so each stored partner index
    // has to drop by one as well.
    EXPECT_EQ(b.holes[2].linkedUp, 1);
}

// The delete drag's erase: a pair listed under its other head still leaves the switch, and
// a link pending from another switch goes on waiting.
TEST_F(LinkBoard, ErasingUnhangsFromTheListedPlaceAndLeavesAnotherSwitchWaiting) {
    devicePress(b, g, ref("S1"), R, none);
    devicePress(b, g, ref("D"), R, none);
    devicePress(b, g, ref("S1"), R, none);
    devicePress(b, g, ref("H1"), R, none);
    devicePress(b, g, ref("S2"), R, none);
    ASSERT_EQ(summary(),
              "pending S2 | flags 1000000 | S1 n0 f0 [D H1] | S2 n-1 f1 [] | H1 S1 n0 on1 | H2 S1 n0 on1 | D S1 n0");
    // S1 lists the pair under H1, yet H2 is the one erased. The entry must go all the same, and H1
    // is left off and without a switch. The colour stays taken because D still hangs on S1.
    eraseDevice(b, g, ref("H2"));
    EXPECT_EQ(summary(), "pending S2 | flags 1000000 | S1 n0 f0 [D] | S2 n-1 f1 [] | H1 - n-1 on0 | D S1 n0");
    // Rows 2 to 6 held the beam and row 7 held H2 itself.
    for (int r = 2; r <= 7; ++r) {
        EXPECT_EQ(b.cell(r, 5), cellEmpty) << "row " << r;
        EXPECT_EQ(b.bgGrid.at(r, 5), decoNone) << "row " << r;
    }
    // D was the last target of S1, so colour 0 is freed. The erase goes through although S2 is
    // waiting for a target, whereas a left press on D would return Nothing in that state.
    eraseDevice(b, g, ref("D"));
    EXPECT_EQ(summary(), "pending S2 | flags 0000000 | S1 n-1 f0 [] | S2 n-1 f1 [] | H1 - n-1 on0");
    EXPECT_EQ(b.cell(4, 8), cellEmpty);
}

// Shift + right presses: the head at row 4, column 2 waits, then the other completes.
struct FacingCase {
    const char* what;
    // Direction of the head that is pressed first, fixed at row 4, column 2.
    int waitingAngle;
    int r, c, angle;   // the completing head
    bool pairs;
};

class LaserFacing : public ::testing::TestWithParam<FacingCase> {};

// Head 0 waits and head 1 tries to complete the pair. Two heads pair only when they share a line
// and each fires towards the other.
TEST_P(LaserFacing, OnlyHeadsFacingEachOtherPair) {
    const FacingCase& p = GetParam();
    Fixture f(9, 12);
    f.snake({{7, 2, cellHead}, {7, 1, 96}}, dirRight);
    f.laserHead(4, 2, p.waitingAngle, noId, 0);
    f.laserHead(p.r, p.c, p.angle, noId, 0);
    auto [b, g] = editorBoard(f);
    // Copied before both presses, so the comparison also shows that merely waiting leaves the
    // grids alone.
    const Board before = b;
    devicePress(b, g, {DeviceKind::LaserHead, 0}, R, shift);
    devicePress(b, g, {DeviceKind::LaserHead, 1}, R, shift);
    EXPECT_EQ(b.laserHeads[0].laserLinked != noDevice, p.pairs) << p.what;
    if (!p.pairs) {
        EXPECT_EQ(g.laserLink, b.laserHeads[0].myID) << p.what << ": the wait stays";
        EXPECT_EQ(b.gameGrid, before.gameGrid) << p.what;
        EXPECT_EQ(b.bgGrid, before.bgGrid) << p.what;
    }
}

// Each refused case breaks one part of the rule. With both firing right in row 4, the head at
// column 2 aims at column 8 but that one fires away; in "another row" the directions are opposite,
// but rows 4 and 2 differ.
INSTANTIATE_TEST_SUITE_P(
    Heads, LaserFacing,
    ::testing::Values(FacingCase{"face each other along the row", dirRight, 4, 8, dirLeft, true},
                      FacingCase{"same row, back to back", dirLeft, 4, 8, dirRight, false},
                      FacingCase{"same row, both firing right", dirRight, 4, 8, dirRight, false},
                      FacingCase{"another row", dirRight, 2, 8, dirLeft, false},
                      FacingCase{"same column, both firing down", dirDown, 1, 2, dirDown, false}));

// A partner turned after the pairing faces nothing: the erase takes only the remembered beam.
TEST(DeviceEditing, ErasingAHeadWhosePartnerTurnedKeepsWhatLiesBeyondTheBeam) {
    Fixture f(9, 12);
    f.snake({{4, 2, cellHead}, {4, 1, 96}}, dirRight);
    const int h2 = f.reserveId();
    f.laserHead(1, 5, dirDown, h2);
    f.laserHead(7, 5, dirUp, noId, 1, h2);
    f.beamColumn(5, 2, 6);
    auto [b, g] = editorBoard(f);
    devicePress(b, g, {DeviceKind::LaserHead, 1}, R, none);   // turns to fire right
    // Stops the test if the partner did not turn, since the erase below would then meet an
    // ordinary facing pair.
    ASSERT_EQ(b.cell(7, 5), cellLaserHeadRight);
    eraseDevice(b, g, {DeviceKind::LaserHead, 0});
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(b.cell(r, 5), cellEmpty) << "row " << r;
        EXPECT_EQ(b.bgGrid.at(r, 5), decoNone) << "row " << r;
    }
    // The turned head and the wall under it lie on the same column just past the beam. An erase
    // that kept going down after row 6 would wipe them out.
    EXPECT_EQ(b.cell(7, 5), cellLaserHeadRight);
    EXPECT_EQ(b.cell(8, 5), cellWall);
    ASSERT_EQ(b.laserHeads.size(), 1u);
    EXPECT_EQ(b.laserHeads[0].laserLinked, noDevice);
}

// Holes 0 and 1 pair first, then hole 2 waits and takes hole 0 over. Hole 1 must end up with
// neither partner nor colour.
TEST(DeviceEditing, PairingAPairedHoleUndoesItsOldPairFirst) {
    Fixture f(7, 12);
    f.snake({{3, 2, cellHead}, {3, 1, 96}}, dirRight);
    for (int c = 4; c <= 6; ++c) f.hole(2, c, noId);
    auto [b, g] = editorBoard(f);
    holePress(b, g, 0, R, none);
    holePress(b, g, 1, R, none);
    ASSERT_EQ(g.portalArray[0], b.holes[0].myID);
    holePress(b, g, 2, R, none);   // the third hole waits
    holePress(b, g, 0, R, none);   // and pairs with the first
    EXPECT_EQ(b.holes[0].linkedUp, 2);
    EXPECT_EQ(b.holes[2].linkedUp, 0);
    EXPECT_EQ(b.holes[1].linkedUp, noDevice);
    EXPECT_EQ(b.holes[1].pairColour, -1);
    EXPECT_EQ(b.holes[0].pairColour, 0);
    // Colour 0 was freed before the new pair chose one, so slot 0 now names hole 2, the one that
    // waited. If the old pair were undone afterwards, the new pair would have landed on colour 1.
    EXPECT_EQ(g.portalArray, (std::array<int, 3>{b.holes[2].myID, 0, 0}));
}

}  // namespace
}  // namespace board::test
