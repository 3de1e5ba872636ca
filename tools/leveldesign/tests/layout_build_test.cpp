/*
 * Runs board layouts written as text through the parser, the builder and the writer, then compares
 * the definition text or the reason given for a refusal. One helper joins the three stages, so a
 * test sees either finished text or an empty string plus an error. A shared rich layout is
 * extended with directive lines, and the tests look for the fragments those lines change. One test
 * feeds the text to the level checker, and a parameterised suite walks a table of layouts that
 * must be refused. Directives give the column first, while gameGrid and bgGrid are indexed row
 * first.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_rules.h"
#include "definition_reading.h"
#include "layout_build.h"
#include "layout_source.h"
#include "level_fixture.h"
#include "table_row_rules.h"

namespace leveldesign {
namespace {

// Folds a failure of either stage into an empty string, so callers test for emptiness and read
// errorOut for the cause. The builder runs only on a parsed source, so one error object serves
// both stages. It is copied out before the early return, which is what lets a refused layout
// report its reason.
std::string build(const std::string& layout, LayoutError* errorOut = nullptr) {
    LayoutError error;
    const auto source = parseLayoutSource(layout, error);
    const auto data = source ? buildLevel(*source, error) : std::nullopt;
    if (errorOut) *errorOut = error;
    if (!data) return "";
    return board::writeLevelDefinition(*data);
}

// Compares the whole text, so a change of order, spacing or line breaks shows here, unlike in the
// fragment searches further down.
TEST(LayoutBuild, TheSmallestLevelInTheExportForm) {
    const std::string layout =
        "level 0 0\n"
        "goal 4\n"
        "board\n"
        "#######\n"
        "#S.@oe#\n"
        "#.....E\n"
        "#######\n"
        "end\n";
    // Plain floor gets no gameGrid entry: in row 1 the @ at column 3 becomes gameGrid[1,3]=1 while
    // the dot at column 2 is left out. The head at column 3 with its body at column 4 faces left,
    // written as myDirection=3. Ids count up from 100041, S first and E second. xSpot is the
    // column and ySpot the row, so E gives xSpot=6;ySpot=2.
    const std::string expected =
        "switch phase {\n"
        "case 0:growMode=0;gameSizeY=4;gameSizeX=7;collectibles=1;movesGoal=4;break;\n"
        "case 1:length=2;myDirection=3;myX[0]=3;myY[0]=1;myX[1]=4;myY[1]=1;\n"
        "gameGrid[0,0]=105;gameGrid[0,1]=105;gameGrid[0,2]=105;gameGrid[0,3]=105;gameGrid[0,4]=105;gameGrid[0,5]=105;gameGrid[0,6]=105;\n"
        "gameGrid[1,0]=105;gameGrid[1,3]=1;gameGrid[1,4]=100;gameGrid[1,5]=45;gameGrid[1,6]=105;\n"
        "gameGrid[2,0]=105;gameGrid[2,6]=210;\n"
        "gameGrid[3,0]=105;gameGrid[3,1]=105;gameGrid[3,2]=105;gameGrid[3,3]=105;gameGrid[3,4]=105;gameGrid[3,5]=105;gameGrid[3,6]=105;\n"
        "bgGrid[1,1]=401;bgGrid[1,5]=402;\n"
        "bgGrid[2,1]=404;\n"
        "break;\n"
        "case 2:return(1);\n"
        "case 3:\n"
        "xSpot=1;ySpot=1;\n"
        "info1=100041;info2=2;info3=0;info4=-1;\n"
        "break;\n"
        "case 4:return(1);\n"
        "case 5:\n"
        "xSpot=6;ySpot=2;\n"
        "info1=100042;info2=-4;\n"
        "break;\n"
        "case 6:return(0);\n"
        "case 7:return(0);\n"
        "case 8:return(0);\n"
        "case 9:return(0);\n"
        "case 10:return(0);\n"
        "}";
    LayoutError error;
    EXPECT_EQ(build(layout, &error), expected) << error.reason;

    // The noholephase line drops the last phase, so the expected text is cut just before "case
    // 10:" and the closing brace of the switch is put back.
    const std::string withoutHoles = build("noholephase\n" + layout);
    EXPECT_EQ(withoutHoles, expected.substr(0, expected.find("case 10:")) + "}");
}

// The layout of the checker's valid fixture: a held switch listing the down-firing head
// of a vertical pair, a one-shot switch driving a door, a hole pair, an arrow and a
// closed moving door.
const char* kRichLayout =
    "level 0 0\n"
    "goal 10\n"
    "board\n"
    "############\n"
    "#S...K....c#\n"
    "#.@oo...e..#\n"
    "#......h...#\n"
    "#.......#..#\n"
    "#a...k.h.D.#\n"
    "#...>....M.E\n"
    "############\n"
    "end\n"
    "switch a held 0\n"
    "switch c oneshot 1\n"
    "door D c\n"
    "laser K down a\n"
    "laser k up\n"
    "hole h\n";

TEST(LayoutBuild, ItsDefinitionPassesTheCheckerThroughTheInterpreter) {
    LayoutError error;
    const std::string text = build(kRichLayout, &error);
    ASSERT_FALSE(text.empty()) << error.line << ": " << error.reason;
    levelcheck::Findings f("group 0 level 0");
    const auto content = levelcheck::readDefinition({"group0level0", "layout", text}, f);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // the empty list of a passing run.
    ASSERT_TRUE(content.has_value()) << f.list().front().text();
    levelcheck::DepartureTally tally;
    // Both checks are found through the namespace of their arguments. They share f with the
    // reading step, so the single emptiness test below covers all three.
    checkContentRules(*content, levelcheck::test::validFacts(), f, tally);
    checkTableRow(*content, levelcheck::test::validFacts(), f);
    std::string all;
    for (const auto& x : f.list()) all += x.text() + "\n";
    EXPECT_TRUE(f.empty()) << all;
    // The tally is kept apart from the findings, so an empty f says nothing about it and it needs
    // its own test.
    EXPECT_EQ(tally.plainWalls + tally.mismatchedRoundWalls + tally.undecoratedFloorCells + tally.undecoratedDeviceCells, 0);
    // The unlisted head names the listed one, and the beam and its memory are laid.
    EXPECT_EQ(content->laserHeads[1].partnerId, content->laserHeads[0].id);
    // cell and background take the row first: (2, 5) is the floor directly below K, and (4, 5) is
    // the floor directly above k.
    EXPECT_EQ(content->cell(2, 5), 140);
    EXPECT_EQ(content->background(4, 5), 422);
    // This is the lone wall inside the board. The layout gives it no number, so 118 is the
    // builder's own pick, which a wall directive can replace.
    EXPECT_EQ(content->cell(4, 8), 118);
}

// Ids or other state carried over from the first build would make the second text differ.
TEST(LayoutBuild, TheSameLayoutGivesTheSameText) { EXPECT_EQ(build(kRichLayout), build(kRichLayout)); }

TEST(LayoutBuild, BentSnakeFromItsPath) {
    // The path starts at the head, column 3, row 1, then steps down to (3, 2) and left to (2, 2),
    // which gives the myX and myY pairs in that order. Heading is the reverse of the first step.
    const std::string text = build(
        "level 0 0\ngoal 4\nboard\n"
        "#######\n"
        "#S.@.e#\n"
        "#.oo..E\n"
        "#######\n"
        "end\n"
        "snake 3 1 DL\n");
    ASSERT_FALSE(text.empty());
    // Head above the neck: heading up; the neck bends from moving right to moving up.
    EXPECT_NE(text.find("length=3;myDirection=0;myX[0]=3;myY[0]=1;myX[1]=3;myY[1]=2;myX[2]=2;myY[2]=2;"), std::string::npos) << text;
    // The neck cell [2,3] holds the bend and [2,2] the tail. The tail number depends on direction:
    // 97 here, where it moves right, against 100 for the left-facing snake of the smallest level.
    EXPECT_NE(text.find("gameGrid[2,2]=97;gameGrid[2,3]=84;"), std::string::npos) << text;
}

TEST(LayoutBuild, SwitchOrderAndWallDepartures) {
    std::string layout = kRichLayout;
    // Each line changes one thing. The order line puts a before S, so a takes id 100041 and phase
    // 3, and S moves to 100042 and phase 4. The wall line renumbers column 8, row 4, and nodeco
    // removes the decoration at column 1, row 1.
    layout += "order a S c\nwall 8 4 105\nnodeco 1 1\n";
    const std::string text = build(layout);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("case 3:\nxSpot=1;ySpot=5;\ninfo1=100041;info2=1;"), std::string::npos) << text;
    EXPECT_NE(text.find("case 4:\nxSpot=1;ySpot=1;\ninfo1=100042;info2=2;"), std::string::npos) << text;
    EXPECT_NE(text.find("gameGrid[4,8]=105;"), std::string::npos);
    // Passing means the text is absent, which an empty string would also satisfy, so the emptiness
    // assertion above has to come first.
    EXPECT_EQ(text.find("bgGrid[1,1]="), std::string::npos);
}

TEST(LayoutBuild, DecorationUnderAWall) {
    std::string layout = kRichLayout;
    // Both cells are walls, as deco requires: one inside the board, one on its top edge. The
    // deco_on_floor case covers the refusal.
    layout += "deco 8 4 413\ndeco 3 0 405\n";
    const std::string text = build(layout);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("bgGrid[0,3]=405;"), std::string::npos) << text;
    EXPECT_NE(text.find("bgGrid[4,8]=413;"), std::string::npos) << text;
}

TEST(LayoutBuild, GivenIdsAndStaleLaserFields) {
    std::string layout = kRichLayout;
    // Numbering starts at 100100 with S, then a at 100101. The pinned exit uses up no number, so c
    // and D take the next two and the heads K and k get 100104 and 100105.
    layout += "ids 100100\nid E 100042\nstale K partner 100300\nstale k switch 100301\n";
    LayoutError error;
    const std::string text = build(layout, &error);
    ASSERT_FALSE(text.empty()) << error.reason;
    // The exit keeps its own id; the rest count on from 100100.
    EXPECT_NE(text.find("info1=100100;info2=2;"), std::string::npos) << text;
    EXPECT_NE(text.find("xSpot=11;ySpot=6;\ninfo1=100042;info2=-4;"), std::string::npos) << text;
    // The listed head names no head; the other names a switch the level lacks and still
    // names the listed head, so the loader pairs them.
    EXPECT_NE(text.find("info1=100104;info2=100101;info3=100300;"), std::string::npos) << text;
    EXPECT_NE(text.find("info1=100105;info2=100301;info3=100104;"), std::string::npos) << text;

    const std::string unpaired = build(std::string(kRichLayout) + "stale k partner none\n");
    // Without an ids line the exit is numbered too, so k comes seventh: 100041 + 6 = 100047. Its
    // declaration names no switch and its partner is cleared, so both fields hold -4.
    EXPECT_NE(unpaired.find("info1=100047;info2=-4;info3=-4;"), std::string::npos) << unpaired;
}

struct BadLayout {
    // Also the suffix of the generated test's name, so it must be unique and use only letters,
    // digits and underscores.
    const char* name;
    const char* board;     // rows between "board" and "end"
    const char* extra;     // lines after the board
    const char* expected;  // a piece of the reason
};

// GoogleTest finds this by argument-dependent lookup and shows the name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const BadLayout& b, std::ostream* os) { *os << b.name; }

class RejectedLayout : public ::testing::TestWithParam<BadLayout> {};

TEST_P(RejectedLayout, SaysWhy) {
    // The board text brings its own line breaks, and extra goes after "end", where directives
    // belong.
    const std::string layout = std::string("level 0 0\ngoal 4\nboard\n") + GetParam().board + "end\n" + GetParam().extra;
    LayoutError error;
    EXPECT_EQ(build(layout, &error), "");
    // An empty result alone would also accept a layout refused for an unrelated reason, so the
    // wording is checked as well.
    EXPECT_NE(error.reason.find(GetParam().expected), std::string::npos) << error.line << ": " << error.reason;
}

// A row should break just the rule it names, or another refusal may come first. In beam_blocked, B
// stands between K and k in column 2; stale_id_of_the_level leaves that column clear, so the pair
// is accepted and 100041, the id of S, is what gets refused. Coordinates count from 0: the q in
// "#S.@oq#" is at column 5.
const BadLayout kBadLayouts[] = {
    {"undeclared", "#######\n#S.@oq#\n#.....E\n#######\n", "", "'q' at (column 5, row 1) is neither a board symbol nor declared"},
    {"no_exit", "#######\n#S.@oe#\n#.....#\n#######\n", "", "one exit 'E' wanted"},
    {"forked_snake", "#######\n#S.@oo#\n#..o..E\n#######\n", "", "the snake's body forks"},
    {"head_facing_nothing", "#######\n#S.@oK#\n#.....E\n#######\n", "laser K down\n", "meets no head firing back across floor"},
    {"beam_blocked", "#######\n#SK@oe#\n#.B...E\n#.k...#\n#######\n", "laser K down\nlaser k up\n", "meets no head firing back"},
    {"lone_hole", "#######\n#S.@oh#\n#.....E\n#######\n", "hole h\n", "a pair wanted"},
    {"fixed_symbol_declared", "#######\n#S.@oe#\n#.....E\n#######\n", "hole e\n", "hole SYMBOL"},
    {"holes_without_hole_phase", "#######\n#Sh@oh#\n#.....E\n#######\n", "hole h\nnoholephase\n", "noholephase on a level with holes"},
    {"ragged_board", "#######\n#S.@oe\n#.....E\n#######\n", "", "board row of 6 cells"},
    {"deco_on_floor", "#######\n#S.@oe#\n#.....E\n#######\n", "deco 2 1 401\n", "no wall there"},
    {"deco_not_a_corner", "#######\n#S.@oe#\n#.....E\n#######\n", "deco 2 0 420\n", "no corner decoration"},
    {"deco_twice", "#######\n#S.@oe#\n#.....E\n#######\n", "deco 2 0 401\ndeco 2 0 402\n", "a second decoration"},
    {"door_without_switch", "#######\n#SD@oe#\n#.....E\n#######\n", "door D a\n", "door 'D' names no switch"},
    {"id_on_two_cells", "#######\n#Sh@oh#\n#.....E\n#######\n", "hole h\nid h 100050\n", "no device with an id stands on one such cell"},
    {"id_given_twice", "#######\n#S.@oe#\n#.....E\n#######\n", "id S 100050\nid E 100050\n", "given twice"},
    {"stale_id_of_the_level", "#######\n#SK@oe#\n#.....E\n#.k...#\n#######\n", "laser K down\nlaser k up\nstale k switch 100041\n",
     "is an id of the level"},
    {"stale_on_no_laser", "#######\n#S.@oe#\n#.....E\n#######\n", "stale q partner none\n", "no laser head of that symbol"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, RejectedLayout, ::testing::ValuesIn(kBadLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leveldesign
