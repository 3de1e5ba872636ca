// The daily wheel: its prize table at every end angle (0 included), the ticks of a spin, its
// opening rule at the menu's creation and a whole spin to the fade.
#include <cmath>

#include "menu_fixture.h"
#include "screens/daily_wheel.h"
#include "shell/always_on.h"
#include "shell/save_info.h"

namespace screens_test {
namespace {

using screens::Menu;

TEST(DailyWheelRules, ThePrizeOfEveryEndAngle) {
    struct Case {
        double angle;
        int segment;
        int prize;
    };
    const Case cases[] = {
        {-0.5, 1, 90},    {-60, 1, 90},     {-60.5, 2, 250},  {-120, 2, 250},  {-120.5, 3, 50},
        {-180, 3, 50},    {-239.9, 4, 150}, {-240, 4, 150},   {-299, 5, 70},   {-300, 5, 70},
        {-300.1, 6, 120}, {-359.9, 6, 120},
        // 0 is where segment 6 begins (-360): the wheel shows it there, so it pays
        {0, 6, 120},      {-0.0, 6, 120},   {-360, 6, 120},
        // whole turns and positive angles stand where their equivalent does
        {30, 6, 120},     {-390, 1, 90},    {359.5, 1, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::dailySegment(c.angle), c.segment) << c.angle;
        EXPECT_EQ(screens::dailyPrize(c.angle), c.prize) << c.angle;
    }
}

TEST(DailyWheelRules, EveryBoundaryCrossedTicksOnce) {
    struct Case {
        double start, speed, slowDown;
    };
    const Case cases[] = {{0, 30, 0.5}, {359, 50, 0.2}, {180, 41, 0.37}, {60, 33, 0.45}, {1, 50, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        double rot = c.start, speed = c.speed, turned = 0;
        int ticks = 0;
        while (speed > 0) {
            const double before = speed;
            ticks += screens::dailySpinFrame(rot, speed, c.slowDown) ? 1 : 0;
            turned += before;
        }
        // the boundaries between the start and the unwrapped end, 0 and -360 among them
        const int crossed = static_cast<int>(std::floor(c.start / 60) - std::floor((c.start - turned) / 60));
        EXPECT_EQ(ticks, crossed);
        EXPECT_GE(turned, 915) << "the slowest spin still turns far";
        EXPECT_LT(rot, 0.0);
        EXPECT_GT(rot, -360.0);
    }
}

class DailyWheel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        device.online = true;
        // a player who has launched before and not had today's wheel
        game::saveInfo().set("launched", rt::Value(2));
        world().create<game::AlwaysOn>();
    }
};

TEST_F(DailyWheel, TheOpeningRule) {
    struct Case {
        const char* name;
        double launched, todaysDaily;
        bool online;
        bool opens;
    };
    const Case cases[] = {{"a later launch", 2, 0, true, true},
                          {"the first launch", 1, 0, true, false},
                          {"already shown today", 5, 1, true, false},
                          {"no network", 5, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().destroyAll();
        frames(1);
        game::saveInfo().set("launched", rt::Value(c.launched));
        game::saveInfo().set("todaysDaily", rt::Value(c.todaysDaily));
        game::saveInfo().set("dailyTime", rt::Value(3.5));
        device.online = c.online;
        removeSaveFile();
        Menu& m = openMenu();
        EXPECT_EQ(m.overlay == MenuOverlay::DailyWheel, c.opens);
        EXPECT_EQ(m.dailyReward, 0);
        EXPECT_EQ(game::saveInfo().num("todaysDaily"), c.opens ? 1 : c.todaysDaily);
        if (c.opens) {
            EXPECT_NE(game::saveInfo().num("dailyTime"), 3.5);
        }
        // the opening itself reaches the file only with the next save
        EXPECT_FALSE(saveFileExists());
    }
}

TEST_F(DailyWheel, ASpinPaysThePrizeItStopsOn) {
    Menu& m = openMenu();
    ASSERT_EQ(m.overlay, MenuOverlay::DailyWheel);
    // the main menu and the back key are inert while it is shown
    back();
    EXPECT_NE(m.overlay, MenuOverlay::Quit);
    tap(640, 600);
    EXPECT_EQ(m.spin, 1);
    frames(3);
    const double speed = m.spinSpeed;
    tap(640, 600);   // a second press changes nothing
    EXPECT_EQ(m.spin, 1);
    EXPECT_LT(m.spinSpeed, speed);
    int n = 0;
    while (m.dailyDo && n < 400) {
        frames(1);
        ++n;
    }
    ASSERT_EQ(m.dailyDo, 0);
    const int prize = screens::dailyPrize(m.dailyRot2);
    EXPECT_EQ(m.dailyReward, prize);
    EXPECT_EQ(game::saveInfo().num("eggs"), prize);
    EXPECT_EQ(savedFile()["eggs"].number(), prize);
    EXPECT_EQ(savedFile()["todaysDaily"].number(), 1);
    EXPECT_EQ(m.dailyFlight.count(), prize);
    EXPECT_EQ(takeEvents().back(), (Event{"DAILY MENU", "DAILY GET " + std::to_string(prize)}));
    // the eggs land one by one, the wheel fades and closes
    n = 0;
    while (m.overlay == MenuOverlay::DailyWheel && n < 400) {
        frames(1);
        ++n;
    }
    EXPECT_NE(m.overlay, MenuOverlay::DailyWheel);
    EXPECT_EQ(game::AlwaysOn::find(world())->totalEggs, prize);
    back();
    EXPECT_EQ(m.overlay, MenuOverlay::Quit) << "the back key works again";
}

TEST_F(DailyWheel, StoppingAtExactlyZeroPaysTheSegmentShownThere) {
    Menu& m = openMenu();
    m.dailyRot2 = 0;
    m.dailyPayout();
    EXPECT_EQ(m.dailyReward, 120);
    EXPECT_EQ(game::saveInfo().num("eggs"), 120);
    EXPECT_EQ(m.dailyFlight.count(), 120) << "one egg flies per egg paid";
    frames(200);
    EXPECT_EQ(game::AlwaysOn::find(world())->totalEggs, 120);
}

}  // namespace
}  // namespace screens_test
