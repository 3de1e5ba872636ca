// The board drawn in each of the six board styles with each of the six skins, written as PNGs
// into the build folder to be looked at.
#include <filesystem>

#include "board/entities/level_start_sequence.h"
#include "play_world.h"
#include "shell/save_info.h"

namespace board::test {
namespace {

// One of every thing the board shows.
Fixture showcase() {
    // Twelve rows by twenty columns, with positions given row first. The four backgrounds at the
    // end lie at rows 1 and 10 and columns 1 and 18, just inside the outer ring.
    Fixture f(12, 20);
    f.goal(9);
    f.snake(snakeAlong({{3, 6}, {3, 5}, {3, 4}, {4, 4}, {5, 4}, {5, 3}, {5, 2}, {4, 2}, {3, 2}}), dirRight);
    f.cell(2, 9, cellFood).cell(2, 11, cellFoodBig).egg(2, 13);
    f.cell(4, 9, cellBlock).cell(8, 3, cellReverser).cell(8, 6, cellBlade).cell(8, 8, cellBladeBloody);
    for (int k = 0; k < 5; ++k) f.cell(9, 11 + k, cellBreakBlock + k);
    f.cell(6, 9, 110).cell(7, 9, 109).cell(7, 10, 111).cell(6, 12, cellWallRound4);
    // The id is reserved before either head is placed because both need it: the first head takes
    // it as its own, the second names it as its partner.
    const int top = f.reserveId();
    f.laserHead(0, 16, dirDown, top);
    f.laserHead(5, 16, dirUp, noId, 1, top);
    f.beamColumn(16, 1, 4);
    const int right = f.reserveId();
    f.laserHead(7, 13, dirRight, right);
    f.laserHead(7, 18, dirLeft, noId, 1, right);
    f.beamRow(7, 14, 17);
    // The door comes before its switch, which needs the id returned here.
    const int door = f.regularDoor(5, 11);
    f.addSwitch(4, 11, switchOneShot, {door}, 0);
    f.addSwitch(3, 11, switchHeld, {}, -1);
    f.doorMove(10, 3, 0).doorMove(10, 4, 1);
    f.oneWay(10, 6, dirUp).oneWay(10, 7, dirRight);
    f.holePair(10, 9, 10, 12);
    f.bg(1, 1, 401).bg(1, 18, 402).bg(10, 1, 404).bg(10, 18, 403);
    return f;
}

// Style and skin advance together, giving six pictures: style 0 with skin 0 up to style 5 with
// skin 5.
TEST_F(PlayWorldTest, EveryStyleAndSkin) {
    const std::filesystem::path dir = QUILLOP_PICTURE_DIR;
    std::filesystem::create_directories(dir);
    for (int t = 0; t < 6; ++t) {
        define(t, 0, showcase());
        game::saveInfo().set("snakeSkin", rt::Value(t));
        // The first pass has no `Main` yet; later passes clear the previous level first.
        if (world->first<entities::Main>()) entities::teardownLevel(main());
        entities::Main& m = start(t, 0);
        frames(3);
        EXPECT_EQ(m.look.skin, t);
        EXPECT_EQ(m.look.wall, world->graphics().sprite("spr_wall" + std::to_string(t)));
        const std::string file = (dir / ("style" + std::to_string(t) + "_skin" + std::to_string(t) + ".png")).string();
        // The picture's content is not compared, just that it was written.
        EXPECT_TRUE(shot(file));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

}  // namespace
}  // namespace board::test
