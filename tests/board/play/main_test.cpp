// `Main` in a running level: the rules' events played out, deaths and restarts, the finish.
#include <filesystem>
#include <functional>

#include "board/entities/blood.h"
#include "board/entities/level_screen.h"
#include "board/entities/level_start_sequence.h"
#include "play_world.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"

namespace board::test {
namespace {

using entities::LevelScreen;
using entities::Main;

// Fixture E: 7 x 10, moves goal 2, an egg at (5,5); the exit (1,9) lies in the ring and
// its switch under the snake, so the first move opens it.
Fixture fixtureE() {
    Fixture f(7, 10, {1, 9}, {3, 2});
    f.goal(2);
    f.snake({{3, 3, cellHead}, {3, 2, 74}, {3, 1, 97}}, dirRight);
    f.egg(5, 5);
    return f;
}

// `build` changes fixture A before it is defined as the level; `what` just labels a failure.
struct SoundCase {
    const char* what;
    std::function<void(Fixture&)> build;
    const char* sound;
    int priority;
};

class BoardSounds : public PlayWorldTest, public ::testing::WithParamInterface<SoundCase> {};

// The head starts at (3, 3) and one swipe sends it right along row 3, so whatever a case puts in
// columns 5 to 7 lies in its path.
TEST_P(BoardSounds, PlayWithTheirPriorities) {
    const SoundCase& c = GetParam();
    Fixture f = fixtureA();
    c.build(f);
    define(0, 0, f);
    start(0, 0);
    frames(2);
    swipe(dirRight);
    settle();
    EXPECT_TRUE(played(c.sound, c.priority)) << c.what;
}

// The wall case adds nothing, so the slide runs on to the ring. In the block case the block at
// column 5 has another behind it at column 6, which keeps it from being pushed.
INSTANTIATE_TEST_SUITE_P(
    Events, BoardSounds,
    ::testing::Values(
        SoundCase{"small food", [](Fixture& f) { f.cell(3, 5, cellFood); }, "snd_item1", 5},
        SoundCase{"large food", [](Fixture& f) { f.cell(3, 5, cellFoodBig); }, "snd_item2", 5},
        SoundCase{"an egg", [](Fixture& f) { f.egg(3, 5); }, "snd_eggPickup", 5},
        SoundCase{"the wall", [](Fixture&) {}, "snd_normHit", 5},
        SoundCase{"a block that cannot move", [](Fixture& f) { f.cell(3, 5, cellBlock).cell(3, 6, cellBlock); },
                  "snd_moveBlockHit", 4},
        SoundCase{"the reverser", [](Fixture& f) { f.cell(3, 6, cellReverser); }, "snd_reverse", 5},
        SoundCase{"a break block worn down", [](Fixture& f) { f.cell(3, 6, 151); }, "snd_countBlock", 5},
        SoundCase{"a break block breaking", [](Fixture& f) { f.cell(3, 6, 150); }, "snd_blockBreak", 5},
        SoundCase{"a blade", [](Fixture& f) { f.cell(3, 7, cellBlade); }, "snd_death", 6}));

TEST_F(PlayWorldTest, MainTakesOverTheMusic) {
    define(0, 0, fixtureA());
    const rt::SoundId menu = audio.sound("snd_menuMusic");
    // The menu music is started first so that the test can see `Main` stop it.
    audio.play(menu, 8, true);
    start(0, 0);
    EXPECT_FALSE(audio.isPlaying(menu));
    EXPECT_TRUE(audio.isPlaying(audio.sound("snd_gameplayMusic")));
    ASSERT_FALSE(audio.plays.empty());
    EXPECT_EQ(audio.plays.back().name, "snd_gameplayMusic");
    EXPECT_EQ(audio.plays.back().priority, 8);
    EXPECT_TRUE(audio.plays.back().loop);
}

TEST_F(PlayWorldTest, ABreakingBlockShowsItsBreak) {
    Fixture f = fixtureA();
    f.cell(3, 6, 150);
    define(0, 0, f);
    start(0, 0);
    swipe(dirRight);
    // Counted straight after the swipe, without settling first, because the entity is gone again
    // within the next twelve frames.
    EXPECT_EQ(count("BrickBreak"), 1);
    frames(12);   // its ten frames played once
    EXPECT_EQ(count("BrickBreak"), 0);
}

// Follows one level object through death and restart. The food at column 5 makes the snake of
// three a snake of four, then the blade at column 8 kills it and its segments drain away to length
// 0.
TEST_F(PlayWorldTest, ADeathCountsBleedsShakesAndRestartsTheLevel) {
    Fixture f = fixtureA();
    f.cell(3, 5, cellFood).cell(3, 8, cellBlade);
    define(0, 0, f);
    Main& m = start(0, 0);
    frames(2);
    const double eggsBefore = save("eggs");
    swipe(dirRight);
    settle();
    // A reference, not a copy: the restart reloads this same board, and the checks after it read
    // the new state through `b`.
    const Board& b = m.board();
    EXPECT_EQ(b.length, 0);
    EXPECT_EQ(b.gameOver, 1);
    EXPECT_EQ(b.cell(3, 8), cellBladeBloody);
    // four segments: two death frames of 3 or 4 splats each
    EXPECT_GE(count("Blood"), 6);
    EXPECT_LE(count("Blood"), 8);
    EXPECT_EQ(save("stSaw"), 1);
    EXPECT_EQ(save("stLaser"), 0);
    EXPECT_EQ(save("achComp52"), 1);
    EXPECT_GT(save("eggs"), eggsBefore);   // the achievement's reward
    EXPECT_TRUE(played("snd_death", 6));
    // the shake is over and the view is back where it was
    frames(5);
    EXPECT_EQ(world->display().viewX(), 0);
    EXPECT_EQ(world->display().viewY(), 0);
    // the restart comes 25 frames after the drain
    LevelScreen* before = m.screen();
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->restartArmed());
    const int adCount = game::globals().adCount;
    frames(25);
    LevelScreen* after = m.screen();
    ASSERT_NE(after, nullptr);
    // The old screen is compared by address and not read; a different pointer shows that the
    // restart built a new one.
    EXPECT_NE(after, before);
    EXPECT_EQ(count("Blood"), 0);   // swept with the old level
    EXPECT_EQ(b.length, 3);
    EXPECT_EQ(b.cell(3, 3), cellHead);
    EXPECT_EQ(b.cell(3, 5), cellFood);
    EXPECT_EQ(b.cell(3, 8), cellBlade);
    EXPECT_EQ(b.moves, 0);
    EXPECT_EQ(b.gameOver, 0);
    EXPECT_EQ(save("stRetry"), 1);
    // The board's own move count went back to 0 above, but the saved total keeps the swipe that
    // ended in the death.
    EXPECT_EQ(save("stMoves"), 1);
    EXPECT_TRUE(std::filesystem::exists(game::saveFilePath()));
    // four frames on the restart counts toward an interstitial
    frames(5);
    EXPECT_EQ(game::globals().adCount, adCount + 1);
    // and the level plays again
    swipe(dirUp);
    settle();
    EXPECT_EQ(b.cell(1, 3), cellHead);
}

// The second shake begins while the view is still jolted. Were that position taken as the one to
// return to, the view would stay off centre after the shake, so both coordinates must end at 0.
TEST_F(PlayWorldTest, AShakeStartedDuringAShakeStillPutsTheViewBack) {
    define(0, 0, fixtureA());
    Main& m = start(0, 0);
    frames(1);
    startShake(m.board());
    // `startShake` is given just the board; applying the events lets `Main` act on it.
    m.applyBoardEvents();
    frames(2);
    EXPECT_NE(world->display().viewX(), 0);   // jolted
    // a cut in the middle of the shake starts another
    startShake(m.board());
    m.applyBoardEvents();
    frames(2);
    EXPECT_NE(world->display().viewY(), 0);
    frames(4);
    EXPECT_EQ(m.board().shake, 0);
    EXPECT_EQ(world->display().viewX(), 0);
    EXPECT_EQ(world->display().viewY(), 0);
}

TEST_F(PlayWorldTest, EggsTakenBeforeADeathLieOnTheBoardAgain) {
    Fixture f = fixtureE();
    f.cell(5, 7, cellBlade);
    define(0, 0, f);
    Main& m = start(0, 0);
    // Down takes the head from (3, 3) to (5, 3), then right passes the egg at column 5 and meets
    // the blade at column 7.
    swipes("DR");
    EXPECT_EQ(m.board().gameOver, 1);
    // Long enough to cover the 25 frames before the restart.
    frames(30);
    EXPECT_EQ(m.board().cell(5, 5), cellEgg);
    EXPECT_EQ(m.board().collectiblesGot, 0);
    EXPECT_EQ(save("collectGroup0Level0"), 0);
}

// One way through fixture E and what it should earn. The bonuses are counted in eggs: 60 for three
// stars, 20 for one, and 30 for the egg brought to the exit.
struct FinishCase {
    const char* swipes;
    int stars;
    int starBonus, eggBonus;
    int eggsDelivered;
};

class Finish : public PlayWorldTest, public ::testing::WithParamInterface<FinishCase> {};

// Plays a level to its end and checks the result in turn on `Main`, in the save, in the analytics
// and on the level screen, which must all agree.
TEST_P(Finish, ScoresSavesAndHandsTheLevelToTheLevelScreen) {
    const FinishCase& c = GetParam();
    define(0, 0, fixtureE());
    Main& m = start(0, 0);
    frames(2);
    // Read after the start, so that the later comparison sees just what the finish adds.
    const double eggsBefore = save("eggs");
    swipes(c.swipes);
    frames(3);
    EXPECT_EQ(m.showOver, 1);
    EXPECT_EQ(m.board().finished, 0);
    EXPECT_EQ(m.stars, c.stars);
    EXPECT_EQ(save("starsGroup0Level0"), c.stars);
    // The number of letters stands for the number of moves, so every letter in a case has to be a
    // swipe that really moves the snake.
    EXPECT_EQ(save("movesGroup0Level0"), static_cast<double>(std::string(c.swipes).size()));
    EXPECT_EQ(save("eggs"), eggsBefore + c.starBonus + c.eggBonus);
    EXPECT_EQ(save("collectGroup0Level0"), c.eggsDelivered);
    EXPECT_EQ(save("stBaskets"), c.eggsDelivered);
    EXPECT_EQ(save("stLevels"), 1);
    EXPECT_EQ(save("st3Star"), c.stars == 3 ? 1 : 0);
    if (c.eggsDelivered) {
        EXPECT_EQ(save("collectGroup0Level0Egg0"), 0);
    }
    EXPECT_TRUE(std::filesystem::exists(game::saveFilePath()));
    const std::vector<std::pair<std::string, std::string>> sent = {
        {"LEVEL COMPLETE", "GROUP: 0 LEVEL: 0"}, {"ROUND PLAYED", "THIS SESSION: 1"}};
    // The whole list is compared, so an extra event or another order fails too.
    EXPECT_EQ(analytics, sent);
    LevelScreen* s = m.screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->eggsOver0, c.starBonus);
    EXPECT_EQ(s->eggsOver1, c.eggBonus);
    EXPECT_EQ(s->eggsOver2, c.starBonus + c.eggBonus);
    // Counted from zero: three stars give 2, one star gives 0.
    EXPECT_EQ(s->starsOver, c.stars - 1);
    EXPECT_TRUE(s->running(entities::LevelScreenTimer::LevelOver));
    EXPECT_EQ(s->eggFlight.count(), c.starBonus + c.eggBonus);
    EXPECT_EQ(s->eggCount, 2);
    // frozen: a swipe does nothing more
    const Board before = m.board();
    swipe(dirLeft);
    EXPECT_EQ(m.board().moves, before.moves);
}

// UR goes up to (1, 3) and along row 1 to the exit at (1, 9). DRUR goes down to row 5, takes the
// egg on the way right, climbs column 8 and leaves by the same exit.
INSTANTIATE_TEST_SUITE_P(Scoring, Finish,
                         ::testing::Values(FinishCase{"UR", 3, 60, 0, 0},
                                           // four moves: beyond one and a half times the goal
                                           FinishCase{"DRUR", 1, 20, 30, 1}));

TEST_F(PlayWorldTest, ALevelFileIsTriedOutWithoutBeingRecorded) {
    const std::string text = fixtureE().text();
    DefinitionError error;
    auto def = LevelDefinition::parse(text, "trial", &error);
    ASSERT_TRUE(def) << error.message();
    game::globals().group = 0;
    game::globals().level = 0;
    // The level is started from the definition itself rather than through `define` and `start`.
    // The definition is moved out of `def`, which must not be used for its contents afterwards.
    Main* m = entities::startLevel(*world, true, std::make_shared<const LevelDefinition>(std::move(*def)));
    ASSERT_NE(m, nullptr);
    // A full copy of the save, taken after the start, so that the checks below see what the finish
    // alone would write.
    const save::SaveMap before = game::saveInfo();
    swipes("UR");
    frames(3);
    EXPECT_EQ(m->showOver, 1);
    EXPECT_EQ(m->stars, 3);
    ASSERT_NE(m->screen(), nullptr);
    // The bonus is still worked out and shown, 60 for three stars, though the saved eggs stay as
    // they were.
    EXPECT_EQ(m->screen()->eggsOver2, 60);
    EXPECT_EQ(save("starsGroup0Level0"), before.num("starsGroup0Level0"));
    EXPECT_EQ(save("eggs"), before.num("eggs"));
    EXPECT_EQ(save("stLevels"), before.num("stLevels"));
    EXPECT_TRUE(analytics.empty());
}

TEST_F(PlayWorldTest, TheBendRecordGrantsItsAchievementsOnce) {
    // fixture Z: a snake of 8 with six bends
    Fixture f(7, 10, {6, 8}, {1, 8});
    f.snake({{1, 1, cellHead}, {2, 1, 86}, {2, 2, 83}, {3, 2, 86}, {3, 3, 83}, {4, 3, 86}, {4, 4, 83}, {5, 4, 94}},
            dirUp);
    define(0, 0, f);
    // The old record of 4 is below this snake's 6, as each of the six segments between head and
    // tail is a bend. The new record earns the first of the two achievements checked below but not
    // the second.
    game::saveInfo().set("stBends", rt::Value(4));
    Main& m = start(0, 0);
    frames(1);
    EXPECT_EQ(m.bends, 6);
    EXPECT_EQ(save("stBends"), 6);
    EXPECT_EQ(save("achComp42"), 1);
    EXPECT_EQ(save("achComp43"), 0);
    // Read once the reward is in; three more frames with the same snake must not pay it again.
    const double eggs = save("eggs");
    frames(3);
    EXPECT_EQ(save("eggs"), eggs);
}

// Leaves the application halfway through a slide, which must freeze and later finish from the same
// cell. Coming back to the foreground does not resume play by itself: head and clock stand still
// until the pause is lifted.
TEST_F(PlayWorldTest, TheApplicationGoingAwayPausesTheLevelMidSlide) {
    define(0, 0, fixtureA());
    Main& m = start(0, 0);
    swipe(dirRight);
    ASSERT_EQ(m.board().mySpeed, 1);
    const int head = m.board().headCol();
    device.background = true;
    frames(1);
    EXPECT_EQ(m.pause, 1);
    ASSERT_NE(m.screen(), nullptr);
    EXPECT_EQ(m.screen()->pause, 1);
    device.background = false;
    frames(5);
    EXPECT_EQ(m.board().headCol(), head);
    const double clock = m.timeDifference;
    frames(5);
    EXPECT_EQ(m.timeDifference, clock);
    // `Main` and its screen each hold a pause flag, and the test clears both before letting the
    // slide run on to column 8, next to the ring.
    m.pause = 0;
    m.screen()->pause = 0;
    settle();
    EXPECT_EQ(m.board().headCol(), 8);
}

// A bad value leaves the skin in use as it is. At the start that is skin 0, so 9 gives 0; after a
// reset has taken skin 3, a value of -1 leaves 3.
TEST_F(PlayWorldTest, ASkinThatIsNoSkinFallsBackToTheFirst) {
    define(0, 0, fixtureA());
    game::saveInfo().set("snakeSkin", rt::Value(9));
    Main& m = start(0, 0);
    EXPECT_EQ(m.look.skin, 0);
    EXPECT_EQ(m.look.head, world->graphics().sprite("spr_skin0Head"));
    EXPECT_NE(m.look.tail2, rt::kNoSprite);
    // a skin that exists is taken; a later bad value changes nothing
    game::saveInfo().set("snakeSkin", rt::Value(3));
    m.reset();
    EXPECT_EQ(m.look.curved1, world->graphics().sprite("spr_skin3Curved1"));
    game::saveInfo().set("snakeSkin", rt::Value(-1));
    m.reset();
    EXPECT_EQ(m.look.skin, 3);
}

TEST_F(PlayWorldTest, ASplatLiesStillThenFadesAway) {
    define(0, 0, fixtureA());
    start(0, 0);
    auto* blood = world->create<entities::Blood>(100.0, 100.0);
    frames(69);
    EXPECT_EQ(blood->imageAlpha, 1);
    // The animation has run out by now and holds its last frame while the splat is still fully
    // opaque.
    EXPECT_EQ(blood->imageIndex, world->graphics().spriteFrames(blood->sprite) - 1);
    frames(250);
    // After 319 frames the splat is still there, and by 379 it must have removed itself.
    EXPECT_GT(count("Blood"), 0);
    frames(60);
    EXPECT_EQ(count("Blood"), 0);
}

TEST_F(PlayWorldTest, SwitchAndExitAnimationsHoldTheirLastFrames) {
    Fixture f = fixtureE();
    f.addSwitch(1, 5, switchOneShot, {}, -1);
    define(0, 0, f);
    start(0, 0);
    // Gives the frame of the first instance of a type whose animation has stopped, or -1 if there
    // is none, so an animation still running fails the check.
    auto frameOf = [&](const char* type) {
        double frame = -1;
        world->forEach<rt::Instance>([&](const rt::Instance& i) {
            if (std::string(i.typeName()) == type && i.imageSpeed == 0 && frame < 0) frame = i.imageIndex;
        });
        return frame;
    };
    swipes("U");
    frames(20);
    EXPECT_EQ(frameOf("ExitDoor"), 11);
    swipes("R");
    frames(15);
    double pressed = -1;
    // Looked up by column because `frameOf` would take the first stopped switch, which need not be
    // the one at (1, 5) that the second swipe crosses.
    world->forEach<rt::Instance>([&](const rt::Instance& i) {
        if (std::string(i.typeName()) == "Switch" && i.x == main().board().cellCentreX(5)) pressed = i.imageIndex;
    });
    EXPECT_EQ(pressed, 9);
}

}  // namespace
}  // namespace board::test
