#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "level_facts.h"

namespace levelcheck {
namespace {

std::string shippedData() {
    std::ifstream in(QUILLOP_LEVEL_FACTS);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string all(const std::vector<Finding>& v) {
    std::string s;
    for (const auto& f : v) s += f.text() + "\n";
    return s;
}

TEST(LevelFacts, TheShippedTablesAgreeWithTheEpisodeTotals) {
    std::vector<Finding> problems;
    const auto facts = parseLevelFacts(shippedData(), problems);
    checkLevelFacts(facts, problems);
    EXPECT_TRUE(problems.empty()) << all(problems);
    ASSERT_EQ(facts.levels.size(), 60u);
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
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->switches.size(), 1u);
    EXPECT_EQ(l->switches[0].laserPairs.size(), 2u);
    EXPECT_EQ(l->switches[0].laserPairs[1].listedHeadAngle, 1);
    EXPECT_EQ(facts.find(3, 6)->elements.breakBlocks, (std::array<int, 3>{6, 2, 1}));
}

struct DataCase {
    const char* name;
    const char* from;
    const char* to;
    const char* expectedText;
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }


class BrokenData : public ::testing::TestWithParam<DataCase> {};

TEST_P(BrokenData, IsReported) {
    std::string text = shippedData();
    const auto at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    std::vector<Finding> problems;
    const auto facts = parseLevelFacts(text, problems);
    checkLevelFacts(facts, problems);
    EXPECT_NE(all(problems).find(GetParam().expectedText), std::string::npos) << all(problems);
}

const DataCase kDataCases[] = {
    {"egg_total", R"("group": 0, "level": 3, "columns": 23, "rows": 13, "movesGoal": 5, "eggs": 1)",
     R"("group": 0, "level": 3, "columns": 23, "rows": 13, "movesGoal": 5, "eggs": 2)",
     "data file: episode 0 eggs: expected 17 (episode table), found 18 (level rows)"},
    {"last_phase", R"("lastPhase": 14, "new": ["one-shot switch")", R"("lastPhase": 13, "new": ["one-shot switch")",
     "data file: group 0 level 5 last phase: expected 14 (from the devices), found 13"},
    {"unknown_key", R"("snake": {"length": 4, "heading": "right"}, "exit": "ring", "elements": {},)",
     R"("snake": {"length": 4, "heading": "right"}, "exit": "ring", "elements": {"bloks": 1},)",
     "unknown key \"bloks\""},
    {"new_kind", R"("new": ["moving door"])", R"("new": [])",
     "data file: group 0 level 9 new kinds: expected moving door (first appearances), found none"},
    {"range", R"("columns": 14, "rows": 8, "movesGoal": 10)", R"("columns": 13, "rows": 8, "movesGoal": 10)",
     "data file: group 0 level 0 columns: expected 14 to 25 (episode range), found 13"},
};

INSTANTIATE_TEST_SUITE_P(Data, BrokenData, ::testing::ValuesIn(kDataCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levelcheck
