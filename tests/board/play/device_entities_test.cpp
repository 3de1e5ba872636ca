// The device entities: shown from their records, and the editor's presses handed to the rules.
#include "board/board_globals.h"
#include "board/entities/device.h"
#include "board/level_loader.h"
#include "play_world.h"
#include "shell/globals.h"

namespace board::test {
namespace {

// A board owner that edits, as the editor's `Creator` does.
class EditingOwner final : public entities::BoardOwner {
public:
    const char* typeName() const override { return "Creator"; }
    bool editing() const override { return true; }
};

// Builds a small board under an editing owner without starting a level. The fixture is turned into
// text, parsed and loaded into the owner's board, and then the device entities are made from it,
// so each test can compare the record, the cell and the entity after a press.
class EditorPresses : public PlayWorldTest {
protected:
    void SetUp() override {
        PlayWorldTest::SetUp();
        Fixture f(7, 10);
        f.snake({{3, 2, cellHead}, {3, 1, 96}}, dirRight);
        f.oneWay(4, 5, dirUp);
        f.hole(2, 6, noId);
        owner = world->create<EditingOwner>();
        DefinitionError error;
        const std::string text = f.text();
        auto def = LevelDefinition::parse(text, "editor board", &error);
        ASSERT_TRUE(def) << error.message();
        LoadContext ctx;
        ctx.creator = true;
        ASSERT_TRUE(loadLevel(owner->board(), *def, ctx, &error)) << error.message();
        // The board must be loaded by now, as the devices are created from its records.
        entities::createDeviceEntities(*owner);
        game::globals().creator = 1;
        prepareLinkTable(owner->boardGlobals());
        frames(1);
    }

    // Presses and releases at the cell's top left corner, with a frame after each so that the
    // world sees both. The column gives x and the row gives y: (4, 5) becomes x = 5 * cellSize, y
    // = 4 * cellSize. Button 0 is the left one, 1 the right.
    void press(int r, int c, int button) {
        const double x = c * cellSize, y = r * cellSize;   // the editor's board starts at (0, 0)
        input.pointerMove(x, y);
        input.pointerPress(x, y, button);
        frames(1);
        input.pointerRelease(x, y, button);
        frames(1);
    }

    // Returns the first instance whose type name matches, or null. The walk runs on after a match,
    // so the test on `found` keeps the first.
    const rt::Instance* entity(const char* type) const {
        const rt::Instance* found = nullptr;
        world->forEach<rt::Instance>([&](const rt::Instance& i) {
            if (!found && std::string(i.typeName()) == type) found = &i;
        });
        return found;
    }

    EditingOwner* owner = nullptr;
};

TEST_F(EditorPresses, TheDevicesStandOnTheEditorsCells) {
    const rt::Instance* arrow = entity("OneWay");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->x, 5 * cellSize);
    EXPECT_EQ(arrow->y, 4 * cellSize);
    EXPECT_TRUE(arrow->groups & rt::kGroupLevelPiece);
}

// One press has to change three things together: the record's direction, the cell's code and the
// entity's angle.
TEST_F(EditorPresses, ARightPressTurnsTheArrow) {
    press(4, 5, 1);
    EXPECT_EQ(owner->board().oneWays[0].dir, dirRight);
    EXPECT_EQ(owner->board().cell(4, 5), cellOneWayRight);
    EXPECT_EQ(entity("OneWay")->imageAngle, -90);
}

TEST_F(EditorPresses, ALeftPressPicksTheHoleUp) {
    press(2, 6, 0);
    EXPECT_EQ(owner->boardGlobals().mouse, cellHole);
    EXPECT_TRUE(owner->board().holes.empty());
    EXPECT_EQ(owner->board().cell(2, 6), cellEmpty);
    EXPECT_EQ(count("Hole"), 0);
    // the arrow keeps its record under the renumbered lists
    EXPECT_NE(entity("OneWay"), nullptr);
}

TEST_F(EditorPresses, OutsideTheEditorThePressesDoNothing) {
    // SetUp has already loaded the board for editing, so this global alone decides whether the
    // presses count.
    game::globals().creator = 0;
    press(4, 5, 1);
    press(2, 6, 0);
    EXPECT_EQ(owner->board().oneWays[0].dir, dirUp);
    EXPECT_EQ(count("Hole"), 1);
    EXPECT_EQ(owner->boardGlobals().mouse, 0);
}

}  // namespace
}  // namespace board::test
