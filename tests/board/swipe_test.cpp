// Reading a swipe from the pointer.
#include "board/swipe_input.h"

#include "fixture_board.h"

namespace board::test {
namespace {

// A press at (x0, y0) in one frame and the pointer at (x1, y1), still held, in the next.
std::optional<int> drag(Board& b, double x0, double y0, double x1, double y1, const ViewRect& view = {}) {
    // The frame of the press only sets the reference point, so it must not give a direction
    // itself.
    EXPECT_FALSE(readSwipe(b, {true, true, x0, y0}, view));
    return readSwipe(b, {false, true, x1, y1}, view);
}

// A press at y 102 or above it on the screen is ignored, and 103 is the first row that counts. The
// distance has to exceed 70 pixels on the larger axis, and equal distances go to the vertical one.
TEST(SwipeInput, ThresholdsBandAndTies) {
    struct Case {
        const char* what;
        double x0, y0, x1, y1;
        std::optional<int> dir;
    };
    const std::vector<Case> cases = {
        {"a press on the top band", 600, 50, 700, 50, std::nullopt},
        {"a press on the band's last row", 600, 102, 700, 102, std::nullopt},
        {"a press just below the band", 600, 103, 700, 103, dirRight},
        {"70 pixels do nothing", 600, 400, 670, 400, std::nullopt},
        {"71 pixels move right", 600, 400, 671, 400, dirRight},
        {"71 pixels move left", 600, 400, 529, 400, dirLeft},
        {"71 pixels move up", 600, 400, 600, 329, dirUp},
        {"71 pixels move down", 600, 400, 600, 471, dirDown},
        {"a tie reads as vertical", 600, 400, 680, 480, dirDown},
        {"a tie upward", 600, 400, 520, 320, dirUp},
        {"the larger axis wins", 600, 400, 700, 330, dirRight},
    };
    for (const Case& c : cases) {
        Board b;
        EXPECT_EQ(drag(b, c.x0, c.y0, c.x1, c.y1), c.dir) << c.what;
    }
}

TEST(SwipeInput, TheBandFollowsTheView) {
    const ViewRect view{100, 50, 1280, 720};
    Board b;
    // The band is measured from the top of the view: 50 + 102 = 152 is its last row.
    EXPECT_EQ(drag(b, 600, 152, 700, 152, view), std::nullopt);
    EXPECT_EQ(drag(b, 600, 153, 700, 153, view), dirRight);
}

TEST(SwipeInput, LettingGoEndsTheGesture) {
    Board b;
    readSwipe(b, {true, true, 600, 400}, {});
    // The pointer is 100 pixels away, but it is no longer held, so the gesture ends without a
    // swipe. Holding again without a new press does not revive it.
    EXPECT_FALSE(readSwipe(b, {false, false, 700, 400}, {}));
    EXPECT_EQ(b.touch, 0);
    EXPECT_FALSE(readSwipe(b, {false, true, 800, 400}, {}));
}

TEST(SwipeInput, SlowDragAddsUp) {
    Board b;
    readSwipe(b, {true, true, 600, 400}, {});
    // 40 pixels are too few, and the reference point stays at 600. The next frame is therefore 80
    // pixels away and not 40, which is enough.
    EXPECT_FALSE(readSwipe(b, {false, true, 640, 400}, {}));
    EXPECT_EQ(readSwipe(b, {false, true, 680, 400}, {}), dirRight);
}

TEST(SwipeInput, ARefusedSwipeLeavesTheGestureRunning) {
    Board b = fixtureA().load();
    readSwipe(b, {true, true, 600, 400}, {});
    auto d = readSwipe(b, {false, true, 520, 400}, {});
    ASSERT_EQ(d, dirLeft);
    EXPECT_FALSE(trySwipe(b, *d));   // the reverse of the heading
    EXPECT_EQ(b.touch, 1);
    // Reading a direction moved the reference to (520, 400) even though the board refused it, so
    // this is 80 pixels straight up.
    d = readSwipe(b, {false, true, 520, 320}, {});   // measured from the new reference point
    ASSERT_EQ(d, dirUp);
    EXPECT_TRUE(trySwipe(b, *d));
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(b.touch, 0);   // the next swipe needs a new press
    // 120 pixels would be plenty, but the accepted swipe has closed the gesture.
    EXPECT_FALSE(readSwipe(b, {false, true, 520, 200}, {}));
}

TEST(SwipeInput, AcceptingTogglesEveryMovingDoor) {
    Fixture f = fixtureA();
    f.doorMove(1, 5, 0).doorMove(5, 5, 1);
    Board b = f.load();
    // No frame is stepped here: trySwipe itself switches the doors, keeps the former heading in
    // oldDirection and sets the snake moving.
    EXPECT_TRUE(trySwipe(b, dirUp));
    EXPECT_EQ(b.doorMoves[0].doorSwitch, 1);
    EXPECT_EQ(b.doorMoves[1].doorSwitch, 1);
    EXPECT_EQ(b.oldDirection, dirRight);
    EXPECT_EQ(b.myDirection, dirUp);
    EXPECT_EQ(b.mySpeed, 1);
}

}  // namespace
}  // namespace board::test
