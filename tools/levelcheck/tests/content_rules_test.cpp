/*
 * Runs small levels through the reader, the content rules and the table row check, and looks at
 * the findings that come out. The tests start from a valid fixture with matching facts, change one
 * or both, and expect either no finding or a given piece of text. Two parameterised suites take
 * their changes from case tables: one for faults, one for content that passes under the later
 * rules and fails under the early ones. The last tests cover tallied departures and randomly
 * damaged definitions.
 */
#include <functional>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "board/cell_codes.h"
#include "content_rules.h"
#include "level_fixture.h"
#include "table_row_rules.h"

namespace levelcheck::test {
namespace {

// The tally holds departures that are counted without becoming findings. It keeps its initial
// state when the definition cannot be read.
struct Outcome {
    std::vector<Finding> findings;
    DepartureTally tally;
};

// Follows the order of a real check: read, then content rules, then table row, all adding to the
// same list. When reading fails, the list holds only what the reader reported.
Outcome check(const Fixture& fixture, const LevelFacts& facts) {
    Findings f("group 0 level 0");
    Outcome out;
    const auto content = readDefinition(fixture.source(), f);
    if (content) {
        checkContentRules(*content, facts, f, out.tally);
        checkTableRow(*content, facts, f);
    }
    out.findings = f.list();
    return out;
}

TEST(ContentRules, ValidFixturePasses) {
    const auto out = check(validFixture(), validFacts());
    EXPECT_TRUE(out.findings.empty()) << allText(out.findings);
    // The sum is compared with 0 because these departures do not show up in the findings; an empty
    // list alone would not prove them absent.
    EXPECT_EQ(out.tally.plainWalls + out.tally.mismatchedRoundWalls + out.tally.undecoratedFloorCells, 0);
}

// One change and its effect. breakIt gets both the level and its facts, so a case can damage
// either side, or alter both together to keep them in step.
struct BrokenCase {
    const char* name;
    std::function<void(Fixture&, LevelFacts&)> breakIt;
    const char* expectedText;   // a piece of the finding that must be reported
};

// GoogleTest finds this by argument-dependent lookup and prints the case name for the parameter
// instead of its raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }


class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

// Looks for the text as a substring of all findings joined, since one fault may set off several
// rules. A case therefore proves that its finding appears, not that it is alone.
TEST_P(BrokenLevel, IsReported) {
    Fixture fixture = validFixture();
    LevelFacts facts = validFacts();
    // Works on copies made for this case, so no change carries over to the next.
    GetParam().breakIt(fixture, facts);
    const auto out = check(fixture, facts);
    const std::string text = allText(out.findings);
    EXPECT_NE(text.find(GetParam().expectedText), std::string::npos) << "findings were:\n" << text;
}

// Override keys are {row, column}, while the findings name the column first: {0, 3} is reported as
// (column 3, row 0). Changes to f alter the level, which moves the "found" side; changes to t
// alter the table row, which moves the "expected" side.
const BrokenCase kBrokenCases[] = {
    {"ring_gap", [](Fixture& f, LevelFacts&) { f.gameOverride[{0, 3}] = 0; },
     "outer ring cell (column 3, row 0): expected a wall or the closed exit, found 0"},
    {"ring_round_wall", [](Fixture& f, LevelFacts&) { f.gameOverride[{7, 3}] = 110; },
     "outer ring wall (column 3, row 7): expected 105, found 110"},
    {"grow_mode", [](Fixture& f, LevelFacts&) { f.growMode = 1; }, "growMode: expected 0, found 1"},
    {"exit_info2", [](Fixture& f, LevelFacts&) { f.exits[0].switchId = 2; }, "exit record info2: expected -4, found 2"},
    {"exit_inside_expected", [](Fixture&, LevelFacts& t) { t.exitInside = true; },
     "exit at (column 11, row 6): expected inside, found in the outer ring"},
    {"exit_listed", [](Fixture& f, LevelFacts&) { f.switches[2].linkInfo = {4}; }, "expected never the exit, found the exit 4"},
    {"two_exit_switches", [](Fixture& f, LevelFacts&) { f.switches[1] = {1, 5, 2, 2, 0, -1, {}}; },
     "exit switches: expected 1, found 2"},
    {"switch_on_wall", [](Fixture& f, LevelFacts&) { f.switches[0].xSpot = 0; }, "expected inside the outer ring"},
    {"switch_on_egg", [](Fixture& f, LevelFacts&) { f.switches[0].xSpot = 8;
                          // Column 8, row 2 is the fixture's egg cell, so the switch now stands on
                          // code 45 where floor is required.
                          f.switches[0].ySpot = 2; }, "cell: expected 0 (empty floor), found 45"},
    {"slot_gap", [](Fixture& f, LevelFacts&) { f.switches[2].linkNumber = 2; },
     "colour slots of the driving switches: expected 0 to 1, each once, found 0, 2"},
    {"door_names_other_switch", [](Fixture& f, LevelFacts&) { f.doors[0].switchId = 2; },
     "regular door 20 info2: expected 3, found 2"},
    {"mixed_links", [](Fixture& f, LevelFacts&) { f.switches[1].links = 2; f.switches[1].linkInfo = {10, 20}; },
     "expected all regular doors or all laser heads, found both kinds"},
    {"door_open_at_start", [](Fixture& f, LevelFacts&) { f.doors[0].state = 0; }, "regular door 20 at (column 9, row 5) state: expected 1, found 0"},
    {"door_cell_open", [](Fixture& f, LevelFacts&) { f.gameOverride[{5, 9}] = 61; }, "cell: expected 161, found 61"},
    {"laser_off", [](Fixture& f, LevelFacts&) { f.lasers[1].state = 0; }, "laser head 11 at (column 5, row 5) state: expected 1, found 0"},
    {"beam_missing_memory", [](Fixture& f, LevelFacts&) { f.bgOverride[{3, 5}] = 0; },
     "beam memory (column 5, row 3): expected 421, found 0"},
    {"beam_wrong_end", [](Fixture& f, LevelFacts&) { f.gameOverride[{2, 5}] = 141; f.bgOverride[{2, 5}] = 421; },
     "beam cell (column 5, row 2): expected 140, found 141"},
    {"stray_beam", [](Fixture& f, LevelFacts&) { f.gameOverride[{6, 2}] = 144; f.bgOverride[{6, 2}] = 424; },
     "beam code at (column 2, row 6): expected only between facing heads, found 144"},
    {"head_faces_nothing", [](Fixture& f, LevelFacts&) { f.gameOverride[{5, 5}] = 0; f.lasers.pop_back(); },
     "expected a head that fires back, found none before the edge"},
    {"unlisted_head_names_nobody", [](Fixture& f, LevelFacts&) { f.lasers[1].partnerId = -4; },
     "partner field of the unlisted head 11: expected 10, found -4"},
    {"listed_head_names_partner", [](Fixture& f, LevelFacts&) { f.lasers[0].partnerId = 11; },
     "partner field of the listed head 10: expected no id of the level, found 11"},
    {"always_on_head_with_switch_field", [](Fixture& f, LevelFacts& t) {
         // Takes away the switch that drives the laser pair, which makes the pair always on. The
         // switch behind it moves up to index 1 and gets slot 0 on the next line, because the
         // slots must run from 0 without a gap.
         f.switches.erase(f.switches.begin() + 1);
         f.switches[1].linkNumber = 0;
         // The fault under test: head 10 names switch 3, though no switch drives its pair any
         // more.
         f.lasers[0].switchId = 3;
         // The rest brings the row in line with the smaller level. The row's list holds driving
         // switches only, so the laser switch is its first entry and the other one takes slot 0.
         t.switches.erase(t.switches.begin());
         t.switches[0].slot = 0;
         t.alwaysOnPairs = {AlwaysOnPairFact{true, std::nullopt}};
         t.counts.switches = 2;
         // One switch fewer also means one phase fewer.
         t.lastPhase -= 1;
     },
     "(always on) switch field of head 10: expected -4, found 3"},
    {"moving_door_cell", [](Fixture& f, LevelFacts&) { f.movingDoors[0].state = 0; }, "moving door at (column 9, row 6) cell: expected 60, found 160"},
    {"one_way_cell", [](Fixture& f, LevelFacts&) { f.oneWays[0].dir = 3; }, "one-way arrow at (column 4, row 6) cell: expected 38, found 36"},
    {"hole_not_named_back", [](Fixture& f, LevelFacts&) { f.holes[1].partnerId = 4; }, "hole 31 partner: expected 30, found 4"},
    {"hole_names_itself", [](Fixture& f, LevelFacts&) { f.holes[0].partnerId = 30; }, "hole 30 at (column 7, row 3) partner: expected another hole, found itself"},
    {"device_cell_without_record", [](Fixture& f, LevelFacts&) { f.gameOverride[{1, 9}] = 50; },
     "hole cell (column 9, row 1) records: expected 1, found 0"},
    {"record_off_its_cell", [](Fixture& f, LevelFacts&) { f.oneWays[0].xSpot = 3; }, "one-way arrow cell (column 4, row 6) records: expected 1, found 0"},
    {"duplicate_id", [](Fixture& f, LevelFacts&) { f.holes[0].id = 20; f.holes[1].partnerId = 20; }, "id 20: expected unique in the level, found used twice"},
    {"collectibles_off", [](Fixture& f, LevelFacts&) { f.collectibles = 2; }, "collectibles (egg cells on the board): expected 1, found 2"},
    {"no_egg", [](Fixture& f, LevelFacts&) { f.gameOverride[{2, 8}] = 0; f.collectibles = 0; }, "egg cells: expected 1 to 3, found 0"},
    {"snake_stripe", [](Fixture& f, LevelFacts&) { f.gameOverride[{2, 3}] = 77; }, "snake segment 1 at (column 3, row 2) code: expected 76, found 77"},
    {"snake_tail_shape", [](Fixture& f, LevelFacts&) { f.gameOverride[{2, 4}] = 76; }, "snake segment 2 at (column 4, row 2) code: expected 101, found 76"},
    {"snake_heading", [](Fixture& f, LevelFacts&) { f.direction = 1; }, "myDirection (from the second segment to the head): expected 3, found 1"},
    {"snake_code_off_snake", [](Fixture& f, LevelFacts&) { f.gameOverride[{6, 1}] = 74; }, "snake code at (column 1, row 6): expected only on the snake, found 74"},
    {"forbidden_code", [](Fixture& f, LevelFacts&) { f.gameOverride[{6, 2}] = 153; }, "gameGrid code at (column 2, row 6): expected a code the content uses, found 153"},
    {"forbidden_deco", [](Fixture& f, LevelFacts&) { f.bgOverride[{6, 2}] = 409; }, "bgGrid code at (column 2, row 6): expected 401 to 408, 413 or a beam memory, found 409"},
    {"wrong_deco", [](Fixture& f, LevelFacts&) { f.bgOverride[{1, 1}] = 402; }, "corner decoration at (column 1, row 1): expected 401, found 402"},
    {"deco_where_none_closes", [](Fixture& f, LevelFacts&) { f.bgOverride[{3, 3}] = 401; }, "corner decoration at (column 3, row 3): expected none, found 401"},
    // The table row.
    {"columns", [](Fixture&, LevelFacts& t) { t.columns = 13; }, "columns: expected 13, found 12"},
    {"goal", [](Fixture&, LevelFacts& t) { t.movesGoal = 9; }, "movesGoal: expected 9, found 10"},
    {"heading", [](Fixture&, LevelFacts& t) { t.heading = 0; }, "snake heading: expected up, found left"},
    {"bent", [](Fixture&, LevelFacts& t) { t.bent = true; }, "bent start body: expected yes, found no"},
    {"food", [](Fixture&, LevelFacts& t) { t.elements.food = 1; }, "small food: expected 1, found 0"},
    {"break_blocks", [](Fixture& f, LevelFacts&) { f.gameOverride[{6, 2}] = 151; }, "break blocks with 2 hits left: expected 0, found 1"},
    {"switch_kind", [](Fixture&, LevelFacts& t) { t.switches[1].type = 1; }, "switch of colour slot 1 kind: expected held, found one-shot"},
    {"listed_head", [](Fixture&, LevelFacts& t) { t.switches[0].laserPairs[0].listedHeadAngle = 0; },
     "switch of colour slot 0 laser pair: expected vertical listing its up-firing head with 3 beam cells, found vertical listing its down-firing head with 3 beam cells"},
    {"beam_length", [](Fixture&, LevelFacts& t) { t.switches[0].laserPairs[0].beamCells = 4; }, "expected vertical listing its down-firing head with 4 beam cells"},
    {"extra_switch", [](Fixture&, LevelFacts& t) { t.switches.pop_back(); }, "switch of colour slot 1: expected none (the table lists no such switch), found one-shot"},
    {"moving_state", [](Fixture&, LevelFacts& t) { t.movingDoorStates = {0}; }, "moving doors: expected open, found closed"},
    {"arrows", [](Fixture&, LevelFacts& t) { t.oneWays = std::vector<int>{1, 3}; }, "one-way arrows: expected right, left, found right"},
    {"hole_pairs", [](Fixture&, LevelFacts& t) { t.holePairs = 2; }, "hole pairs: expected 2, found 1"},
    {"no_hole_phase", [](Fixture& f, LevelFacts&) { f.answerHoleCount = false; f.holes.clear(); f.gameOverride[{3, 7}] = 0; f.gameOverride[{5, 7}] = 0; },
     "hole count: expected 2, found not answered"},
    {"last_phase", [](Fixture&, LevelFacts& t) { t.lastPhase = 18; }, "last phase answered: expected 18, found 19"},
    {"exit_switch_position", [](Fixture&, LevelFacts& t) { t.exitSwitchIndex = 1; },
     "position of the exit switch among the switch records (from 0): expected 1, found 0"},
    {"ring_head_count", [](Fixture&, LevelFacts& t) { t.ringLaserHeads = 1; }, "laser heads in the outer ring: expected 1, found 0"},
    {"stale_fields_left_none", [](Fixture&, LevelFacts& t) { t.staleLaserFields = true; },
     "partner field of the listed head 10: expected a number that is no id of the level, found -4"},
    {"pair_named_but_row_says_neither", [](Fixture&, LevelFacts& t) {
         // The level's heads do name each other, so the row's false claim shows only on the
         // expected side, as "named by neither head".
         t.rules = RuleSet::later;
         t.switches[0].laserPairs[0].paired = false;
     },
     "laser pair: expected vertical listing its down-firing head with 3 beam cells, named by neither head, found vertical"},
    {"switch_without_slot_drives_otherwise", [](Fixture&, LevelFacts& t) {
         // Without a slot the switch is sought by kind, doors and pairs. Two doors fit no switch
         // of the level, so the finding says "present" against "none" and its title describes the
         // load instead of a slot.
         t.switches[1].slot.reset();
         t.switches[1].doors = 2;
     },
     "switch one-shot driving 2 regular doors and 0 laser pairs: expected present, found none"},
    {"exit_side", [](Fixture&, LevelFacts& t) { t.exitSide = board::dirUp; }, "exit ring side: expected up, found right"},
    {"decoration_total", [](Fixture&, LevelFacts& t) { t.decorations.total = 1; }, "corner decorations: expected 1, found 3"},
    {"inner_walls", [](Fixture&, LevelFacts& t) { t.innerWalls = 2; }, "inner wall cells: expected 2, found 1"},
    {"two_moving_doors_early", [](Fixture& f, LevelFacts& t) {
         // Code 60 is an open moving door. The record added next gives column 2, row 6 and state
         // 0, which agrees with the cell, and the row is adjusted too, so only the limit of one
         // door is broken.
         f.gameOverride[{6, 2}] = 60;
         f.movingDoors.push_back({2, 6, 0});
         t.movingDoorStates = {1, 0};
         t.counts.movingDoors = 2;
         t.lastPhase += 1;
     },
     "moving doors: expected at most 1, found 2"},
};

// What the later episodes' tables allow beside the rules of the first five.
class LaterLevel : public ::testing::TestWithParam<BrokenCase> {};

// Checks the same changed level twice with nothing but facts.rules different. It must be entirely
// free of findings under the later rules, which also proves that the case is consistent in itself,
// and must give the expected text under the early ones.
TEST_P(LaterLevel, PassesOnlyUnderTheLaterRules) {
    Fixture fixture = validFixture();
    LevelFacts facts = validFacts();
    GetParam().breakIt(fixture, facts);
    // Set after breakIt, so a case cannot choose the rule set itself.
    facts.rules = RuleSet::later;
    const auto later = check(fixture, facts);
    EXPECT_TRUE(later.findings.empty()) << allText(later.findings);
    facts.rules = RuleSet::early;
    const std::string early = allText(check(fixture, facts).findings);
    EXPECT_NE(early.find(GetParam().expectedText), std::string::npos) << early;
}

// Each case has to change level and facts together. A leftover mismatch would give a finding under
// the later rules as well and fail the first half of the test.
const BrokenCase kLaterCases[] = {
    {"mixed_links", [](Fixture& f, LevelFacts& t) {
         // The laser switch now lists head 10 and door 20, with links raised to match the length
         // of the list.
         f.switches[1].links = 2;
         f.switches[1].linkInfo = {10, 20};
         // The door has to name its new switch, id 2. Its former switch then drives nothing, so it
         // is removed from the level and from the row.
         f.doors[0].switchId = 2;
         f.switches.pop_back();
         // The row's first switch gains the door that its second one had. The switch count and the
         // last phase drop with the removed switch.
         t.switches[0].doors = 1;
         t.switches.pop_back();
         t.counts.switches = 2;
         t.lastPhase -= 1;
     },
     "expected all regular doors or all laser heads, found both kinds"},
    {"two_moving_doors", [](Fixture& f, LevelFacts& t) {
         f.gameOverride[{6, 2}] = 60;
         f.movingDoors.push_back({2, 6, 0});
         t.movingDoorStates = {1, 0};
         t.counts.movingDoors = 2;
         t.lastPhase += 1;
     },
     "moving doors: expected at most 1, found 2"},
    {"pair_named_by_neither", [](Fixture& f, LevelFacts& t) {
         // 999 is no id in the level, so head 11 does not name its partner. The row says so with
         // paired = false, and that is what the later rules accept.
         f.lasers[1].partnerId = 999;
         t.switches[0].laserPairs[0].paired = false;
     },
     "partner field of the unlisted head 11: expected 10, found 999"},
    {"board_beyond_the_first_episodes", [](Fixture& f, LevelFacts& t) {
         // Both sides say 65, so the row comparison is satisfied and only the early range of 4 to
         // 62 can object.
         f.movesGoal = 65;
         t.movesGoal = 65;
     },
     "movesGoal: expected 4 to 62, found 65"},
};

// The case names become test names, so they have to be unique within a table and use characters
// that GoogleTest accepts. Names may recur between the two tables, because the suites differ.
INSTANTIATE_TEST_SUITE_P(Rules, LaterLevel, ::testing::ValuesIn(kLaterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One switch drives a laser pair and the other a regular door, so their loads are enough to tell
// them apart once both slots are gone.
TEST(ContentRules, ASwitchWithoutASlotIsMatchedByWhatItDrives) {
    LevelFacts t = validFacts();
    t.switches[0].slot.reset();
    t.switches[1].slot.reset();
    const auto out = check(validFixture(), t);
    EXPECT_TRUE(out.findings.empty()) << allText(out.findings);
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenLevel, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// First shows that a correctly placed ring head passes, then turns only that head around, so the
// finding can come from nothing but its direction.
TEST(ContentRules, RingLaserHeadMustFireInward) {
    Fixture f = validFixture();
    // Move the pair so that its down-firing head stands in the top ring.
    f.gameOverride[{0, 5}] = 242;
    // The head leaves row 1 for row 0 and the beam grows from three cells to four. Row 1 becomes
    // the end cell, 140, and row 2, the end until now, becomes 141. The background keeps a memory
    // for each beam code, here 280 higher: 420 and 421.
    f.gameOverride[{1, 5}] = 140;
    f.gameOverride[{2, 5}] = 141;
    f.bgOverride[{1, 5}] = 420;
    f.bgOverride[{2, 5}] = 421;
    f.lasers[0].ySpot = 0;
    LevelFacts t = validFacts();
    // The row must follow, or its counts of ring heads and beam cells would give findings of their
    // own.
    t.ringLaserHeads = 1;
    t.switches[0].laserPairs[0].beamCells = 4;
    auto out = check(f, t);
    EXPECT_TRUE(out.findings.empty()) << allText(out.findings);

    // Cell code and record turn together, 242 to 240 and angle 2 to 0, so that they still agree
    // with each other.
    f.gameOverride[{0, 5}] = 240;
    f.lasers[0].angle = 0;
    out = check(f, t);
    EXPECT_NE(allText(out.findings).find("ring laser head at (column 5, row 0): expected firing into the board, found up"), std::string::npos)
        << allText(out.findings);
}

// Uses the same head in the top ring, but with a row that asks for rounded walls beside it. The
// plain walls must be reported first; the rounded ones must then pass.
TEST(ContentRules, RingWallsBesideTheRingHeadAreRoundedWhereTheRowSaysSo) {
    Fixture f = validFixture();
    f.gameOverride[{0, 5}] = 242;
    f.gameOverride[{1, 5}] = 140;
    f.gameOverride[{2, 5}] = 141;
    f.bgOverride[{1, 5}] = 420;
    f.bgOverride[{2, 5}] = 421;
    f.lasers[0].ySpot = 0;
    LevelFacts t = validFacts();
    t.ringLaserHeads = 1;
    t.ringWallsBesideLaserRounded = true;
    t.switches[0].laserPairs[0].beamCells = 4;
    auto out = check(f, t);
    // The wall at column 4 is still the plain 105, which the flag set above does not allow.
    EXPECT_NE(allText(out.findings).find("ring wall beside the ring laser head at (column 4, row 0): expected a rounded wall piece, found 105"),
              std::string::npos)
        << allText(out.findings);
    // The two neighbours of the head get different rounded pieces, one for its left side and one
    // for its right.
    f.gameOverride[{0, 4}] = 111;
    f.gameOverride[{0, 6}] = 113;
    // The floor below them loses the corners that the rounded pieces no longer close.
    f.bgOverride[{1, 4}] = 0;
    f.bgOverride[{1, 6}] = 0;
    out = check(f, t);
    EXPECT_TRUE(out.findings.empty()) << allText(out.findings);
}

// Plants three departures of different sorts and expects each in its own counter, with the list of
// findings still empty.
TEST(ContentRules, WallAndDecorationDeparturesAreCountedNotReported) {
    Fixture f = validFixture();
    f.gameOverride[{4, 8}] = 105;   // plain where the rule gives 118
    f.bgOverride[{1, 1}] = 0;       // a floor cell without its decoration
    f.bgOverride[{0, 3}] = 405;     // a decoration under a ring wall
    const auto out = check(f, validFacts());
    EXPECT_TRUE(out.findings.empty()) << allText(out.findings);
    EXPECT_EQ(out.tally.plainWalls, 1);
    EXPECT_EQ(out.tally.undecoratedFloorCells, 1);
    EXPECT_EQ(out.tally.decorationsUnderRingWalls, 1);
    // The changed wall is the fixture's single inner wall. It is still a wall after the change, so
    // this count stays at 1.
    EXPECT_EQ(out.tally.innerWalls, 1);
}

// Checks totals without any level. 106 plain walls are one above the limit of 105, while the 8
// undecorated cells stay within theirs, so exactly one finding is due.
TEST(ContentRules, DepartureTotalsAboveTheLimitsAreReported) {
    DepartureTally total;
    total.plainWalls = 106;
    total.undecoratedFloorCells = 8;
    Findings f("all levels");
    checkDepartureTotals(total, departureLimits(), f);
    // An assertion that stops the test, because the next line reads the first finding and needs it
    // to exist.
    ASSERT_EQ(f.list().size(), 1u);
    EXPECT_EQ(f.list()[0].text(), "all levels: plain walls where the neighbours give a rounded piece: expected at most 105, found 106");
}

}  // namespace
}  // namespace levelcheck::test

namespace levelcheck::test {
namespace {

// Damaged definitions must give findings, never a crash: numbers replaced by hostile
// values, statements and lines dropped.
TEST(ContentRules, DamagedDefinitionsAreReportedNotFatal) {
    // Kept unchanged as the starting point, so damage does not build up from round to round.
    const DefinitionSource good = validFixture().source();
    // The 20 entries must match the modulus used where a value is picked below.
    const char* values[] = {"-100000", "-5", "-4", "-1", "0", "1", "2", "3", "5", "17", "35", "50", "105", "118", "161",
                            "210", "240", "243", "999", "100000"};
    // The fixed seed makes each run do the same damage, so a failure can be repeated.
    unsigned seed = 12345;
    // Steps a linear congruential generator, whose unsigned overflow wraps by definition. The
    // comma expression returns the new seed without its low 8 bits, since low bits of such a
    // generator repeat after short periods.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 100000u; };
    const std::regex number("-?[0-9]+");
    for (int round = 0; round < 400; ++round) {
        DefinitionSource damaged = good;
        for (int k = 0; k < 3; ++k) {
            std::string& t = damaged.text;
            // Collected anew for each change, because the change before may have shifted or
            // removed numbers.
            std::vector<std::pair<std::size_t, std::size_t>> spans;
            for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it)
                spans.emplace_back(static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->length()));
            const auto [at, length] = spans[next() % spans.size()];
            // About one change in four removes a whole statement; the others swap a number for a
            // listed value.
            if (next() % 4 == 0) {
                // drop the statement or line around the number
                const std::size_t from = t.find_last_of(";\n", at) + 1, to = t.find_first_of(";\n", at);
                // Erases from behind the previous separator up to and including the next: in
                // "a=1;b=2;c=3", picking the 2 leaves "a=1;c=3". With no separator before, npos +
                // 1 wraps to 0, the start of the text; with none after, the erase runs to the end.
                t.erase(from, to == std::string::npos ? std::string::npos : to + 1 - from);
            } else {
                t.replace(at, length, values[next() % 20]);
            }
        }
        Findings f("damaged");
        DepartureTally tally;
        // A text that is still readable goes through both checkers against the facts of the
        // undamaged level; otherwise the round ends with the reader. Nothing is asserted about the
        // findings, so a round passes when these calls return.
        if (const auto data = readDefinition(damaged, f)) {
            checkContentRules(*data, validFacts(), f, tally);
            checkTableRow(*data, validFacts(), f);
        }
    }
}

}  // namespace
}  // namespace levelcheck::test
