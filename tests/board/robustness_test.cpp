// Damaged definitions and long random play: never a crash, never a torn snake.
#include <random>
#include <string_view>

#include "board/level_check.h"
#include "tools/solver/solver.h"
#include "fixture_board.h"

extern const quillop::EmbeddedFile quillop_board_fixture_files[];

namespace board::test {
namespace {

std::string fixtureText(const char* name) {
    // The table has no count; an entry with a null name ends it.
    for (const quillop::EmbeddedFile* f = quillop_board_fixture_files; f->name; ++f)
        if (std::string_view(f->name) == name) return std::string(f->data, f->size);
    return {};
}

TEST(Robustness, DamagedDefinitionsAreErrorsOrBoards) {
    const std::string original = fixtureText("trivial_level");
    // An unknown name gives an empty string, and the modulo by text.size() below would then divide
    // by zero.
    ASSERT_FALSE(original.empty());
    const std::string alphabet = "0123456789-;:=,[]{}() \nabcgGxXyYmM";
    // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 rng(12345);
    int errors = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = original;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = rng() % text.size();
            switch (rng() % 3) {
            case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
            // Removes one to eight characters; erase stops at the end of the text when fewer are
            // left.
            case 1: text.erase(at, 1 + rng() % 8); break;
            default: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            }
            // Erasing may have taken everything, and the next edit needs a size above zero.
            if (text.empty()) text = "x";
        }
        DefinitionError why;
        auto def = LevelDefinition::parse(text, "damaged.txt", &why);
        Board b;
        // loadLevel runs only on a definition that parsed, and either step has to fill in the
        // reason and a line counted from 1.
        if (!def || !loadLevel(b, *def, {}, &why)) {
            ++errors;
            EXPECT_FALSE(why.reason.empty());
            EXPECT_GE(why.line, 1);
            continue;
        }
        // Whatever loaded must also play.
        for (int d = 0; d < 4; ++d) solver::playMove(b, d, 2000);
    }
    // Guards against a run in which no edit did any damage and the checks above were never
    // reached.
    EXPECT_GT(errors, 0);
}

// Every position the snake reaches keeps one head and one piece per segment.
void expectSoundSnake(const Board& b, const std::string& where) {
    if (b.length <= 0 || b.Exit || b.dead) return;   // a draining snake shows no head
    int heads = 0;
    // Counts over the whole grid and not only at the snake's own position, so a head left behind
    // on an old cell is found too.
    for (int code : b.gameGrid.cells())
        if (code == cellHead) ++heads;
    // A failed ASSERT leaves only this helper; the calling test plays on.
    ASSERT_EQ(heads, 1) << where;
    for (int k = 1; k < b.length; ++k)
        ASSERT_TRUE(isSnakePiece(b.cell(b.myY[k], b.myX[k]))) << where << " segment " << k;
}

TEST(Robustness, RandomPlayKeepsTheSnakeWhole) {
    std::vector<std::pair<std::string, Board>> boards;
    for (const quillop::EmbeddedFile* f = quillop_board_fixture_files; f->name; ++f) {
        auto def = LevelDefinition::parse(std::string_view(f->data, f->size), f->path, nullptr);
        Board b;
        if (def && loadLevel(b, *def, {}, nullptr)) boards.emplace_back(f->name, b);
    }
    {
        // Every device kind on one board.
        Fixture f = fixtureA5();
        const int door = f.regularDoor(1, 6);
        // The first laser head is given the id bottom before the call that uses it for the second
        // head, so both ids are reserved up front.
        const int top = f.reserveId(), bottom = f.reserveId();
        f.laserHead(0, 7, dirDown, bottom, 1, top);
        f.laserHead(6, 7, dirUp, noId, 1, bottom);
        f.beamColumn(7, 1, 5).cell(2, 7, cellBlock).cell(4, 2, cellBlock);
        f.addSwitch(5, 4, switchHeld, {top, door}, 0);
        f.doorMove(1, 2, 0).oneWay(5, 6, dirLeft).holePair(2, 3, 4, 8);
        f.cell(1, 4, cellFoodBig).cell(5, 8, cellReverser).cell(2, 5, 152);
        boards.emplace_back("devices", f.load());
    }
    std::mt19937 rng(777);
    for (auto& [name, start] : boards) {
        for (int game = 0; game < 40; ++game) {
            // Each game plays on a copy, so all 40 begin from the same position.
            Board b = start;
            b.keepEvents = false;
            for (int move = 0; move < 30 && b.length > 0 && !b.finished; ++move) {
                // The random direction may be refused, for example the reverse of the heading. The
                // snake then stays put, the inner loop is skipped and the attempt still uses up
                // one of the 30 moves.
                stepFrame(b, static_cast<int>(rng() % 4));
                // A slide through a pair of holes can go round for ever, so the frames of one move
                // are capped.
                for (int frame = 0; frame < 400 && b.mySpeed == 1 && b.length > 0; ++frame) {
                    stepFrame(b);
                    expectSoundSnake(b, name);
                }
                stepFrame(b);
                expectSoundSnake(b, name);
            }
        }
    }
}

}  // namespace
}  // namespace board::test
