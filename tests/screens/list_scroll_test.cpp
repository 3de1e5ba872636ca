// The drag, coast, spring-back and thumb of every scrolled list, on the routines themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "screens/list_geometry.h"
#include "screens/list_scroll.h"

namespace {

using screens::DragInput;
using screens::ScrollMotion;
using screens::ScrollState;

const screens::ViewFrame kView{};   // 1280 x 720, centre (640, 360)

// The input of one frame. The pointer counts as down in every frame but the releasing one, and
// lies in the start area unless a case changes that afterwards.
DragInput at(double along, bool pressed = false, bool released = false) {
    DragInput in;
    in.along = along;
    in.pressed = pressed;
    in.released = released;
    in.down = !released;
    in.inStartArea = true;
    return in;
}

// A drag along a path of pointer positions: pressed at the first, released after the last.
struct DragRun {
    // `started` gathers what single frames report, and `armed` stays at `None` when the drag is
    // not released.
    ScrollState state;
    bool started = false;
    ScrollMotion armed = ScrollMotion::None;
};
// Feeds the path one position a frame. The release repeats the last position, so it adds no
// movement and decides just what motion follows.
DragRun drag(const screens::ScrollFeel& feel, const screens::ScrollBounds& b, double startOffset,
             const std::vector<double>& path, bool release = true) {
    DragRun r;
    r.state.offset = startOffset;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto out = screens::dragFrame(r.state, feel, b, at(path[i], i == 0));
        r.started = r.started || out.started;
    }
    if (release) r.armed = screens::dragFrame(r.state, feel, b, at(path.back(), false, true)).arm;
    return r;
}

// The distance itself isn't enough: the card row starts beyond 12 px and both lists beyond 6, in
// either direction. This leaves a slightly shaky tap as a tap.
TEST(DragStart, StartsOnlyBeyondTheStartDistance) {
    struct Case {
        const char* name;
        screens::ScrollFeel feel;
        double move;
        bool starts;
    };
    const Case cases[] = {
        {"card row 12 px", screens::cardRowFeel(), 12, false},
        {"card row 13 px", screens::cardRowFeel(), 13, true},
        {"card row -13 px", screens::cardRowFeel(), -13, true},
        {"full list 6 px", screens::fullListFeel(), 6, false},
        {"full list 7 px", screens::fullListFeel(), 7, true},
        {"popup list 6 px", screens::popupListFeel(), -6, false},
        {"popup list 7 px", screens::popupListFeel(), -7, true},
    };
    const screens::ScrollBounds b = screens::cardRowBounds(kView, 12);
    for (const Case& c : cases) {
        const DragRun r = drag(c.feel, b, -300, {510, 510 + c.move}, false);
        EXPECT_EQ(r.started, c.starts) << c.name;
        // the frame that starts a drag moves nothing yet
        EXPECT_EQ(r.state.offset, -300) << c.name;
    }
}

// The press lies inside the area, but the held frame lies outside it. A move of 60 px is far
// beyond the 12 px needed, so the area is what stops the drag.
TEST(DragStart, NeedsTheStartArea) {
    ScrollState s;
    DragInput press = at(500, true);
    screens::dragFrame(s, screens::cardRowFeel(), screens::cardRowBounds(kView, 12), press);
    DragInput held = at(560);
    held.inStartArea = false;
    EXPECT_FALSE(screens::dragFrame(s, screens::cardRowFeel(), screens::cardRowBounds(kView, 12), held).started);
    EXPECT_EQ(s.scroll, 0);
}

// A drag already under way from an anchor, fed the pointer positions of later frames.
ScrollState dragging(double offset, double anchor, const screens::ScrollFeel& feel, const screens::ScrollBounds& b,
                     const std::vector<double>& path) {
    ScrollState s;
    // Marks the drag as started, which skips the start distance. The first position of the path
    // then already moves the content.
    s.scroll = 1;
    s.offset = offset;
    s.anchor = anchor;
    for (double p : path) screens::dragFrame(s, feel, b, at(p));
    return s;
}

// Movement below the threshold, 10 px for the row and 6 for the lists, leaves the anchor where it
// is, so slow steps add up instead of being lost. In the fourth row 597, 594 and 591 are 3, 6 and
// 9 px from the anchor and move nothing, then 588 moves the content by the whole 12.
TEST(Drag, FollowsDeltasAboveTheThresholdAndAddsUpSlowOnes) {
    struct Case {
        const char* name;
        screens::ScrollFeel feel;
        std::vector<double> path;   // from the anchor at 600
        double moved;
    };
    const Case cases[] = {
        // the card row: 9 px moves nothing, 10 does; 5 + 5 add up to one jump of 10
        {"row 9", screens::cardRowFeel(), {591}, 0},
        {"row 10", screens::cardRowFeel(), {590}, -10},
        {"row 5 then 5", screens::cardRowFeel(), {595, 590}, -10},
        {"row three slow steps then one more", screens::cardRowFeel(), {597, 594, 591, 588}, -12},
        {"list 5", screens::fullListFeel(), {595}, 0},
        {"list 6", screens::fullListFeel(), {594}, -6},
        {"list 3 then 3", screens::fullListFeel(), {597, 594}, -6},
        {"popup list down 6", screens::popupListFeel(), {606}, 6},
    };
    const screens::ScrollBounds b{1e9, 1e9, 0, -1e9, -1e9};   // far from both ends
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(dragging(0, 600, c.feel, b, c.path).offset, c.moved) << c.name;
}

TEST(Drag, AFlickIsCappedPerFrame) {
    struct Case {
        screens::ScrollFeel feel;
        double cap;
    };
    for (const Case& c : {Case{screens::cardRowFeel(), 130}, Case{screens::fullListFeel(), 75},
                          Case{screens::popupListFeel(), 40}}) {
        screens::ScrollBounds b{1e9, 1e9, 0, -1e9, -1e9};
        // The step from 1000 to 980 starts the drag and moves nothing. The two steps of 200 px
        // that follow are each cut to the cap, so the card row ends at -260.
        DragRun r = drag(c.feel, b, 0, {1000, 980, 780, 580}, false);
        EXPECT_DOUBLE_EQ(r.state.offset, -2 * c.cap);
        // The speed kept for the coast is the capped one, not the pointer's 200 px a frame.
        EXPECT_DOUBLE_EQ(r.state.scrollDif, -c.cap);
        r = drag(c.feel, b, 0, {0, 20, 220}, false);
        EXPECT_DOUBLE_EQ(r.state.offset, c.cap);
    }
}

// Damping depends on where the content lies and on the direction of the pull. Past an end a pull
// further out counts for a third, so 30 px become 10, while a pull back inside counts in full. The
// limit itself isn't past the end, as 0 and -2660 show.
TEST(Drag, PastAnEndMovesAtAThird) {
    const screens::ScrollBounds row = screens::cardRowBounds(kView, 12);   // near damp at 0, far at -2660
    struct Case {
        const char* name;
        double start;
        double pull;
        double moved;
    };
    const Case cases[] = {
        {"row right at its home place", 0, 30, 30},
        {"row right past its home place", 1, 30, 10},
        {"row right within the 40 px margin still damps", 20, 60, 20},
        {"row left within the far end", -2660, -30, -30},
        {"row left past the far end", -2661, -30, -10},
        {"past the far end, pushed back in, full speed", -2700, 30, 30},
    };
    for (const Case& c : cases) {
        const ScrollState s = dragging(c.start, 500, screens::cardRowFeel(), row, {500 + c.pull});
        EXPECT_NEAR(s.offset - c.start, c.moved, 1e-9) << c.name;
    }
}

// A position past an end comes before any speed, so content that is still moving there springs
// back instead of coasting. Both limits are strict: 40 px and -2660 arm no spring. Between 0 and
// 40 the drag is damped, yet a still row stays where it was let go.
TEST(Drag, TheReleaseArmsByWhereTheContentLies) {
    const screens::ScrollBounds row = screens::cardRowBounds(kView, 12);
    struct Case {
        const char* name;
        double offset;
        bool moving;
        ScrollMotion armed;
    };
    const Case cases[] = {
        {"first card 41 px right of home", 41, false, ScrollMotion::SpringNear},
        {"first card 40 px right of home", 40, false, ScrollMotion::None},
        {"within the row, still", -500, false, ScrollMotion::None},
        {"within the row, moving", -500, true, ScrollMotion::Coast},
        {"past the far end", -2661, false, ScrollMotion::SpringFar},
        {"past the near end while moving", 50, true, ScrollMotion::SpringNear},
    };
    for (const Case& c : cases) {
        ScrollState s;
        s.scroll = 1;
        s.offset = c.offset;
        s.scrollDif = c.moving ? -20 : 0;
        // The anchor equals the pointer's position, so the release adds no movement and `offset`
        // must stay as it was.
        s.anchor = 300;
        const auto out = screens::dragFrame(s, screens::cardRowFeel(), row, at(300, false, true));
        EXPECT_EQ(out.arm, c.armed) << c.name;
        EXPECT_EQ(s.scroll, 0) << c.name;
        EXPECT_EQ(s.offset, c.offset) << c.name;
    }
}

// Touching a coasting list holds it: the press clears the speed, and the coast then ends at its
// next frame.
TEST(Drag, APressStopsTheMotion) {
    ScrollState s;
    s.scrollDif = -35;
    screens::dragFrame(s, screens::fullListFeel(), {}, at(400, true));
    EXPECT_EQ(s.scrollDif, 0);
    EXPECT_EQ(screens::coastFrame(s, {}), ScrollMotion::None);
}

TEST(Coast, SlowsByTwoWhileFastThenByOne) {
    ScrollState s;
    s.offset = -100;
    s.scrollDif = -45;
    const screens::ScrollBounds b{0, 0, 0, -5000, -5000};
    // The speed is applied first and reduced afterwards. The steps are 45, 43, 41, 39, 38 and 37,
    // which leaves 36.
    const double expected[] = {-145, -188, -229, -268, -306, -343};
    for (double e : expected) {
        ASSERT_EQ(screens::coastFrame(s, b), ScrollMotion::Coast);
        EXPECT_DOUBLE_EQ(s.offset, e);
    }
    EXPECT_DOUBLE_EQ(s.scrollDif, -36);
    int frames = 0;
    while (screens::coastFrame(s, b) == ScrollMotion::Coast) ++frames;
    EXPECT_EQ(s.scrollDif, 0);
    EXPECT_EQ(frames, 36);   // 36, 35, ... 1, and the frame that finds 0 ends it
}

// Taking off 1 a frame leads from 3.33 to 0.33 and would then pass zero without meeting it. The
// speed has to be set to exactly 0 there, or a check for 0 would never end the coast.
TEST(Coast, AFractionalSpeedComesToRest) {
    // a damped drag leaves speeds such as 10 / 3; the coast must still end
    ScrollState s;
    s.scrollDif = 10.0 / 3;
    const screens::ScrollBounds b{1e9, 1e9, 0, -1e9, -1e9};
    int frames = 0;
    while (screens::coastFrame(s, b) != ScrollMotion::None && frames < 100) ++frames;
    EXPECT_LE(frames, 5);
    EXPECT_EQ(s.scrollDif, 0);
}

// The bounds are checked after the step. On the near side 20 + 25 is 45, beyond the 40 px margin,
// and on the far side -2650 - 15 is -2665, beyond -2660.
TEST(Coast, HandsOverToASpringBackPastAnEnd) {
    const screens::ScrollBounds row = screens::cardRowBounds(kView, 12);
    ScrollState s;
    s.offset = 20;
    s.scrollDif = 25;
    EXPECT_EQ(screens::coastFrame(s, row), ScrollMotion::SpringNear);   // 45 > 40
    s.offset = -2650;
    s.scrollDif = -15;
    EXPECT_EQ(screens::coastFrame(s, row), ScrollMotion::SpringFar);
}

// Content that arrives with speed first runs on outward and slows in large steps, then small ones,
// and the last remainder is taken back inward. The two sides differ: the near end takes a large
// and a small step in the same frame, the far end just one of them, so the same speed of 30 gives
// other positions.
TEST(SpringBack, SpeedPhaseOfTheRow) {
    const screens::ScrollBounds row = screens::cardRowBounds(kView, 12);
    // near end: both steps in one frame: +24 (16 + 8) with 6 left, then back by 6
    ScrollState s;
    s.offset = 60;
    s.scrollDif = 30;
    ASSERT_TRUE(screens::springNearFrame(s, screens::cardRowFeel(), row));
    EXPECT_DOUBLE_EQ(s.offset, 84);
    ASSERT_TRUE(screens::springNearFrame(s, screens::cardRowFeel(), row));
    EXPECT_DOUBLE_EQ(s.offset, 78);
    EXPECT_DOUBLE_EQ(s.scrollDif, 0);
    // far end: one step a frame: 16, 8, then 6 back
    s.offset = -2700;
    s.scrollDif = -30;
    const double far[] = {-2716, -2724, -2718};
    for (double e : far) {
        ASSERT_TRUE(screens::springFarFrame(s, screens::cardRowFeel(), row));
        EXPECT_DOUBLE_EQ(s.offset, e);
    }
    EXPECT_DOUBLE_EQ(s.scrollDif, 0);
}

// The lists use steps of 8 and 4 where the row uses 16 and 8. At the near end 30 loses 12 in one
// frame, leaving 18. At the far end the speed goes 22, 14, 10, 6, 2, and the last 2 px are the
// first movement back.
TEST(SpringBack, SpeedPhaseOfTheLists) {
    const screens::ScrollBounds b{0, 0, 0, -1000, -1010};
    ScrollState s;
    s.offset = 10;
    s.scrollDif = 30;   // 8 + 4 in the first frame
    ASSERT_TRUE(screens::springNearFrame(s, screens::fullListFeel(), b));
    EXPECT_DOUBLE_EQ(s.offset, 22);
    EXPECT_DOUBLE_EQ(s.scrollDif, 18);
    s.offset = -1100;
    s.scrollDif = -30;   // 8, 8, 4, 4, 4, then the remaining 2 back
    const double far[] = {-1108, -1116, -1120, -1124, -1128, -1126};
    for (double e : far) {
        ASSERT_TRUE(screens::springFarFrame(s, screens::popupListFeel(), b));
        EXPECT_DOUBLE_EQ(s.offset, e);
    }
}

// Once the speed is used up, the step depends on the gap to the rest position: large while far
// away, small when close. The cases sit on both sides of the limits at 125, 75, 40, 15 and 5. A
// gap of half a pixel still gives a step of 1, so the step never falls to zero here.
TEST(SpringBack, GapPhaseSteps) {
    struct Case {
        double gap, step;
    };
    const Case cases[] = {{300, 50}, {126, 50}, {125, 25}, {76, 25}, {75, 6}, {41, 6}, {40, 3},
                          {16, 3},   {15, 2},  {6, 2},    {5, 1},   {1, 1}, {0.5, 1}};
    for (const Case& c : cases) EXPECT_EQ(screens::springGapStep(c.gap), c.step) << c.gap;
}

// Starting with a speed of 30, the row first runs out to 84 and then comes home to exactly 0. The
// limit of 200 frames makes an endless spring fail instead of hanging.
TEST(SpringBack, TheRowReturnsHome) {
    const screens::ScrollBounds row = screens::cardRowBounds(kView, 12);
    ScrollState s;
    s.offset = 60;
    s.scrollDif = 30;
    int frames = 0;
    while (screens::springNearFrame(s, screens::cardRowFeel(), row)) ASSERT_LT(++frames, 200);
    EXPECT_EQ(s.offset, 0);
}

// The statistics rest 10 px beyond the bound that arms the spring. Content let go between the two
// is past the bound but not yet at its rest.
TEST(SpringBack, StatisticsAtAViewHeightOf720) {
    const screens::ListGeometry g = screens::statisticsList(kView);
    EXPECT_EQ(g.bounds.farBound, -850);
    EXPECT_EQ(g.bounds.farRest, -860);
    // dragged far up and released still: it settles within 1 px of -860
    ScrollState s;
    s.scroll = 1;
    s.offset = -1500;
    s.anchor = 400;
    ASSERT_EQ(screens::dragFrame(s, screens::fullListFeel(), g.bounds, at(400, false, true)).arm, ScrollMotion::SpringFar);
    int frames = 0;
    while (screens::motionFrame(ScrollMotion::SpringFar, s, screens::fullListFeel(), g.bounds) != ScrollMotion::None)
        ASSERT_LT(++frames, 200);
    EXPECT_NEAR(s.offset, -860, 1);
    // released between the bound and the rest position it stays
    s = ScrollState{1, -855, 0, 400};
    const auto armed = screens::dragFrame(s, screens::fullListFeel(), g.bounds, at(400, false, true)).arm;
    // Either answer is allowed: no motion at all, or one that ends in its first frame. What counts
    // is that the content doesn't move.
    if (armed != ScrollMotion::None) {
        EXPECT_EQ(screens::motionFrame(armed, s, screens::fullListFeel(), g.bounds), ScrollMotion::None);
    }
    EXPECT_EQ(s.offset, -855);
}

// The expected values are written as sums, so each part of the layout can be found again. In the
// skins and achievements lists the rest position lies 30 px beyond the bound, in the others 10.
// For the skins in a 720 px view this gives -150 and -180.
TEST(ListGeometry, TheListTable) {
    struct Case {
        const char* name;
        screens::ListGeometry g;
        double farBound, farRest, scale;
    };
    const Case cases[] = {
        {"shop skins", screens::shopSkinsList(kView, 0), 720 - 220 - 650, 720 - 250 - 650, 650 - 500},
        {"statistics", screens::statisticsList(kView), -850, -860, 2200 - 580 - 440},
        {"achievements tab 0", screens::achievementsList(kView, 0), 500 - 8400, 470 - 8400, 8400 - 500 + 48 * 42},
        {"achievements tab 1", screens::achievementsList(kView, 1), 500 - 3600, 470 - 3600, 3600 - 500 + 48 * 18},
        {"achievements tab 2", screens::achievementsList(kView, 2), 500 - 1200, 470 - 1200, 1200 - 500 + 35 * 6},
        {"settings", screens::popupList(kView, screens::PopupListKind::Settings), 314 - 480, 304 - 480, 211},
        {"languages", screens::popupList(kView, screens::PopupListKind::Languages), -838, -848, 952},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.g.bounds.farBound, c.farBound) << c.name;
        EXPECT_EQ(c.g.bounds.farRest, c.farRest) << c.name;
        EXPECT_DOUBLE_EQ(c.g.scrollScale, c.scale) << c.name;
        // The lists have no margin at the top, unlike the card row with its 40 px.
        EXPECT_EQ(c.g.bounds.nearRelease, 0) << c.name;
    }
}

// The thumb moves in proportion to the scroll and is held within its track. For the languages half
// of the scale, 476 of 952, gives 157 px. At -848 the same proportion would give about 280, but
// the thumb stops at 262. Pulling a list down past its top leaves the thumb at the start.
TEST(Thumb, RunsOverItsTrack) {
    struct Case {
        const char* name;
        screens::ListGeometry g;
        double scrollY;
        double y;
    };
    const screens::ListGeometry stats = screens::statisticsList(kView);
    const screens::ListGeometry lang = screens::popupList(kView, screens::PopupListKind::Languages);
    const Case cases[] = {
        {"statistics at rest at the bottom", stats, -860, 652},
        {"statistics at the top", stats, 0, 233},
        {"statistics pulled down past the top", stats, 120, 233},
        {"languages at the top", lang, 0, 235 + 26},
        {"languages at the bottom", lang, -848, 235 + 26 + 262},
        {"languages half way", lang, -476, 235 + 26 + 157},
    };
    for (const Case& c : cases) {
        const double y = screens::thumbY(c.scrollY, c.g.scrollScale, c.g.areaY, c.g.areaHeight, c.g.thumbOffset,
                                         c.g.thumbTravel);
        EXPECT_NEAR(y, c.y, 0.01) << c.name;
    }
}

// These are the numbers behind the row's cases above. With twelve cards the far bound is -2660,
// and the rest position is the same value, so the row springs back exactly to its end. Damping
// begins at 0, but the near spring needs more than 40 px.
TEST(CardRow, ItsBounds) {
    const screens::ScrollBounds row = screens::cardRowBounds(kView, 12);
    EXPECT_EQ(row.nearRelease, 40);
    EXPECT_EQ(row.nearDamp, 0);
    EXPECT_EQ(row.nearRest, 0);
    EXPECT_EQ(row.farBound, 1280 - 40 - 3900);
    EXPECT_EQ(row.farRest, row.farBound);
}

}  // namespace
