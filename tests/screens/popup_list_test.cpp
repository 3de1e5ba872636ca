// The popup lists' row press rule, for both hosts.
#include "menu_fixture.h"
#include "screens/popup_list.h"

namespace screens_test {
namespace {

using screens::ListHost;
using screens::PopupList;
using screens::PopupListKind;
using screens::PointerFrame;

class PopupRows : public MenuFixture {
protected:
    // The three flags are the press of this frame, the release of this frame and the button being
    // held.
    PointerFrame pressAt(double x, double y) { return {true, false, true, x, y}; }
    PointerFrame releaseAt(double x, double y) { return {false, true, false, x, y}; }
    // Gives the armed row, -1 for none and -2 for several, so comparing with a row number also
    // checks that no other row is armed.
    int armed(const PopupList& list) const {
        int row = -1, count = 0;
        for (int i = 0; i < list.rows(); ++i)
            if (list.rowPressed[static_cast<std::size_t>(i)]) {
                row = i;
                ++count;
            }
        return count > 1 ? -2 : row;
    }
};

TEST_F(PopupRows, APressInABandArmsThatRowAndNoOtherAtEveryOffset) {
    struct Host {
        ListHost host;
        PopupListKind kind;
        double band;   // c of the band line
    };
    // The band line is 235 + c + 96 * row + offset; c is 38 except for the menu's language list,
    // where it is 40.
    const Host hosts[] = {{ListHost::Menu, PopupListKind::Settings, 38},
                          {ListHost::Menu, PopupListKind::Languages, 40},
                          {ListHost::Level, PopupListKind::Settings, 38},
                          {ListHost::Level, PopupListKind::Languages, 38}};
    const screens::ViewFrame view{};
    for (const Host& h : hosts) {
        PopupList list;
        list.open(h.kind, h.host, view, world().graphics());
        for (double offset : {0.0, -96.0, -192.0, -48.0, -95.0, -370.0, -838.0}) {
            // One set of offsets serves lists of different lengths; those beyond this list's far
            // rest are skipped.
            if (offset < list.geometry().bounds.farRest) continue;
            list.scroll.offset = offset;
            for (int i = 0; i < list.rows(); ++i) {
                const double line = 235 + h.band + 96 * i + offset;
                // 40 px either side of the line is still in the band. For row 2 of the settings at
                // offset -96 the line is 273 + 192 - 96 = 369, so 329, 369 and 409 are pressed.
                for (double dy : {-40.0, 0.0, 40.0}) {
                    if (line + dy < 210 || line + dy > 550) continue;   // outside the list window
                    // Clears the row armed by the previous probe, which armed() would otherwise
                    // count too.
                    list.releaseRows();
                    list.rowsInput(pressAt(640, line + dy));
                    EXPECT_EQ(armed(list), i) << "offset " << offset << " row " << i << " dy " << dy;
                }
                // the gap between two bands arms nothing
                if (line + 44 < 210 || line + 44 > 550) continue;
                list.releaseRows();
                list.rowsInput(pressAt(640, line + 44));
                EXPECT_EQ(armed(list), -1) << "gap after row " << i;
            }
        }
        list.close(world().graphics());
    }
}

TEST_F(PopupRows, OnlyAReleaseInTheArmedRowsBandActs) {
    PopupList list;
    list.open(PopupListKind::Settings, ListHost::Menu, {}, world().graphics());
    // 273 is row 0's line (235 + 38) and 369 is row 1's.
    list.rowsInput(pressAt(640, 273));
    auto r = list.rowsInput(releaseAt(640, 273 + 48));   // in the gap
    EXPECT_EQ(r.row, -1);
    EXPECT_TRUE(r.armedReleased);   // the click still plays
    list.rowsInput(pressAt(640, 273));
    r = list.rowsInput(releaseAt(640, 369));   // in the next row's band
    EXPECT_EQ(r.row, -1);
    list.rowsInput(pressAt(640, 273));
    r = list.rowsInput(releaseAt(600, 280));
    EXPECT_EQ(r.row, 0);
    // outside the list window nothing arms
    list.rowsInput(pressAt(640, 200));
    EXPECT_EQ(armed(list), -1);
    list.close(world().graphics());
}

TEST_F(PopupRows, ADragDisarmsEveryRow) {
    PopupList list;
    list.open(PopupListKind::Languages, ListHost::Menu, {}, world().graphics());
    list.rowsInput(pressAt(640, 275));
    // The press frame goes to the scroller as well, because the drag distance is measured from it:
    // 275 to 269 is 6 px and no drag, 268 is 7 px and starts one.
    list.scrollSub(pressAt(640, 275), false);
    ASSERT_EQ(armed(list), 0);
    auto out = list.scrollSub({false, false, true, 640, 269}, false);
    EXPECT_FALSE(out.started);
    out = list.scrollSub({false, false, true, 640, 268}, false);
    EXPECT_TRUE(out.started);
    EXPECT_EQ(armed(list), -1);
    // 268 is still in row 0's band, so only the disarming keeps the release from acting.
    EXPECT_EQ(list.rowsInput(releaseAt(640, 268)).row, -1);
    list.close(world().graphics());
}

TEST_F(PopupRows, TheLevelScreensStartAreaLiesLower) {
    struct Case {
        double y;
        bool levelRunning;
        bool starts;
    };
    // In a running level the area spans 210 to 630, both included. Without one it reaches up to at
    // least 160 but stops short of 581.
    const Case cases[] = {{360 - 200, false, true}, {360 - 200, true, false}, {360 - 151, true, false},
                          {360 - 150, true, true},  {360 + 221, false, false}, {360 + 221, true, true},
                          {360 + 270, true, true},  {360 + 271, true, false}};
    for (const Case& c : cases) {
        PopupList list;
        list.open(PopupListKind::Languages, ListHost::Level, {}, world().graphics());
        // pressed 8 px away, then held at the tested point
        list.scrollSub(pressAt(640, c.y < 360 ? c.y + 8 : c.y - 8), c.levelRunning);
        const auto out = list.scrollSub({false, false, true, 640, c.y}, c.levelRunning);
        EXPECT_EQ(out.started, c.starts) << c.y << (c.levelRunning ? " in a level" : "");
        list.close(world().graphics());
    }
}

}  // namespace
}  // namespace screens_test
