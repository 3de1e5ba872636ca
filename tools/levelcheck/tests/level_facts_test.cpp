/*
 * Checks the level tables kept as data files: that they parse, that their rows add up to the
 * episode totals, and that a wrong entry is reported. Text goes through parseLevelFacts and then
 * checkLevelFacts, both adding to one list of problems, which the tests expect to be empty or
 * search for a message. The broken cases edit one fragment of a real file in memory, while the
 * last test builds a tiny file of its own.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "level_facts.h"
#include "level_fixture.h"
#include "tools/common/text_file.h"

namespace levelcheck {
namespace {

using test::allText;

// The path is a macro supplied by the build. A file that cannot be read gives an empty text, so
// the tests fail at their own checks on the content.
std::string shippedData() { return tools::readTextFile(QUILLOP_LEVEL_FACTS).value_or(""); }

TEST(LevelFacts, TheShippedTablesAgreeWithTheEpisodeTotals) {
    std::vector<Finding> problems;
    const auto facts = parseLevelFacts(shippedData(), problems);
    checkLevelFacts(facts, problems);
    EXPECT_TRUE(problems.empty()) << allText(problems);
    ASSERT_EQ(facts.levels.size(), 60u);
    // Indexed by group, with room for groups 0 to 3 only; the test that adds the later tables uses
    // a map because its groups run to 7.
    int eggs[4] = {};
    int noHolePhase = 0;
    for (const auto& l : facts.levels) {
        eggs[l.group] += l.eggs;
        noHolePhase += l.counts.holes ? 0 : 1;
    }
    EXPECT_EQ(eggs[0], 17);
    EXPECT_EQ(eggs[1], 21);
    EXPECT_EQ(eggs[2], 27);
    EXPECT_EQ(eggs[3], 26);
    EXPECT_EQ(noHolePhase, 18);
    const LevelFacts* l = facts.find(1, 5);
    // The row is dereferenced below, so the test must stop here when it is not found.
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->switches.size(), 1u);
    EXPECT_EQ(l->switches[0].laserPairs.size(), 2u);
    EXPECT_EQ(l->switches[0].laserPairs[1].listedHeadAngle, 1);
    EXPECT_EQ(facts.find(3, 6)->elements.breakBlocks, (std::array<int, 3>{6, 2, 1}));
}

std::string laterData() { return tools::readTextFile(QUILLOP_LATER_LEVEL_FACTS).value_or(""); }

TEST(LevelFacts, TheLaterTablesAgreeWithTheirTotalsAndFollowTheFirst) {
    std::vector<Finding> problems;
    LevelFactsFile facts = parseLevelFacts(shippedData(), problems);
    // The later rows join the first 60, giving 107, and the totals are checked once over the
    // joined tables. Problems from both parses and from the joining land in the same list.
    facts.add(parseLevelFacts(laterData(), problems), problems);
    checkLevelFacts(facts, problems);
    EXPECT_TRUE(problems.empty()) << allText(problems);
    ASSERT_EQ(facts.levels.size(), 107u);
    std::map<int, int> eggs;
    for (const auto& l : facts.levels) eggs[l.group] += l.eggs;
    EXPECT_EQ(eggs, (std::map<int, int>{{0, 17}, {1, 21}, {2, 27}, {3, 26}, {4, 37}, {5, 32}, {6, 28}, {7, 2}}));
    EXPECT_EQ(facts.find(5, 3)->rules, RuleSet::later);
    EXPECT_EQ(facts.find(4, 3)->rules, RuleSet::early);
    // A choice recorded beside the row stands in for the fact the tables leave open.
    EXPECT_EQ(facts.find(5, 3)->switches[0].slot, 2);
}

struct DataCase {
    const char* name;
    // A function and not the text itself, so that the file is read when a test runs and not while
    // the static tables are being set up.
    std::string (*data)();
    const char* from;
    const char* to;
    const char* expectedText;
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }


class BrokenData : public ::testing::TestWithParam<DataCase> {};

TEST_P(BrokenData, IsReported) {
    std::string text = GetParam().data();
    const auto at = text.find(GetParam().from);
    // Stops when the fragment is no longer in the data file. Without this, replace would be called
    // with npos and throw, and the message would not name the fragment to update.
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    std::vector<Finding> problems;
    // The edited file is parsed alone, so the later tables are tested here without the first ones.
    const auto facts = parseLevelFacts(text, problems);
    checkLevelFacts(facts, problems);
    EXPECT_NE(allText(problems).find(GetParam().expectedText), std::string::npos) << allText(problems);
}

// The from fragments must match the data file to the character, spaces included. In the first case
// one row goes from 1 egg to 2, so the rows of episode 0 add up to 18 against a total of 17. In
// the range case 13 columns fall just below the episode's least of 14.
const DataCase kDataCases[] = {
    {"egg_total", shippedData, R"("group": 0, "level": 3, "columns": 23, "rows": 13, "movesGoal": 5, "eggs": 1)",
     R"("group": 0, "level": 3, "columns": 23, "rows": 13, "movesGoal": 5, "eggs": 2)",
     "data file: episode 0 eggs: expected 17 (episode table), found 18 (level rows)"},
    {"last_phase", shippedData, R"("lastPhase": 14, "new": ["one-shot switch")", R"("lastPhase": 13, "new": ["one-shot switch")",
     "data file: group 0 level 5 last phase: expected 14 (from the devices), found 13"},
    {"unknown_key", shippedData, R"("snake": {"length": 4, "heading": "right"}, "exit": "ring", "elements": {},)",
     R"("snake": {"length": 4, "heading": "right"}, "exit": "ring", "elements": {"bloks": 1},)",
     "unknown key \"bloks\""},
    {"new_kind", shippedData, R"("new": ["moving door"])", R"("new": [])",
     "data file: group 0 level 9 new kinds: expected moving door (first appearances), found none"},
    {"range", shippedData, R"("columns": 14, "rows": 8, "movesGoal": 10)", R"("columns": 13, "rows": 8, "movesGoal": 10)",
     "data file: group 0 level 0 columns: expected 14 to 25 (episode range), found 13"},
};

INSTANTIATE_TEST_SUITE_P(Data, BrokenData, ::testing::ValuesIn(kDataCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here one fact is changed while another that depends on it stays. Dropping one of three arrows
// leaves two directions beside a written count of 3, hence expected 2, found 3. Opening the closed
// moving door likewise makes three open ones against an episode total of 2.
const DataCase kLaterDataCases[] = {
    {"half_total", laterData, R"("group": 4, "level": 0, "columns": 29, "rows": 15, "movesGoal": 16, "eggs": 2)",
     R"("group": 4, "level": 0, "columns": 29, "rows": 15, "movesGoal": 16, "eggs": 3)",
     "data file: episode 4 levels 0 to 7 eggs: expected 20 (episode table), found 21 (level rows)"},
    {"placement", laterData, R"("placement": [101, 125])", R"("placement": [101, 124])",
     "data file: group 4 level 14 placement: expected 101, 125 (from the size), found 101, 124"},
    {"choice_against_a_fact", laterData, R"("chosen": {"slots": [2, 1, 0]})", R"("chosen": {"slots": [2, 1, 0], "beamCells": [4]})",
     "one beam length for each laser pair"},
    {"listed_head_across", laterData, R"("listedHeads": ["down", "down", "down"])", R"("listedHeads": ["down", "left", "down"])",
     "listed head does not fit the orientation"},
    {"arrows_against_their_count", laterData, R"("oneWays": ["right", "right", "right"])", R"("oneWays": ["right", "right"])",
     "data file: group 6 level 2 one-way count: expected 2 (from the devices), found 3"},
    {"moving_door_state", laterData, R"("movingDoors": ["open", "closed"])", R"("movingDoors": ["open", "open"])",
     "data file: episode 5 movingDoorsOpen: expected 2 (episode table), found 3 (level rows)"},
};

INSTANTIATE_TEST_SUITE_P(LaterData, BrokenData, ::testing::ValuesIn(kLaterDataCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A direction total binds only once every row of the set gives its arrows' directions.
TEST(LevelFacts, DirectionTotalsWaitForEveryRowsDirections) {
    const std::string head = R"({"format": "quillop level facts 1", "episodes": [{"episode": 9, "levels": [0, 1], "rules": "later",
        "totals": {"oneWays": 2, "oneWaysUp": 1}}], "levels": [)";
    // The arrows text is spliced in just before the counts, so it must be empty or end with a
    // comma for the row to stay valid JSON.
    auto row = [](int level, const std::string& arrows) {
        return R"({"group": 9, "level": )" + std::to_string(level) + R"(, "columns": 12, "rows": 9, "movesGoal": 9, "eggs": 1,
            "snake": {"length": 2, "heading": "left"}, "exit": "ring", )" + arrows + R"("counts": {"switches": 1, "exit": 1,
            "regularDoors": 0, "laserHeads": 0, "movingDoors": 0, "oneWays": 1, "holes": 0}, "lastPhase": 12})";
    };
    // The first row has one arrow up and the total allows one. With no direction for the second
    // row nothing is reported; a left arrow there keeps the sum at 1; an up arrow makes it 2,
    // which is reported. A direction under chosen counts as given.
    const struct {
        const char* second;
        bool reported;
    } cases[] = {{"", false}, {R"("chosen": {"oneWays": ["left"]}, )", false}, {R"("chosen": {"oneWays": ["up"]}, )", true}};
    for (const auto& c : cases) {
        std::vector<Finding> problems;
        const auto facts = parseLevelFacts(head + row(0, R"("oneWays": ["up"], )") + ", " + row(1, c.second) + "]}", problems);
        checkLevelFacts(facts, problems);
        const std::string text = allText(problems);
        EXPECT_EQ(text.find("episode 9 levels 0 to 1 oneWaysUp: expected 1 (episode table), found 2 (level rows)") != std::string::npos,
                  c.reported)
            << c.second << "\n" << text;
        // Guards against a report about this total in any other wording, and ignores problems that
        // do not concern it.
        EXPECT_EQ(text.find("oneWaysUp") != std::string::npos, c.reported) << text;
    }
}

}  // namespace
}  // namespace levelcheck
