// Our own levels: the rows the fact writer records, the rules they follow and the bars of
// their sets.
#include <string>

#include <gtest/gtest.h>

#include "board/cell_codes.h"
#include "content_rules.h"
#include "fact_writer.h"
#include "level_fixture.h"
#include "own_set_bars.h"
#include "table_row_rules.h"

namespace levelcheck::test {
namespace {

// The row written for a level, read back as the checker reads the data file.
LevelFacts writtenRow(const board::LevelData& data) {
    // The row goes out as JSON text and back through the parser, so the tests see what a reader of
    // the data file would. The doubled braces make episodes an array holding one object; with one
    // layer fewer it would be the object itself. The 9 and 400 come back as fewest moves and
    // reachable positions.
    nlohmann::ordered_json file{{"format", "quillop level facts 1"},
                                {"episodes", {{{"episode", 8}, {"rules", "own"}}}},
                                {"levels", {factsRowOf(8, 0, data, 9, 400)}}};
    std::vector<Finding> problems;
    const LevelFactsFile facts = parseLevelFacts(file.dump(), problems);
    EXPECT_TRUE(problems.empty()) << problems.front().text();
    // The check above does not stop the function, so at() is what guards against a file that gave
    // no row: it throws.
    return facts.levels.at(0);
}

Findings checkAgainst(const Fixture& fixture, const LevelFacts& row) {
    Findings f("group 8 level 0");
    // Reading problems go into the same findings as the rule checks, which run only when the
    // definition could be read.
    if (const auto data = readDefinition(fixture.source(), f)) {
        DepartureTally tally;
        checkContentRules(*data, row, f, tally);
        checkTableRow(*data, row, f);
    }
    return f;
}

TEST(FactWriter, ALevelMatchesItsOwnRowAndAnEditDoesNot) {
    const Fixture fixture = validFixture();
    const LevelFacts row = writtenRow(fixture.data());
    EXPECT_EQ(row.rules, RuleSet::own);
    EXPECT_EQ(row.fewestMoves, 9);
    EXPECT_EQ(row.reachablePositions, 400);
    // The fixture has three switches; the exit switch is not among the ones written to the row.
    ASSERT_EQ(row.switches.size(), 2u);
    EXPECT_EQ(row.switches[0].laserPairs.at(0).listedHeadAngle, board::dirDown);
    // The beam cells lie in rows 2 to 4, between the heads at rows 1 and 5.
    EXPECT_EQ(row.switches[0].laserPairs.at(0).beamCells, 3);
    const Findings same = checkAgainst(fixture, row);
    EXPECT_TRUE(same.empty()) << allText(same);

    struct Edit {
        const char* name;
        // The lambdas below capture nothing, so they convert to a plain function pointer.
        void (*apply)(Fixture&);
        const char* expected;
    };
    // The row stays as written from the unedited level, so it supplies the expected side of each
    // message. Turning the arrow changes both its record and its cell, which would otherwise
    // disagree with each other. Swapping the two link numbers puts the one-shot switch on slot 0,
    // where the row has the held one. The added wall at row 3, column 3 joins the one at row 4,
    // column 8.
    const Edit edits[] = {
        {"a block more", [](Fixture& f) { f.gameOverride[{6, 2}] = board::cellBlock; }, "blocks: expected 0, found 1"},
        {"the arrow turned", [](Fixture& f) {
             f.oneWays[0].dir = board::dirLeft;
             f.gameOverride[{6, 4}] = board::cellOneWayLeft;
         },
         "one-way arrows: expected right, found left"},
        {"the door on the other switch", [](Fixture& f) {
             f.switches[1].linkNumber = 1;
             f.switches[2].linkNumber = 0;
         },
         "switch of colour slot 0 kind: expected held, found one-shot"},
        {"a wall more", [](Fixture& f) { f.map[3][3] = '#'; }, "inner wall cells: expected 1, found 2"},
    };
    for (const Edit& e : edits) {
        // A fresh fixture each time keeps one edit from carrying over into the next.
        Fixture edited = validFixture();
        e.apply(edited);
        const std::string text = allText(checkAgainst(edited, row));
        // The expected text is searched for and not compared whole, since an edit may raise
        // further findings.
        EXPECT_NE(text.find(e.expected), std::string::npos) << e.name << ":\n" << text;
    }
}

// Our own levels keep the wall pieces and corner decorations the walls give, where the
// first episodes were allowed to depart from them.
TEST(OwnRules, WallPiecesAndDecorationsAreExact) {
    struct Case {
        const char* name;
        void (*apply)(Fixture&);
        const char* expected;
    };
    // The override keys are (row, column) while the messages give the column first, so {4, 8} is
    // reported as column 8, row 4. That cell is the lone inner wall, which should have the shaped
    // piece 118 and is given the plain 105.
    const Case cases[] = {
        {"plain inner wall", [](Fixture& f) { f.gameOverride[{4, 8}] = board::cellWall; }, "wall piece at (column 8, row 4): expected 118, found 105"},
        {"missing decoration", [](Fixture& f) { f.bgOverride[{1, 1}] = 0; }, "corner decoration at (column 1, row 1): expected 401, found none"},
        {"decoration under a wall", [](Fixture& f) { f.bgOverride[{0, 3}] = 405; }, "corner decoration under the wall at (column 3, row 0): expected none, found 405"},
    };
    for (const Case& c : cases) {
        Fixture fixture = validFixture();
        LevelFacts row = validFacts();
        c.apply(fixture);
        Findings early("early"), own("own");
        const auto data = readDefinition(fixture.source(), early);
        ASSERT_TRUE(data.has_value()) << c.name;
        DepartureTally tally;
        checkContentRules(*data, row, early, tally);
        // The same data must pass under the rules validFacts leaves in place; otherwise the
        // finding below would not show a difference between the rule sets.
        EXPECT_TRUE(early.empty()) << c.name << ": " << allText(early);
        row.rules = RuleSet::own;
        checkContentRules(*data, row, own, tally);
        EXPECT_NE(allText(own).find(c.expected), std::string::npos) << c.name << ":\n" << allText(own);
    }
}

// A set of `levels` rows with the given fewest moves and a kind list of `kinds` for each.
LevelFactsFile ownSets(const std::vector<std::vector<int>>& fewestBySet) {
    LevelFactsFile facts;
    for (std::size_t s = 0; s < fewestBySet.size(); ++s) {
        LevelSetFacts set;
        set.episode = 8 + static_cast<int>(s);
        set.rules = RuleSet::own;
        // Marks the set as complete: its last level is the last one that has a row.
        set.lastLevel = static_cast<int>(fewestBySet[s].size()) - 1;
        facts.sets.push_back(set);
        for (std::size_t l = 0; l < fewestBySet[s].size(); ++l) {
            LevelFacts row;
            row.group = set.episode;
            row.level = static_cast<int>(l);
            row.rules = RuleSet::own;
            row.fewestMoves = fewestBySet[s][l];
            // A middling size that does not count as a largest board, which the test of the
            // largest boards relies on.
            row.columns = 20;
            row.rows = 10;
            facts.levels.push_back(row);
        }
    }
    return facts;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

TEST(OwnSetBars, DifficultyRisesAndEndsHard) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> fewest;
        int episode;
        const char* expected;   // empty: passes
    };
    // The rising sets have medians 14 and 15, the flat ones 14 and 14. In the third case the last
    // level needs 5 moves while the five hardest need 23 to 27. In the fourth the five hardest are
    // 30, 28, 27, 26 and 25, which take in the last three levels.
    const Case cases[] = {
        {"rising medians", {{10, 11, 12, 14, 15, 16, 17}, {11, 12, 13, 15, 16, 18, 19}}, 9, ""},
        {"a flat median", {{10, 11, 12, 14, 15, 16, 17}, {10, 11, 12, 14, 15, 16, 17}}, 9,
         "median of the fewest moves 14 does not rise above 14 of the set before"},
        {"an easy last level", {{20, 21, 22, 23, 24, 25, 26, 27, 5}}, 8, "level 8 (5 moves) is not among the five hardest"},
        {"the last three among the hardest five", {{20, 30, 22, 23, 24, 25, 26, 27, 28}}, 8, ""},
        {"an unfinished set before", {{10, 11}, {5, 6, 7}}, 9, ""},
    };
    for (const Case& c : cases) {
        LevelFactsFile facts = ownSets(c.fewest);
        // The set now claims fifteen levels but has rows for two, so the lower median of the set
        // after it is not held against it.
        if (std::string(c.name) == "an unfinished set before") facts.sets[0].lastLevel = 14;
        const std::string text = joined(checkOwnSets(facts, c.episode));
        // An empty expected text means that no bar may be missed. The macros are written so that
        // the else still belongs to this if.
        if (*c.expected) EXPECT_NE(text.find(c.expected), std::string::npos) << c.name << ":\n" << text;
        else EXPECT_TRUE(text.empty()) << c.name << ":\n" << text;
    }
}

TEST(OwnSetBars, VarietyLargestBoardsAndAMedianFloor) {
    // The median of the seven values is 33, below the floor of 40 set here; adding 10 to each
    // level later lifts it to 43.
    LevelFactsFile facts = ownSets({{30, 31, 32, 33, 34, 35, 36}});
    auto& set = facts.sets[0];
    set.everyKindTwice = true;
    set.largestBoards = 1;
    set.medianAtLeast = 40;
    std::string text = joined(checkOwnSets(facts, 8));
    EXPECT_NE(text.find("median of the fewest moves 33 below 40"), std::string::npos) << text;
    EXPECT_NE(text.find("0 boards of the largest size, 1 wanted"), std::string::npos) << text;
    EXPECT_NE(text.find("hole pair in 0 levels; every kind in two at least"), std::string::npos) << text;
    // Gives each of the seven levels one device of every kind, well over the two levels wanted for
    // each.
    for (auto& row : facts.levels) {
        row.elements = {1, 1, 1, 1, 1, {1, 0, 0}};
        row.switches = {SwitchFact{0, 0, 1, {}}, SwitchFact{1, 1, 0, {LaserPairFact{}}}};
        row.alwaysOnPairs = {AlwaysOnPairFact{}};
        row.movingDoorStates = {0};
        row.counts.oneWays = 1;
        row.holePairs = 1;
        *row.fewestMoves += 10;
    }
    // One board of the largest size is enough, since largestBoards is 1.
    facts.levels[3].columns = board::largestBoardColumns;
    facts.levels[3].rows = board::largestBoardRows;
    text = joined(checkOwnSets(facts, 8));
    EXPECT_TRUE(text.empty()) << text;
}

}  // namespace
}  // namespace levelcheck::test
