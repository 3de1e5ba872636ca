/*
 * Turns key presses into the editor's commands. Arrows, F2 and Space act at once, while the other
 * commands open a prompt and return; the rest of their work runs in a callback when the answer is
 * delivered. The callbacks hold the `Creator` by reference, so it must still exist at that moment.
 */
#include "editor/entities/editor_command_keys.h"

#include <string>

#include "board/cell_codes.h"
#include "board/entities/device.h"
#include "board/level_library.h"
#include "editor/editor_commands.h"
#include "editor/editor_files.h"
#include "editor/entities/creator.h"
#include "editor/entities/editor_messages.h"
#include "editor/play_test.h"
#include "platform/text_files.h"
#include "runtime/world.h"
#include "shell/services.h"

namespace editor::entities {

namespace {

using Answer = std::optional<long long>;

// "X Size", then "Y Size"; `then` gets both answers, only when neither was cancelled.
template <typename Then>
void askSize(Creator& c, Then then) {
    // `askSize` has returned by the time an answer comes, so `then` and the first answer are
    // captured by value.
    c.prompts().ask("X Size", maxColumns, [&c, then](Answer columns) {
        if (!columns) return;
        c.prompts().ask("Y Size", maxRows, [then, x = *columns](Answer rows) {
            if (rows) then(x, *rows);
        });
    });
}

void newBoardKey(Creator& c) {
    // the sizes are asked before anything is deleted, so a cancel or a size the editor cannot
    // build leaves the board and the slots as they are
    askSize(c, [&c](long long columns, long long rows) {
        // `newBoard` makes the same check, but only after the slots are deleted and the board is
        // reset, which would be too late to leave them as they are.
        if (!validBoardSize(columns, rows)) return;
        // Without a file service the slots are skipped and the new board is still built.
        if (platform::TextFiles* files = game::services().userFiles)
            for (int k = 1; k <= slotCount; ++k) removeSlotFile(*files, k);
        c.resetBoard();
        newBoard(c.board(), c.state(), columns, rows);
    });
}

void gameLevelKey(Creator& c) {
    c.prompts().ask("What Group?", 0, [&c](Answer group) {
        if (!group) return;
        c.prompts().ask("What level?", 0, [&c, g = *group](Answer level) {
            if (!level) return;
            // read whole before the reset, so a level that does not exist changes nothing
            std::string why;
            const auto data = gameLevel(board::LevelLibrary::shipped(), g, *level, &why);
            if (!data)
                return failure("No group " + std::to_string(g) + " level " + std::to_string(*level) + " to load", why);
            // The order matters: the reset removes the old devices, the load creates the new
            // records, and the entities are made from those records.
            c.resetBoard();
            loadGameLevel(c.board(), c.state(), *data);
            board::entities::createDeviceEntities(c);
        });
    });
}

// -1 marks a key that is no arrow, so `commandKey` can test for 0 or more.
int arrowDirection(rt::Key key) {
    switch (key) {
    case rt::Key::Up: return board::dirUp;
    case rt::Key::Right: return board::dirRight;
    case rt::Key::Down: return board::dirDown;
    case rt::Key::Left: return board::dirLeft;
    default: return -1;
    }
}

}  // namespace

// True means the key belongs to a command, not that anything changed: for a prompted command it is
// returned before the question is answered.
bool commandKey(Creator& c, rt::Key key) {
    if (const int d = arrowDirection(key); d >= 0) {
        arrowMove(c.board(), d);
        return true;
    }
    switch (key) {
    case rt::Key::F1: newBoardKey(c); return true;
    case rt::Key::F2: toggleGrowMode(c.board()); return true;
    case rt::Key::F3: gameLevelKey(c); return true;
    case rt::Key::Num1:
        // The result is dropped, so a refused size such as 50 x 18 leaves the board as it was
        // without a message.
        askSize(c, [&c](long long columns, long long rows) { changeBoardSize(c.board(), c.state(), columns, rows); });
        return true;
    case rt::Key::Num2:
        c.prompts().ask("Total Moves - Lowest", 10, [&c](Answer moves) {
            if (moves) setMovesGoal(c.state(), *moves);
        });
        return true;
    case rt::Key::Space: {
        const rt::Input& in = c.world().input();
        waitingMessage(std::to_string(cellCodeUnder(c.board(), c.state(), in.pointerX(), in.pointerY())));
        return true;
    }
    default: return false;
    }
}

}  // namespace editor::entities
