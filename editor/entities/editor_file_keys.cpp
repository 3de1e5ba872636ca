/*
 * Turns a file key into one action on the user's text files: fileKey picks the action and the
 * helpers carry it out. Saving writes from copies, and loading parses the whole text before the
 * board is reset, so a failure part way leaves the board untouched.
 */
#include "editor/entities/editor_file_keys.h"

#include <string>

#include "board/board_globals.h"
#include "board/entities/device.h"
#include "editor/editor_files.h"
#include "editor/entities/creator.h"
#include "editor/entities/editor_messages.h"
#include "editor/layout_slot.h"
#include "editor/level_export.h"
#include "platform/text_files.h"
#include "shell/services.h"

namespace editor::entities {

namespace {

std::string slotText(int slot) { return "SLOT " + std::to_string(slot); }

void saveSlot(Creator& c, platform::TextFiles& files, int slot) {
    // Slots fill in order: slot 3 is refused while slot 2 is open. Slot 1 has none before it.
    if (slot > 1 && !slotSaved(files, slot - 1)) return notice("SAVE TO " + slotText(slot - 1) + " FIRST");
    if (slotSaved(files, slot)) return notice(slotText(slot) + " FULL, DELETE OR PICK OTHER");
    // the unlinked switches go only once the file is there
    board::Board saved = c.board();
    // Dropping switches can change the link state as well, so both are copied.
    board::BoardGlobals links = c.boardGlobals();
    dropUnlinkedSwitches(saved, links);
    std::string why;
    if (!files.create(slotFileName(slot), writeLayoutSlot(saved, c.state()), &why))
        return failure(slotText(slot) + " not saved, the file cannot be written", why);
    dropUnlinkedSwitches(c.board(), c.boardGlobals());
}

void loadSlot(Creator& c, platform::TextFiles& files, int slot) {
    const std::string name = slotFileName(slot);
    if (!files.exists(name)) return notice("NO FILE TO LOAD");
    std::string why;
    const auto text = files.read(name, &why);
    if (!text) return failure(slotText(slot) + " not loaded, the file cannot be read", why);
    const auto layout = readLayoutSlot(*text, &why);
    // The parser's reason goes into the visible message, so the second argument is empty and
    // nothing goes to the terminal.
    if (!layout) return failure(slotText(slot) + " not loaded, " + why, "");
    // Reached only with a fully read layout. The device entities come last, once the layout's
    // devices are on the board.
    c.resetBoard();
    applyLayoutSlot(c.board(), c.boardGlobals(), c.state(), *layout);
    board::entities::createDeviceEntities(c);
}

void exportLevel(Creator& c, platform::TextFiles& files) {
    std::string why;
    if (!files.create(exportFileName(nextExportNumber(files)), exportText(c.board(), c.state()), &why))
        failure("level not exported, the file cannot be written", why);
}

void askDeleteSlot(Creator& c) {
    // a cancelled prompt deletes nothing; any number names its own file only
    c.prompts().ask("Delete Save Slot (1-5)", 1, [](std::optional<long long> answer) {
        // The answer comes on a later frame, so the service is fetched anew instead of being
        // captured.
        platform::TextFiles* files = game::services().userFiles;
        if (answer && files) removeSlotFile(*files, *answer);
    });
}

// Counts from 1 and relies on consecutive key values: Num5 gives 1, Num9 gives 5.
int slotOfKey(rt::Key key, rt::Key first) { return static_cast<int>(key) - static_cast<int>(first) + 1; }

}  // namespace

bool fileKey(Creator& c, rt::Key key) {
    const bool save = key >= rt::Key::Num5 && key <= rt::Key::Num9;
    const bool load = key >= rt::Key::F5 && key <= rt::Key::F9;
    if (!save && !load && key != rt::Key::Num4 && key != rt::Key::F12 && key != rt::Key::Escape) return false;
    platform::TextFiles* files = game::services().userFiles;
    // Without a file service the key still counts as handled.
    if (!files) return true;
    if (save) saveSlot(c, *files, slotOfKey(key, rt::Key::Num5));
    else if (load) loadSlot(c, *files, slotOfKey(key, rt::Key::F5));
    else if (key == rt::Key::Num4) exportLevel(c, *files);
    else if (key == rt::Key::F12) askDeleteSlot(c);
    else removeExports(*files);
    return true;
}

}  // namespace editor::entities
