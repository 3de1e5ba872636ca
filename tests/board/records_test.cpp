// The records the board keeps for the save file: the most bend pieces shown at once.
#include "board/records.h"

#include "fixture_board.h"

namespace board::test {
namespace {

TEST(Records, OnlyBendPiecesCountAsBends) {
    // a snake of 8 with six bends, both stripes, a straight-free zigzag from head to tail
    Fixture z(7, 10, {6, 8}, {1, 8});
    z.snake({{1, 1, cellHead}, {2, 1, 86}, {2, 2, 83}, {3, 2, 86}, {3, 3, 83}, {4, 3, 86}, {4, 4, 83}, {5, 4, 94}},
            dirUp);
    EXPECT_EQ(bendsOnBoard(z.load()), 6);
    // head, straight pieces and tail
    EXPECT_EQ(bendsOnBoard(fixtureA5().load()), 0);
}

TEST(Records, ARisingBendRecordIsSavedWithTheAchievementsItReaches) {
    struct Case {
        int record, bends;
        std::vector<int> achievements;   // empty: the record stands
    };
    const Case cases[] = {
        {4, 6, {42}}, {3, 12, {42, 43}}, {0, 20, {42, 43, 44}}, {4, 4, {}}, {12, 7, {}}, {4, 5, {42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.record) + " then " + std::to_string(c.bends));
        Board b = fixtureA().load();
        b.events.clear();
        int record = c.record;
        bendRecord(b, c.bends, record);
        std::vector<int> asked;
        double saved = -1;
        for (const BoardEvent& e : b.events) {
            if (e.kind == BoardEventKind::Achievement) asked.push_back(e.number);
            if (e.kind == BoardEventKind::StatSet && std::string(e.key) == "stBends") saved = e.value;
        }
        const bool rises = c.bends > c.record;
        EXPECT_EQ(record, rises ? c.bends : c.record);
        EXPECT_EQ(saved, rises ? c.bends : -1);
        EXPECT_EQ(asked, c.achievements);
    }
}

}  // namespace
}  // namespace board::test
