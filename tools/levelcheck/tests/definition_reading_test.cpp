/*
 * Checks that readDefinition turns definition text into the fields and records the fixture was
 * built from, and that it reports text departing from the export form. The broken cases start from
 * the valid fixture's text, swap one fragment through replaced, and look for a message among the
 * findings. The remaining tests change the fixture itself before its text is written, for counts
 * that are unusual but still readable.
 */
#include <string>

#include <gtest/gtest.h>

#include "definition_reading.h"
#include "level_fixture.h"

namespace levelcheck::test {
namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // EXPECT is used because ASSERT cannot return from a function with a result. When the fragment
    // is absent the failure is recorded and the text goes back unchanged; otherwise only its first
    // occurrence is replaced.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(DefinitionReading, ReadsWhatTheLoaderReads) {
    Findings f("fixture");
    const auto d = readDefinition(validFixture().source(), f);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(f.empty()) << allText(f);
    EXPECT_EQ(d->gameSizeX, 12);
    EXPECT_EQ(d->gameSizeY, 8);
    ASSERT_EQ(d->switches.size(), 3u);
    EXPECT_EQ(d->switches[1].linkInfo, std::vector<int>{10});
    // Phase 2 answers the switch count and the records follow from phase 3, so the second switch
    // is phase 4.
    EXPECT_EQ(d->switches[1].phase, 4);
    EXPECT_EQ(d->laserHeads[1].partnerId, 10);
    EXPECT_EQ(d->holes.size(), 2u);
    EXPECT_EQ(d->lastPhase(), 19);
    // Cells are addressed by row, then column: this is the exit, which its record places at column
    // 11, row 6.
    EXPECT_EQ(d->cell(6, 11), 210);
    EXPECT_EQ(d->background(1, 1), 401);
}

TEST(DefinitionReading, UnansweredHoleCountReadsAsNone) {
    Fixture fx = validFixture();
    fx.answerHoleCount = false;
    // The records go and both hole cells are emptied, so that the grid shows no hole without a
    // record. The override keys are (row, column).
    fx.holes.clear();
    fx.gameOverride[{3, 7}] = 0;
    fx.gameOverride[{5, 7}] = 0;
    Findings f("fixture");
    const auto d = readDefinition(fx.source(), f);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(f.empty()) << allText(f);
    EXPECT_FALSE(d->holeCountAnswered);
    EXPECT_EQ(d->lastPhase(), 16);
}

struct FormCase {
    const char* name;
    const char* from;
    const char* to;
    const char* expectedText;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class BrokenForm : public ::testing::TestWithParam<FormCase> {};

// Anything that departs from the export's lines is named with its line, and what the
// loader cannot read with the loader's reason.
TEST_P(BrokenForm, IsReported) {
    DefinitionSource s = validFixture().source();
    s.text = replaced(s.text, GetParam().from, GetParam().to);
    Findings f("fixture");
    (void)readDefinition(s, f);
    EXPECT_NE(allText(f).find(GetParam().expectedText), std::string::npos) << allText(f);
}

// The from text must occur in the fixture's definition, and its first occurrence is the one
// changed. The board has rows 0 to 7, so moving a background cell to row 8 puts it outside.
// Renaming phase 5 to 55 leaves a gap, and a phase 20 lies past the last one, 19.
const FormCase kFormCases[] = {
    {"header_order", "gameSizeY=8;gameSizeX=12;", "gameSizeX=12;gameSizeY=8;",
     "definition line 2 (the export form): expected \"case 0:growMode=0;gameSizeY=8;gameSizeX=12;"},
    {"zero_cell", "gameGrid[6,11]=210;", "gameGrid[6,11]=210;gameGrid[7,0]=0;", "definition line 10 (the export form)"},
    {"cell_order", "gameGrid[0,0]=105;gameGrid[0,1]=105;", "gameGrid[0,1]=105;gameGrid[0,0]=105;",
     "definition line 4 (the export form)"},
    {"cell_on_another_line", "\ngameGrid[1,0]=105;", "gameGrid[1,0]=105;", "definition line 4 (the export form)"},
    {"snake_before_direction", "myDirection=3;myX[0]=2;", "myX[0]=2;myDirection=3;", "definition line 3 (the export form)"},
    {"count_with_assignment", "case 2:return(3);", "case 2:xSpot=1;return(3);",
     "expected \"case 2:return(3);\", found \"case 2:xSpot=1;return(3);\""},
    {"record_field_order", "info1=4;info2=-4;", "info2=-4;info1=4;", "expected \"info1=4;info2=-4;\", found \"info2=-4;info1=4;\""},
    {"switch_link_missing", "linkInfo[0]=10;", "", "expected \"linkInfo[0]=0;break;\", found \"break;\""},
    {"record_returns", "info1=4;info2=-4;\nbreak;", "info1=4;info2=-4;\nreturn(0);", "found \"return(0);\""},
    {"no_final_brace_line", "\n}", "}", "(the export form)"},
    {"cell_off_board", "bgGrid[1,1]=401;", "bgGrid[8,0]=401;", "lies outside the 8 x 12 board"},
    {"record_missing", "case 5:", "case 55:", "phase 5 is missing"},
    {"phase_beyond_walk", "\n}", "\ncase 20:break;\n}", "phase 20 is never read"},
    {"board_too_big", "gameSizeX=12", "gameSizeX=35", "gameSizeX 35 out of range 1 to 34"},
    {"not_a_definition", "switch phase {", "switch phase (", "readable by the interpreter"},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Form, BrokenForm, ::testing::ValuesIn(kFormCases),
                         [](const auto& info) { return std::string(info.param.name); });

// As many exit records as the count says; the content rules then ask for one.
TEST(DefinitionReading, ExitCountOtherThanOneIsReadAsTheLoaderDoes) {
    Fixture fx = validFixture();
    fx.exits.push_back({10, 6, 5, -4});
    Findings f("fixture");
    const auto d = readDefinition(fx.source(), f);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(f.empty()) << allText(f);
    // The single regular door shows that the second exit record was not taken for a record of
    // another kind.
    EXPECT_EQ(d->exits.size(), 2u);
    EXPECT_EQ(d->regularDoors.size(), 1u);
}

}  // namespace
}  // namespace levelcheck::test
