/*
 * Checks the trace decoder against a fixture level that is sound and against copies of it with one
 * edit each. The untouched trace must decode without findings and give the fixture's values, also
 * when its hole count is left unanswered. For the edited copies, a table pairs each edit with the
 * text the decoder must report, and one parameterised test applies the edit to a fresh trace. A
 * last test sets the exit count to 2 and expects the decoder to read on regardless.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "trace_decoder.h"

namespace levelcheck::test {
namespace {

std::string all(const Findings& f) {
    std::string s;
    for (const auto& x : f.list()) s += x.text() + "\n";
    return s;
}

TEST(TraceDecoder, ReadsWhatTheLoaderReads) {
    Findings f("fixture");
    const auto c = decodeTrace(validFixture().trace(), f);
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(f.empty()) << all(f);
    EXPECT_EQ(c->sizeX, 12);
    EXPECT_EQ(c->sizeY, 8);
    EXPECT_EQ(c->switches.size(), 3u);
    EXPECT_EQ(c->switches[1].driven, std::vector<long long>{10});
    EXPECT_EQ(c->lasers[1].partner, 10);
    EXPECT_EQ(c->counts.holes, 2);
    // With two holes, phase 17 is the hole count and phases 18 and 19 are its records.
    EXPECT_EQ(c->lastPhase, 19);
    EXPECT_EQ(c->game.at(6, 11), 210);
    EXPECT_EQ(c->bg.at(1, 1), 401);
}

TEST(TraceDecoder, UnansweredHoleCountReadsAsNone) {
    Fixture fx = validFixture();
    fx.answerHoleCount = false;
    Findings f("fixture");
    const auto c = decodeTrace(fx.trace(), f);
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(f.empty()) << all(f);
    EXPECT_FALSE(c->counts.holes.has_value());
    // The hole count and its two records are gone from the end, so 19 drops to 16.
    EXPECT_EQ(c->lastPhase, 16);
}

struct FormCase {
    const char* name;
    std::function<void(LevelTrace&)> breakIt;
    const char* expectedText;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCase. Failures then show the case name instead of raw bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }


class BrokenForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(BrokenForm, IsReported) {
    LevelTrace t = validFixture().trace();
    GetParam().breakIt(t);
    Findings f("fixture");
    (void)decodeTrace(t, f);
    // Matches a substring of all findings joined together, so an edit may cause further findings
    // without failing its case.
    EXPECT_NE(all(f).find(GetParam().expectedText), std::string::npos) << all(f);
}

// The indices rely on the fixture's layout: phase 2 is the switch count, 4 a switch record, 7 the
// exit record, and 20 the first number past its end.
const FormCase kFormCases[] = {
    {"header_order", [](LevelTrace& t) { std::swap(t.phases[0].assignments[1], t.phases[0].assignments[2]); },
     "phase 0 (header) statements: expected growMode;gameSizeY;gameSizeX;collectibles;movesGoal;, found growMode=0;gameSizeX=12;gameSizeY=8;"},
    {"phase_gap", [](LevelTrace& t) { t.phases.erase(t.phases.begin() + 5); },
     "answered phases: expected numbered from 0 without gaps (phase 5), found phase 6"},
    {"zero_cell", [](LevelTrace& t) { t.phases[1].assignments.back().value = 0; }, "expected no assignment of 0"},
    {"cell_order", [](LevelTrace& t) {
         auto& a = t.phases[1].assignments;
         std::swap(a[8], a[9]);
     },
     "gameGrid order: expected row by row, left to right, each cell once"},
    {"cell_off_board", [](LevelTrace& t) { t.phases[1].assignments.push_back({"bgGrid", {8, 0}, 401}); },
     "bgGrid cell (row 8, column 0): expected on the board, found off it"},
    {"snake_before_direction", [](LevelTrace& t) { std::swap(t.phases[1].assignments[1], t.phases[1].assignments[2]); },
     "phase 1 (snake and grids) statement 2: expected myDirection=..., found myX[0]=2"},
    {"count_with_assignment", [](LevelTrace& t) { t.phases[2].assignments.push_back({"xSpot", {}, 1}); },
     "phase 2 (switch count): expected a count phase, found assignments"},
    {"record_field_order", [](LevelTrace& t) { std::swap(t.phases[7].assignments[2], t.phases[7].assignments[3]); },
     "phase 7 (exit record) statements: expected xSpot;ySpot;info1;info2;, found xSpot=11;ySpot=6;info2=-4;info1=4;"},
    {"switch_link_missing", [](LevelTrace& t) { t.phases[4].assignments.pop_back(); },
     "phase 4 (switch record) statements: expected xSpot;ySpot;info1;info2;info3;info4;linkInfo[0];"},
    {"phase_beyond_walk", [](LevelTrace& t) { t.phases.push_back({20, {}, 0}); },
     "phase 20: expected no phase beyond the loader's walk (last 19), found answered"},
    {"record_returns", [](LevelTrace& t) { t.phases[7].returned = 0; }, "phase 7 (exit record) result: expected none, found 0"},
    {"board_too_big", [](LevelTrace& t) { t.phases[0].assignments[2].value = 35; }, "board size: expected 3 to 34 columns by 3 to 18 rows, found 35 x 8"},
};

INSTANTIATE_TEST_SUITE_P(Form, BrokenForm, ::testing::ValuesIn(kFormCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TraceDecoder, ExitCountOtherThanOneIsReadAsTheLoaderDoes) {
    LevelTrace t = validFixture().trace();
    t.phases[6].returned = 2;   // the exit count; the loader still reads one record
    Findings f("fixture");
    const auto c = decodeTrace(t, f);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->counts.exits, 2);
    // Looping over the count of 2 would take phase 8, the door count, for a second exit record and
    // lose the door.
    EXPECT_EQ(c->exits.size(), 1u);
    EXPECT_EQ(c->doors.size(), 1u);
}

}  // namespace
}  // namespace levelcheck::test
