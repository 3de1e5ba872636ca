// The level-definition form: parsing, reading the phases, writing it back, loading it.
#include <string>

#include "board/level_check.h"
#include "board/level_library.h"
#include "fixture_board.h"

// The table has no count: its end is an entry whose name is null, and the loops over it below stop
// there.
extern const quillop::EmbeddedFile quillop_board_fixture_files[];

namespace board::test {
namespace {

// A 3 x 4 board with a two-part snake, one switch (phases 2 and 3), one exit (4 and 5) and zero
// for the five remaining counts. The numbers on the right are the line numbers that the malformed
// cases expect, so a line added or removed here shifts them. Grid indices are row first: the head
// at myX 2, myY 1 is gameGrid[1,2].
const std::string kSmall =
    "switch phase {\n"                                                                    // 1
    "case 0:growMode=0;gameSizeY=3;gameSizeX=4;collectibles=0;movesGoal=1;break;\n"      // 2
    "case 1:length=2;myDirection=1;myX[0]=2;myY[0]=1;myX[1]=1;myY[1]=1;\n"               // 3
    "gameGrid[1,1]=96;gameGrid[1,2]=1;\n"                                                 // 4
    "break;\n"                                                                            // 5
    "case 2:return(1);\n"                                                                 // 6
    "case 3:\n"                                                                           // 7
    "xSpot=1;ySpot=1;\n"                                                                  // 8
    "info1=7;info2=2;info3=0;info4=-1;\n"                                                 // 9
    "break;\n"                                                                            // 10
    "case 4:return(1);\n"                                                                 // 11
    "case 5:\n"                                                                           // 12
    "xSpot=3;ySpot=1;\n"                                                                  // 13
    "info1=8;info2=-4;\n"                                                                 // 14
    "break;\n"                                                                            // 15
    "case 6:return(0);\n"                                                                 // 16
    "case 7:return(0);\n"                                                                 // 17
    "case 8:return(0);\n"                                                                 // 18
    "case 9:return(0);\n"                                                                 // 19
    "case 10:return(0);\n"                                                                // 20
    "}";                                                                                  // 21

// Changes the first occurrence only. A search text that is not found fails the test instead of
// passing unnoticed, because the case would otherwise run on the undamaged definition.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Parses and reads; the error when either fails.
std::optional<DefinitionError> problem(const std::string& text) {
    // One error object serves both steps, so a caller need not know whether parsing or loading
    // refused the text. The default LoadContext brings no save, so no egg is left out as
    // delivered.
    DefinitionError e;
    auto def = LevelDefinition::parse(text, "level.txt", &e);
    if (!def) return e;
    Board b;
    if (!loadLevel(b, *def, LoadContext{}, &e)) return e;
    return std::nullopt;
}

// The contents are built from pointer and size, so they do not depend on a terminating zero.
std::string embeddedFixture(const char* name) {
    for (const quillop::EmbeddedFile* f = quillop_board_fixture_files; f->name; ++f)
        if (std::string(f->name) == name) return std::string(f->data, f->size);
    // ADD_FAILURE records the failure without leaving the function; the ASSERT macros contain a
    // bare return and do not compile in a function that returns a value.
    ADD_FAILURE() << "no fixture " << name;
    return {};
}

// The malformed cases below each damage this text. Their errors can be put down to the damage only
// as long as the undamaged text loads.
TEST(Definition, TheSmallDefinitionLoads) {
    EXPECT_EQ(problem(kSmall), std::nullopt);
}

TEST(Definition, MalformedInputNamesTheLineAndTheReason) {
    struct Case {
        std::string text;
        int line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {replaced(kSmall, "swi", "swu"), 1, "expected 'switch'"},
        {replaced(kSmall, "gameGrid[1,2]=1;", "gameGrid[1,2]=1"), 5, "expected ';'"},
        {replaced(kSmall, "movesGoal=1", "moveGoal=1"), 2, "unknown field 'moveGoal'"},
        {replaced(kSmall, "info4=-1;\nbreak;\n", "info4=-1;\n"), 10, "phase 3 does not end with"},
        {replaced(kSmall, "case 10:", "case 9:"), 20, "phase 9 is answered twice (first at line 19)"},
        {kSmall + "x", 21, "text after the closing '}'"},
        {kSmall.substr(0, kSmall.size() - 1), 21, "missing '}'"},
        {replaced(kSmall, "gameGrid[1,2]=1;", "gameGrid[1,2]=1;gameGrid[3,0]=105;"), 4, "lies outside the 3 x 4 board"},
        {replaced(kSmall, "gameGrid[1,1]=96", "gameGrid[1,1]=426"), 4, "cell code 426 out of range"},
        {replaced(kSmall, "gameSizeX=4", "gameSizeX=35"), 2, "gameSizeX 35 out of range"},
        {replaced(kSmall, "growMode=0", "growMode=2"), 2, "growMode must be 0 or 1"},
        {replaced(kSmall, "gameSizeY=3", "gameSizeY=2000000000"), 2, "gameSizeY 2000000000 out of range"},
        {replaced(kSmall, "movesGoal=1;break;", "movesGoal=1;xSpot=1;break;"), 2, "phase 0 may write only the header"},
        {replaced(kSmall, "case 3:\nxSpot=1;ySpot=1;\ninfo1=7;info2=2;info3=0;info4=-1;\nbreak;\n", ""), 6,
         "phase 3 is missing"},
        {replaced(kSmall, "case 10:return(0);\n", "case 10:return(0);\ncase 11:return(0);\n"), 21,
         "phase 11 is never read"},
        {replaced(kSmall, "myX[1]=1;myY[1]=1;", "myX[1]=1;"), 3, "segment 1 of the snake has no position"},
        {replaced(kSmall, "myX[0]=2", "myX[0]=4"), 3, "segment 0 lies outside the board"},
        {replaced(kSmall, "myDirection=1", "myDirection=5"), 3, "myDirection must be 0 to 3"},
        {replaced(kSmall, "xSpot=3;", "xSpot=4;"), 12, "lies outside the board"},
        {replaced(kSmall, "info3=0;", "info3=6;"), 7, "number of driven devices 6 out of range"},
        {replaced(kSmall, "info4=-1;", "info4=-1;linkInfo[5]=3;"), 9, "five slots"},
        {replaced(kSmall, "gameGrid[1,2]", "gameGrid[1]"), 4, "expected ','"},
        {replaced(kSmall, "info2=-4", "info2=-"), 14, "'-' without a number"},
        {replaced(kSmall, "info2=-4;", "info2=-4;#"), 14, "unexpected character '#'"},
        {replaced(kSmall, "case 2:", "case -2:"), 6, "negative phase number"},
        {replaced(kSmall, "movesGoal=1", "movesGoal=99999999999"), 2, "number out of range"},
        {replaced(kSmall, "length=2", "length[0]=2"), 3, "takes no index"},
        {replaced(kSmall, "myX[0]=2", "myX=2"), 3, "needs an index"},
    };
    // ASSERT_TRUE leaves the test at once, because the lines after it dereference the error. The
    // reason is searched for as a part of the message, so a case need not repeat the whole
    // wording.
    for (const Case& c : cases) {
        const auto e = problem(c.text);
        ASSERT_TRUE(e) << c.reason;
        EXPECT_EQ(e->file, "level.txt");
        EXPECT_EQ(e->line, c.line) << c.reason << ": " << e->message();
        EXPECT_NE(e->reason.find(c.reason), std::string::npos) << e->message();
    }
}

// A damaged or hostile file is refused quickly: its size is bounded, and a repeated phase
// is found by a lookup, not by comparing every phase with every earlier one.
TEST(Definition, LargeDefinitionsAreBoundedAndReadInOnePass) {
    const std::string oversized = kSmall + std::string(largestDefinitionText, ' ');
    const auto big = problem(oversized);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->line, 1);
    EXPECT_NE(big->reason.find("at most 1048576"), std::string::npos) << big->message();

    std::string many = "switch phase {\n";
    constexpr int phases = 55000;
    for (int p = 0; p < phases; ++p) many += "case " + std::to_string(p) + ":break;\n";
    many += "case 7:break;\n}";
    // The text must stay under the size bound, or the size error would hide the repeated phase. A
    // case line has at most 18 characters, so 55000 of them take less than 990000 of the 1048576
    // allowed.
    ASSERT_LE(many.size(), largestDefinitionText);
    const auto twice = problem(many);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->line, phases + 2);
    EXPECT_EQ(twice->reason, "phase 7 is answered twice (first at line 9)");
}

TEST(Definition, ErrorMessageIsFileLineReason) {
    const auto e = problem(replaced(kSmall, "movesGoal=1", "moveGoal=1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), "level.txt:2: unknown field 'moveGoal'");
}

// The changed text has doubled spaces, spaces around the equals sign and before colon and
// semicolon, a Windows line end and a newline after the closing brace.
TEST(Definition, WhitespaceBetweenTokensIsAllowed) {
    EXPECT_EQ(problem(replaced(replaced(kSmall, "case 0:growMode=0;", "case  0 :\r\n  growMode = 0 ;"), "\n}", "\n\n}\n")),
              std::nullopt);
}

// Phase 2 returns its count of 1. Phase 3 only assigns fields and breaks, which answers 0, the
// same as a phase that does not exist. The answer alone therefore cannot tell a missing phase from
// a zero count.
TEST(Definition, PhasesAnswerTheirCountAndUnansweredPhasesZero) {
    DefinitionError e;
    auto def = LevelDefinition::parse(kSmall, "level.txt", &e);
    ASSERT_TRUE(def);
    LevelHeader h;
    EXPECT_EQ(def->answer(2, h), 1);
    EXPECT_EQ(def->answer(3, h), 0);
    EXPECT_EQ(def->answer(11, h), 0);
    EXPECT_EQ(def->answer(500, h), 0);
}

// A screen runs phase 0 alone to learn a level's eggs: only the header is written.
TEST(Definition, PhaseZeroWritesOnlyTheHeader) {
    // With collectibles at 2, the value read below differs from both the definition's usual 0 and
    // the 9 put into the header beforehand.
    const std::string text = replaced(kSmall, "collectibles=0", "collectibles=2");
    auto def = LevelDefinition::parse(text, "level.txt", nullptr);
    ASSERT_TRUE(def);
    // Receives the assignments in place of a header and notes their fields in the order of the
    // text, so a write to a field outside the header would show up as an extra entry.
    struct Recorder : PhaseFields {
        std::vector<DefinitionField> written;
        void assign(const Assignment& a) override { written.push_back(a.field); }
    } r;
    def->answer(0, r);
    EXPECT_EQ(r.written, (std::vector<DefinitionField>{DefinitionField::growMode, DefinitionField::gameSizeY,
                                                       DefinitionField::gameSizeX, DefinitionField::collectibles,
                                                       DefinitionField::movesGoal}));
    // The 9 is there to be overwritten: a phase 0 that left the field alone would be caught.
    LevelHeader h;
    h.collectibles = 9;
    def->answer(0, h);
    EXPECT_EQ(h.collectibles, 2);
    EXPECT_EQ(h.gameSizeX, 4);
}

// Phase 10 holds the hole count. It is the one count that may be absent, and the level then has no
// holes; a missing phase 3 is an error, as the malformed cases show.
TEST(Definition, ADefinitionMayEndAfterTheOneWays) {
    const std::string text = replaced(kSmall, "case 10:return(0);\n", "");
    ASSERT_EQ(problem(text), std::nullopt);
    Board b;
    auto def = LevelDefinition::parse(text, "level.txt", nullptr);
    ASSERT_TRUE(loadLevel(b, *def, {}, nullptr));
    EXPECT_TRUE(b.holes.empty());
}

// The comparison is on the exact text, spacing and line breaks included, so the fixture has to be
// laid out just as writeLevelDefinition lays out its output.
TEST(Definition, HandWrittenExportRoundTripsExactly) {
    const std::string text = embeddedFixture("trivial_level");
    DefinitionError e;
    auto def = LevelDefinition::parse(text, "trivial_level.txt", &e);
    ASSERT_TRUE(def) << e.message();
    auto data = readLevelData(*def, &e);
    ASSERT_TRUE(data) << e.message();
    EXPECT_EQ(writeLevelDefinition(*data), text);
}

// Writes a board with the fixture's records and added ones of the other kinds, reads it back and
// writes it again; both texts must be equal.
TEST(Definition, EveryRecordKindRoundTrips) {
    Fixture f = fixtureA();
    f.egg(5, 5);
    const int door = f.regularDoor(1, 6);
    // The ids are reserved before the heads exist, because the first head names the second one,
    // which is added after it.
    const int a = f.reserveId(), c = f.reserveId();
    f.laserHead(0, 4, dirDown, c, 1, a);
    f.laserHead(6, 4, dirUp, noId, 0, c);
    f.addSwitch(2, 2, switchHeld, {door, a}, 1);
    f.addSwitch(2, 3, switchOneShot, {}, -1);
    f.doorMove(4, 6, 1).oneWay(4, 7, dirLeft).holePair(1, 2, 5, 7);
    f.bg(2, 4, decoBeamVertical);
    const std::string text = f.text();
    DefinitionError e;
    auto def = LevelDefinition::parse(text, "f.txt", &e);
    ASSERT_TRUE(def) << e.message();
    auto data = readLevelData(*def, &e);
    ASSERT_TRUE(data) << e.message();
    EXPECT_EQ(writeLevelDefinition(*data), text);
    // The fixture brings one switch of its own, so the two added here are numbers 1 and 2, and
    // index 1 is the held switch with two links. One hole pair makes two hole records.
    EXPECT_EQ(data->switches.size(), 3u);
    EXPECT_EQ(data->switches[1].linkInfo, (std::vector<int>{door, a}));
    EXPECT_EQ(data->laserHeads[1].state, 0);
    EXPECT_EQ(data->holes.size(), 2u);
}

// The record fields keep their values from one record phase to the next.
TEST(Definition, RecordFieldsCarryOverBetweenRecords) {
    // Raises the switch count to 2 and makes phase 4 a second switch record that writes info1
    // alone. The exit count and everything after it move up by one phase, so the text ends with
    // phase 11.
    const std::string text = replaced(replaced(kSmall, "case 2:return(1);", "case 2:return(2);"),
                                      "case 4:return(1);\ncase 5:\nxSpot=3;ySpot=1;\ninfo1=8;info2=-4;\nbreak;\n"
                                      "case 6:return(0);\ncase 7:return(0);\ncase 8:return(0);\ncase 9:return(0);\n"
                                      "case 10:return(0);\n",
                                      "case 4:\ninfo1=9;\nbreak;\ncase 5:return(1);\ncase 6:\nxSpot=3;ySpot=1;\n"
                                      "info1=8;info2=-4;\nbreak;\ncase 7:return(0);\ncase 8:return(0);\n"
                                      "case 9:return(0);\ncase 10:return(0);\ncase 11:return(0);\n");
    auto def = LevelDefinition::parse(text, "level.txt", nullptr);
    ASSERT_TRUE(def);
    DefinitionError e;
    auto data = readLevelData(*def, &e);
    ASSERT_TRUE(data) << e.message();
    ASSERT_EQ(data->switches.size(), 2u);
    // Only the id 9 comes from phase 4. The position 1 and the switch type still stand from phase
    // 3, which set xSpot=1 and info2=2.
    EXPECT_EQ(data->switches[1].id, 9);
    EXPECT_EQ(data->switches[1].xSpot, 1);
    EXPECT_EQ(data->switches[1].switchType, switchExit);
}

// The loader reads as many exit records as the exit count announces (an editor export of
// a board with two exits keeps both), and the phases after them keep their numbers.
TEST(Definition, TheExitCountSaysHowManyExitRecordsFollow) {
    const std::string exitRecords = "case 4:return(1);\ncase 5:\nxSpot=3;ySpot=1;\ninfo1=8;info2=-4;\nbreak;\n";
    struct Case {
        std::string records;
        std::size_t exits;
    };
    // Three ways to fill the place of the exit records: a count of 0 with no record, the original
    // text, and a count of 2 with a second exit on the left edge.
    const Case cases[] = {
        {"case 4:return(0);\n", 0},
        {exitRecords, 1},
        {"case 4:return(2);\ncase 5:\nxSpot=3;ySpot=1;\ninfo1=8;info2=-4;\nbreak;\n"
         "case 6:\nxSpot=0;ySpot=1;\ninfo1=9;info2=-4;\nbreak;\n",
         2},
    };
    for (const Case& c : cases) {
        // An exit record takes one phase, so the five counts begin at phase 5 + exits: 5 to 9
        // without an exit, 6 to 10 with one, 7 to 11 with two. Wrongly numbered counts would be
        // read as exit records or reported missing.
        std::string text = replaced(kSmall, exitRecords, c.records);
        // renumber the five count phases after the exit records
        const int first = 5 + static_cast<int>(c.exits);
        const std::string tail = "case 6:return(0);\ncase 7:return(0);\ncase 8:return(0);\ncase 9:return(0);\ncase 10:return(0);\n";
        std::string counts;
        for (int p = first; p < first + 5; ++p) counts += "case " + std::to_string(p) + ":return(0);\n";
        text = replaced(text, tail, counts);
        DefinitionError e;
        auto def = LevelDefinition::parse(text, "level.txt", &e);
        ASSERT_TRUE(def) << e.message();
        auto data = readLevelData(*def, &e);
        ASSERT_TRUE(data) << c.exits << " exits: " << e.message();
        EXPECT_EQ(data->exits.size(), c.exits);
        EXPECT_TRUE(data->holeCountAnswered);
        // Writing the data back must give the same text, so the writer has to number the phases by
        // the exit count just as the reader does.
        EXPECT_EQ(writeLevelDefinition(*data), text);
        Board b;
        ASSERT_TRUE(loadLevel(b, *def, {}, &e)) << e.message();
        EXPECT_EQ(b.exitDoors.size(), c.exits);
    }
}

// Equal pointers show that the second call returned the stored definition and did not parse the
// text again.
TEST(Library, FindsByRoutineNameAndParsesOnce) {
    LevelLibrary lib(quillop_board_fixture_files);
    DefinitionError e;
    const LevelDefinition* def = lib.find("trivial_level", &e);
    ASSERT_TRUE(def) << e.message();
    EXPECT_EQ(lib.find("trivial_level", &e), def);
}

// Reading is strict, so that a level has a single spelling: leading zeros, signs, spaces, other
// letter case and trailing text are refused. group99999level0 has the right form but too large a
// number.
TEST(LevelName, MadeAndReadInOneForm) {
    EXPECT_EQ(routineName(0, 0), "group0level0");
    EXPECT_EQ(routineName(100, 0), "group100level0");
    EXPECT_EQ(routineName(3, 14), "group3level14");
    EXPECT_EQ(parseRoutineName("group3level14"), (LevelName{3, 14}));
    EXPECT_EQ(parseRoutineName("group100level0"), (LevelName{100, 0}));
    for (const char* bad : {"group03level1", "group3level01", "group3level", "grouplevel1", "group3level1x", "group-3level1",
                            "group 3level1", "Group3level1", "group3Level1", "levelInfo0", "", "group99999level0",
                            "group3level14.txt"})
        EXPECT_FALSE(parseRoutineName(bad).has_value()) << bad;
}

// The error's file is the routine name made from the two numbers, as no file exists to be named.
// Loading through the library fails in the same case instead of leaving a half-built board behind
// a success.
TEST(Library, AMissingDefinitionIsReported) {
    LevelLibrary lib(quillop_board_fixture_files);
    DefinitionError e;
    EXPECT_EQ(lib.find(7, 9, &e), nullptr);
    EXPECT_EQ(e.file, "group7level9");
    EXPECT_NE(e.reason.find("no level definition"), std::string::npos);
    Board b;
    LoadContext ctx;
    ctx.group = 7;
    ctx.level = 9;
    EXPECT_FALSE(loadLevel(b, lib, ctx, &e));
}

TEST(Library, TheShippedTableLoadsEveryDefinition) {
    for (const std::string& name : LevelLibrary::shipped().names()) {
        DefinitionError e;
        EXPECT_TRUE(LevelLibrary::shipped().find(name, &e)) << e.message();
    }
}

// The last two entries hold a valid definition and are reported for their names alone: one has a
// leading zero, the other is not a level name. Errors come in table order, and one bad entry does
// not stop the check.
TEST(LevelCheck, NamesAndContentsAreChecked) {
    const std::string bad = replaced(kSmall, "gameSizeX=4", "gameSizeX=40");
    // The entries keep raw pointers into kSmall and bad, so both strings must outlive the table
    // and stay unchanged.
    const quillop::EmbeddedFile table[] = {
        {"group0level0", "levels/group0level0.txt", kSmall.c_str(), kSmall.size()},
        {"group0level1", "levels/group0level1.txt", bad.c_str(), bad.size()},
        {"group00level1", "levels/group00level1.txt", kSmall.c_str(), kSmall.size()},
        {"levelInfo0", "levels/levelInfo0.txt", kSmall.c_str(), kSmall.size()},
        {nullptr, nullptr, nullptr, 0},
    };
    const auto errors = checkLevelFiles(table);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].message(), "levels/group0level1.txt:2: gameSizeX 40 out of range 1 to 34");
    EXPECT_EQ(errors[1].file, "levels/group00level1.txt");
    EXPECT_EQ(errors[2].file, "levels/levelInfo0.txt");
}

TEST(LevelCheck, EveryFixtureFileLoads) {
    for (const quillop::EmbeddedFile* f = quillop_board_fixture_files; f->name; ++f) {
        const auto e = problem(std::string(f->data, f->size));
        EXPECT_FALSE(e) << f->name << ": " << (e ? e->message() : "");
    }
}

// One column or row less moves the board 18 to the side or down, half a cell of 36. From 34 to 14
// columns that is 20 * 18 = 360, and 47 becomes 407.
TEST(Loader, CentresTheBoardInPlay) {
    struct Case {
        int cols, rows;
        double x, y;
    };
    for (const Case& c : {Case{34, 18, 47, 107}, Case{14, 8, 407, 287}, Case{10, 7, 479, 305}}) {
        Fixture f(c.rows, c.cols);
        f.snake({{2, 2, cellHead}, {2, 1, 96}}, dirRight);
        Board b = f.load();
        EXPECT_DOUBLE_EQ(b.widthPlus, c.x);
        EXPECT_DOUBLE_EQ(b.heightPlus, c.y);
    }
    // Extra size is added to the offset in full, not halved: 479 + 100 = 579 and 305 + 8 = 313 for
    // the board of ten by seven.
    Fixture f(7, 10);
    LoadContext ctx;
    ctx.extraWidth = 100;
    ctx.extraHeight = 8;
    Board b = f.load(ctx);
    EXPECT_DOUBLE_EQ(b.widthPlus, 579);
    EXPECT_DOUBLE_EQ(b.heightPlus, 313);
}

// The save keeps a count and, under numbered keys, indices into the level's egg list. Here indices
// 2 and 0 are delivered, so the eggs at columns 7 and 5 of rows 5 and 1 go and index 1 stays. The
// lists keep all three positions, so the saved indices still fit on a later load.
TEST(Loader, DeliveredEggsAreLeftOut) {
    Fixture f = fixtureA();
    f.egg(1, 5).egg(5, 5).egg(5, 7);
    save::SaveMap save;
    save.set("collectGroup2Level4", rt::Value(2));
    save.set("collectGroup2Level4Egg0", rt::Value(2));
    save.set("collectGroup2Level4Egg1", rt::Value(0));
    LoadContext ctx;
    ctx.group = 2;
    ctx.level = 4;
    ctx.save = &save;
    Board b = f.load(ctx);
    expectCells(b, {{1, 5, 0}, {5, 5, cellEgg}, {5, 7, 0}});
    EXPECT_EQ(b.collectibles, 1);
    EXPECT_EQ(b.eggsX, (std::vector<int>{5, 5, 7}));
    EXPECT_EQ(b.eggsY, (std::vector<int>{1, 5, 5}));
    EXPECT_TRUE(b.eggsTotal.empty());
}

// The indices are stored as 1, then 0: their order in the save need not be the order of the eggs.
TEST(Loader, AllEggsDeliveredLeavesNoneAndKeepsTheList) {
    Fixture f = fixtureA();
    f.egg(1, 5).egg(5, 5);
    save::SaveMap save;
    save.set("collectGroup0Level0", rt::Value(2));
    save.set("collectGroup0Level0Egg0", rt::Value(1));
    save.set("collectGroup0Level0Egg1", rt::Value(0));
    save.set("collectGroup0Level0Egg2", rt::Value(9));   // beyond the list: skipped
    LoadContext ctx;
    ctx.save = &save;
    Board b = f.load(ctx);
    EXPECT_EQ(b.collectibles, 0);
    expectCells(b, {{1, 5, 0}, {5, 5, 0}});
    EXPECT_EQ(b.eggsX.size(), 2u);
}

// The save marks egg 0 as delivered, yet the egg must remain in both modes. They differ in
// placement: the editor's board starts at offset 0, while the bonus board is centred as in play.
TEST(Loader, EditorAndBonusKeepNoEggLists) {
    Fixture f = fixtureA();
    f.egg(5, 5);
    save::SaveMap save;
    save.set("collectGroup0Level0", rt::Value(1));
    save.set("collectGroup0Level0Egg0", rt::Value(0));
    LoadContext editor;
    editor.creator = true;
    editor.save = &save;
    Board e = f.load(editor);
    EXPECT_EQ(e.cell(5, 5), cellEgg);
    EXPECT_TRUE(e.eggsX.empty());
    EXPECT_EQ(e.widthPlus, 0);
    EXPECT_EQ(e.heightPlus, 0);
    EXPECT_EQ(e.collectibles, 1);
    LoadContext bonus;
    bonus.bonus = true;
    bonus.save = &save;
    Board b = f.load(bonus);
    EXPECT_EQ(b.cell(5, 5), cellEgg);
    EXPECT_TRUE(b.eggsX.empty());
    EXPECT_DOUBLE_EQ(b.widthPlus, 479);
}

TEST(Loader, LoadingTwiceGivesTheSameBoard) {
    Fixture f = fixtureA();
    f.egg(5, 5).holePair(1, 4, 5, 7);
    const std::string text = f.text();
    auto def = LevelDefinition::parse(text, "f", nullptr);
    ASSERT_TRUE(def);
    Board b;
    ASSERT_TRUE(loadLevel(b, *def, {}, nullptr));
    // The move makes the board differ from a fresh one, so the second load has something to undo.
    swipe(b, dirDown);
    const Board first = [&] {
        Board x;
        loadLevel(x, *def, {}, nullptr);
        return x;
    }();
    ASSERT_TRUE(loadLevel(b, *def, {}, nullptr));
    resetAttempt(b);
    // Lists must be rebuilt, not appended to: a load that kept the old entries would give four
    // holes and two eggs here.
    EXPECT_TRUE(b.gameGrid == first.gameGrid);
    EXPECT_EQ(b.myX, first.myX);
    EXPECT_EQ(b.holes.size(), 2u);
    EXPECT_EQ(b.eggsX.size(), 1u);
    EXPECT_EQ(b.creationOrder.size(), first.creationOrder.size());
    EXPECT_EQ(b.moves, 0);
}

TEST(Loader, SwitchesAreMatchedToTheirDevices) {
    Fixture f = fixtureA();
    const int door = f.regularDoor(1, 6);
    // The heads are a pair because the top one names the bottom one's id, reserved before either
    // is added.
    const int top = f.reserveId(), bottom = f.reserveId();
    f.laserHead(0, 4, dirDown, bottom, 1, top);
    f.laserHead(6, 4, dirUp, noId, 1, bottom);
    f.addSwitch(2, 2, switchHeld, {bottom, door, 424242}, 3);
    Board b = f.load();
    // Index 1, since the fixture already has a switch 0. The linkedUp values of the devices below
    // are such indices too. An id that matches no device still counts as a link but stays without
    // a device.
    const Switch& s = b.switches[1];
    EXPECT_EQ(s.links, 3);
    EXPECT_EQ(s.linkedUp[0], (DeviceRef{DeviceKind::LaserHead, 1}));
    EXPECT_EQ(s.linkedUp[1], (DeviceRef{DeviceKind::RegularDoor, 0}));
    EXPECT_FALSE(s.linkedUp[2].valid());   // names no device of the level
    EXPECT_EQ(b.regularDoors[0].linkedUp, 1);
    EXPECT_EQ(b.regularDoors[0].linkNumber, 3);
    // Only the bottom head is listed; the pair shares the switch's colour.
    EXPECT_EQ(b.laserHeads[0].laserLinked, 1);
    EXPECT_EQ(b.laserHeads[1].laserLinked, 0);
    EXPECT_EQ(b.laserHeads[0].linkNumber, 3);
    EXPECT_EQ(b.laserHeads[1].linkNumber, 3);
    // The switch lists only the bottom head, so the top one has no switch of its own although it
    // takes the colour through its partner.
    EXPECT_EQ(b.laserHeads[0].linkedUp, noDevice);
    EXPECT_EQ(b.laserHeads[1].linkedUp, 1);
    EXPECT_EQ(b.exitDoors[0].linkedUp, noDevice);
}

// The devices are added here in a different order from the one expected: creation goes by the kind
// of record, not by the order in which they were placed. The switch and the exit come from the
// fixture.
TEST(Loader, CreationOrderFollowsTheRecordKinds) {
    Fixture f = fixtureA();
    f.oneWay(1, 7, dirUp).doorMove(1, 6, 0).holePair(1, 2, 5, 7);
    f.regularDoor(5, 3);
    Board b = f.load();
    std::vector<DeviceKind> kinds;
    for (const DeviceRef& r : b.creationOrder) kinds.push_back(r.kind);
    EXPECT_EQ(kinds, (std::vector<DeviceKind>{DeviceKind::Switch, DeviceKind::ExitDoor, DeviceKind::RegularDoor,
                                              DeviceKind::DoorMove, DeviceKind::OneWay, DeviceKind::Hole,
                                              DeviceKind::Hole}));
}

// Only three pairs get a colour; the fourth gets -1, which holeSprite turns into the plain sprite.
// Partners lie side by side in the list, so hole 0 links to 1 and hole 7 to 6.
TEST(Loader, HolePairsTakeTheirColoursInOrder) {
    Fixture f(9, 12);
    f.snake({{4, 4, cellHead}, {4, 3, 96}}, dirRight);
    f.holePair(1, 2, 1, 4).holePair(2, 2, 2, 4).holePair(3, 2, 3, 8).holePair(6, 2, 6, 4);
    Board b = f.load();
    ASSERT_EQ(b.holes.size(), 8u);
    const std::vector<int> colours = {0, 0, 1, 1, 2, 2, -1, -1};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(b.holes[i].pairColour, colours[i]) << i;
        EXPECT_EQ(b.holes[i].linkDone, 1) << i;
    }
    EXPECT_EQ(b.holes[0].linkedUp, 1);
    EXPECT_EQ(b.holes[7].linkedUp, 6);
}

// Pairing goes by the id a head names, not by position: two heads facing each other with a beam
// between them stay single, even when a switch drives one of them.
TEST(Loader, FacingHeadsThatNameNoOneStayUnpaired) {
    Fixture f = fixtureA();
    const int top = f.laserHead(0, 4, dirDown);
    f.laserHead(6, 4, dirUp);
    f.beamColumn(4, 1, 5);
    f.addSwitch(1, 7, switchOneShot, {top}, 0);
    Board b = f.load();
    EXPECT_EQ(b.laserHeads[0].laserLinked, noDevice);
    EXPECT_EQ(b.laserHeads[1].laserLinked, noDevice);
}

}  // namespace
}  // namespace board::test
