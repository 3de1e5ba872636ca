// Switches, doors, one-way arrows and the exit.
#include "board/device_rules.h"

#include "fixture_board.h"

namespace board::test {
namespace {

// The head starts on (3,3), meets the block on column 5 and pushes it onto the switch on 6. A
// press by a block counts in stSwitchesBlock as well as in stSwitches.
TEST(Switch, ABlockPushedOntoItPressesIt) {
    Fixture f = fixtureA();
    f.cell(3, 5, cellBlock);
    const int door = f.regularDoor(1, 6);
    // The fixture's constructor has already added the exit switch as switches[0], so a test's own
    // first switch is switches[1].
    f.addSwitch(3, 6, switchOneShot, {door}, 0);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.switches[1].state, 1);
    EXPECT_EQ(statTotal(b, "stSwitchesBlock"), 1);
    EXPECT_EQ(statTotal(b, "stSwitches"), 1);
    EXPECT_TRUE(achievementAsked(b, 47));
    EXPECT_EQ(b.cell(1, 6), cellRegularDoorOpen);
}

// The door stands right behind the switch, so it must open before the head's next step. The snake
// ends on columns 8, 7 and 6, which leaves the open door on 5 visible again. State 0 is open, 1
// closed.
TEST(Switch, OneShotOpensItsDoorForTheRestOfTheAttempt) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(3, 5);
    f.addSwitch(3, 4, switchOneShot, {door}, 0);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.headCol(), 8);
    EXPECT_EQ(b.cell(3, 5), cellRegularDoorOpen);
    EXPECT_EQ(b.regularDoors[0].state, 0);
    EXPECT_EQ(b.switches[1].state, 1);
    EXPECT_EQ(statTotal(b, "stSwitches"), 1);
    EXPECT_EQ(countSounds(b, BoardSound::switchOn), 1);
}

// Within a frame the switches step before the doors: the tail leaving a held switch closes
// its door before the head reaches it.
TEST(Switch, HeldSwitchClosesItsDoorWhenTheTailLeaves) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(3, 8);
    f.addSwitch(3, 4, switchHeld, {door}, 0);
    Board b = f.load();
    swipe(b, dirRight);
    // The tail runs two cells behind the head: with the head on 6 it still holds the switch on 4,
    // with the head on 7 it has left, and the door on 8 shuts.
    EXPECT_EQ(b.headCol(), 7);
    EXPECT_EQ(b.cell(3, 8), cellRegularDoorClosed);
    EXPECT_EQ(b.regularDoors[0].state, 1);
    EXPECT_EQ(b.switches[1].state, 0);
    EXPECT_EQ(countSounds(b, BoardSound::switchOff), 1);
}

TEST(Switch, HeldSwitchUnderTheStandingSnakeStaysPressed) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(1, 1);
    f.addSwitch(3, 5, switchHeld, {door}, 0);
    f.cell(3, 8, cellWall);
    Board b = f.load();
    swipe(b, dirRight);   // stops with the tail on the switch
    ASSERT_EQ(b.headCol(), 7);
    EXPECT_EQ(b.switches[1].state, 1);
    for (int i = 0; i < 5; ++i) stepFrame(b);
    EXPECT_EQ(b.switches[1].state, 1);
    stepFrame(b, dirUp);   // the first sliding frame after the tail has left
    EXPECT_EQ(b.switches[1].state, 0);
}

// Switches react only while the snake slides, so the stale press outlives three standing frames
// and is dropped in the frame of the swipe up.
TEST(Switch, AVacatedSwitchIsReleasedInTheNextSlide) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(1, 1);
    f.addSwitch(3, 4, switchHeld, {door}, 0);
    Board b = f.load();
    b.switches[1].state = 1;   // pressed earlier; nothing on it now
    for (int i = 0; i < 3; ++i) stepFrame(b);
    EXPECT_EQ(b.switches[1].state, 1);
    stepFrame(b, dirUp);
    EXPECT_EQ(b.switches[1].state, 0);
}

TEST(Switch, HeldSwitchOpensOnEveryPressAndTogglesOnEveryRelease) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(1, 8);
    f.addSwitch(3, 5, switchHeld, {door}, 0);
    Board b = f.load();
    const int sw = 1;
    // Press and release by hand, as the snake would.
    b.mySpeed = 1;
    // The switch is pressed by whatever fills its cell, so a block can stand for the snake;
    // mySpeed is 1 because a standing snake leaves switches alone. Each switch step comes before
    // the door's step, as in a frame. The door's state goes 1, 0, 1, 0.
    b.setCell(3, 5, cellBlock);
    switchStep(b, sw);
    regularDoorStep(b, 0);
    EXPECT_EQ(b.cell(1, 8), cellRegularDoorOpen);
    b.setCell(3, 5, 0);
    switchStep(b, sw);
    regularDoorStep(b, 0);
    EXPECT_EQ(b.cell(1, 8), cellRegularDoorClosed);
    b.setCell(3, 5, cellBlock);
    switchStep(b, sw);
    regularDoorStep(b, 0);
    EXPECT_EQ(b.cell(1, 8), cellRegularDoorOpen);
    EXPECT_EQ(b.regularDoors[0].frame, 1);
}

TEST(Switch, PressCountsTowardTheFiftiethPress) {
    Fixture f = fixtureA();
    f.addSwitch(3, 4, switchOneShot, {}, -1);
    Board b = f.load();
    stepFrame(b, dirRight);
    bool gated = false;
    // The first press already raises the request, with the stat key and the minimum of 50 attached
    // as its condition. gateKey is tested first because building a std::string from a null pointer
    // is undefined.
    for (const BoardEvent& e : b.events)
        if (e.kind == BoardEventKind::Achievement && e.number == 48)
            gated = e.gateKey && std::string(e.gateKey) == "stSwitches" && e.gateMin == 50;
    EXPECT_TRUE(gated);
}

TEST(Switch, NothingHappensWhileTheSnakeStands) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(1, 1);
    f.addSwitch(3, 3, switchOneShot, {door}, 0);   // under the head
    Board b = f.load();
    for (int i = 0; i < 3; ++i) stepFrame(b);
    EXPECT_EQ(b.switches[1].state, 0);
}

TEST(Switch, ExitSwitchOpensTheExit) {
    // The exit switch lies one step ahead of the head, so a single frame both presses it and opens
    // the exit.
    Fixture f(7, 10, {1, 9}, {3, 4});
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    Board b = f.load();
    stepFrame(b, dirRight);
    EXPECT_EQ(b.switches[0].state, 1);
    EXPECT_EQ(b.switches[0].frame, 1);
    EXPECT_EQ(b.cell(1, 9), cellExitOpen);
    EXPECT_EQ(b.exitDoors[0].imageSpeed, 1);
    EXPECT_EQ(countSounds(b, BoardSound::exitOpen), 1);
}

// Neither head names a partner, so the bottom one keeps state 1 when the top one goes off, though
// the beam cells between them are cleared.
TEST(Switch, PressingTurnsOffOnlyTheListedUnpairedHead) {
    Fixture f = fixtureA();
    const int top = f.laserHead(0, 6, dirDown);
    f.laserHead(6, 6, dirUp);
    f.beamColumn(6, 1, 5);
    f.addSwitch(3, 4, switchOneShot, {top}, 0);
    Board b = f.load();
    swipe(b, dirRight);
    EXPECT_EQ(b.laserHeads[0].state, 0);
    EXPECT_EQ(b.laserHeads[1].state, 1);
    EXPECT_EQ(b.headCol(), 8);   // the beam cells were cleared
    // Row 3 is left out because the tail rests on (3,6) when the head stops on column 8.
    for (int r : {1, 2, 4, 5}) EXPECT_EQ(b.cell(r, 6), 0) << r;
}

TEST(Door, MovingDoorsToggleOnEveryAcceptedSwipe) {
    struct Case {
        int doorCol, state;
        int headCol;   // where the slide ends
        int doorCode;  // afterwards
    };
    // The open door on 5 closes ahead of the head, which stops on 4. The open door on 4 is entered
    // in the very swipe that closes it, and shows closed once the snake has passed. The closed
    // door on 5 opens before the head arrives.
    for (const Case& c : {Case{5, 0, 4, cellDoorMoveClosed}, Case{4, 0, 8, cellDoorMoveClosed},
                          Case{5, 1, 8, cellDoorMoveOpen}}) {
        Fixture f = fixtureA();
        f.doorMove(3, c.doorCol, c.state);
        Board b = f.load();
        swipe(b, dirRight);
        EXPECT_EQ(b.headCol(), c.headCol) << c.doorCol << "/" << c.state;
        EXPECT_EQ(b.cell(3, c.doorCol), c.doorCode) << c.doorCol << "/" << c.state;
    }
}

TEST(Door, ARefusedSwipeDoesNotToggle) {
    Fixture f = fixtureA();
    f.doorMove(1, 5, 0);
    Board b = f.load();
    EXPECT_FALSE(swipe(b, dirLeft));
    EXPECT_EQ(b.doorMoves[0].state, 0);
    EXPECT_EQ(b.cell(1, 5), cellDoorMoveOpen);
}

TEST(Door, ASnakeStandingInAnOpenDoorWhenItClosesKeepsItsCell) {
    Fixture f = fixtureA();
    f.doorMove(3, 2, 0);
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    Board b = f.load();
    stepFrame(b, dirUp);
    // The state turns at once, but the closed code has to wait until the tail is off the cell.
    EXPECT_EQ(b.doorMoves[0].state, 1);
    EXPECT_TRUE(isSnakePiece(b.cell(3, 2)));
    stepFrame(b);   // the tail leaves (3,2)
    stepFrame(b);
    EXPECT_EQ(b.cell(3, 2), cellDoorMoveClosed);
    EXPECT_EQ(b.doorMoves[0].animationPlay, 2);
}

TEST(Door, TheTailLeavingAnOpenDoorLeavesItOpen) {
    Board b;
    b.gameGrid = Grid(5, 5, cellWall);
    b.doorMoves.push_back(DoorMove{2, 2, 0, 0, 0, 9});
    b.creationOrder.push_back({DeviceKind::DoorMove, 0});
    runDevices(b);
    EXPECT_EQ(b.cell(2, 2), cellDoorMoveOpen);
    EXPECT_EQ(b.doorMoves[0].frame, 9);
}

TEST(Door, ABlockPushedOffARegularDoorLetsItWriteItselfBack) {
    Fixture f = fixtureA();
    f.regularDoor(3, 5, 0);
    // This must follow regularDoor(), which writes the door's code into the same cell; the door's
    // record stays in the level beneath the block.
    f.cell(3, 5, cellBlock);
    Board b = f.load();
    swipe(b, dirRight);   // pushes the block off the door; the tail stops on it
    EXPECT_EQ(b.cell(3, 8), cellBlock);
    EXPECT_TRUE(isSnakePiece(b.cell(3, 5)));
    swipe(b, dirDown);
    EXPECT_EQ(b.cell(3, 5), cellRegularDoorOpen);
}

TEST(Door, AnArrowWritesItselfBackWhenItsCellEmpties) {
    Fixture f = fixtureA();
    f.oneWay(3, 5, dirUp);
    f.cell(3, 5, cellBlock);
    Board b = f.load();
    stepFrame(b, dirRight);
    stepFrame(b);   // the block leaves the arrow's cell; the head takes it, against the arrow
    EXPECT_EQ(b.cell(3, 5), cellHead);
    while (b.mySpeed == 1) stepFrame(b);
    // The slide left the block on 8, the head on 7 and the tail on 5, over the arrow, so only this
    // swipe empties the cell.
    swipe(b, dirDown);
    EXPECT_EQ(b.cell(3, 5), cellOneWayUp);
}

TEST(Door, AToggleAskedOfARegularDoorWaitsForItsCell) {
    Board b;
    b.gameGrid = Grid(5, 5, cellWall);
    b.regularDoors.push_back(RegularDoor{1, 2, 2, 0, 1, noDevice, -1, 1});
    b.setCell(2, 2, cellBlock);
    regularDoorStep(b, 0);
    // The state already reads closed while the block keeps the cell; the door's code is written by
    // a later step that finds the cell at 0.
    EXPECT_EQ(b.regularDoors[0].state, 1);
    EXPECT_EQ(b.cell(2, 2), cellBlock);
    b.setCell(2, 2, 0);
    regularDoorStep(b, 0);
    EXPECT_EQ(b.cell(2, 2), cellRegularDoorClosed);
    EXPECT_EQ(b.regularDoors[0].frame, 0);
}

}  // namespace
}  // namespace board::test
