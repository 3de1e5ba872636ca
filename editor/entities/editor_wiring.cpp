/*
 * Connects the editor to the program's run: a command line option, the opening of the editor as
 * first screen, and the hooks for scripted runs. Both hooks look for a Creator at the moment they
 * are called, so they follow the editor as it opens and closes.
 */
#include "editor/entities/editor_wiring.h"

#include <nlohmann/json.hpp>

#include "board/entities/board_wiring.h"
#include "editor/editor_files.h"
#include "editor/entities/creator.h"
#include "runtime/command_line.h"
#include "runtime/script_driver.h"
#include "runtime/world.h"
#include "shell/always_on.h"
#include "shell/first_load.h"
#include "shell/run_dumps.h"
#include "platform/text_files.h"
#include "shell/services.h"

namespace editor::entities {

namespace {

std::string editorBoardJson(const Creator& c) {
    // Parsed back into an object so that the editor's fields can join the board's own;
    // ordered_json keeps them in the order they are added.
    nlohmann::ordered_json out = nlohmann::ordered_json::parse(board::entities::boardJson(c.board()));
    const EditorState& s = c.state();
    out["mouse"] = c.boardGlobals().mouse;
    out["collectiblesPlaced"] = s.collectiblesPlaced;
    out["moveSet"] = s.moveSet;
    out["growMode"] = c.board().growMode;
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    const platform::TextFiles* files = game::services().userFiles;
    for (int k = 1; k <= slotCount; ++k) slots.push_back(files && slotSaved(*files, k) ? "saved" : "open");
    out["slots"] = slots;
    return out.dump();
}

}  // namespace

void addEditorOption(rt::OptionParser& parser, bool& requested) {
    parser.add("--editor", {}, "open the level editor in place of the main menu",
               [&requested](const std::vector<std::string>&) {
                   // Held by reference, so the flag must live until the options have been parsed.
                   requested = true;
                   return std::string();
               });
}

bool startEditor(rt::World& world) {
    // The instances are gathered first and destroyed afterwards, so the world's list does not
    // change while forEach walks it.
    std::vector<rt::Instance*> opened;
    world.forEach<rt::Instance>([&opened](rt::Instance& i) {
        // the start-up destroys itself once its first screen is open
        if (!dynamic_cast<game::AlwaysOn*>(&i) && !dynamic_cast<game::FirstLoad*>(&i)) opened.push_back(&i);
    });
    // Destroying one instance may end another in the list, hence the alive test.
    for (rt::Instance* i : opened)
        if (i->alive()) world.destroy(i);
    world.create<Creator>();
    return true;
}

void wireEditor(rt::World& world, rt::ScriptDriver& driver) {
    rt::World* w = &world;
    driver.setPointMap([w](double x, double y) -> std::optional<std::pair<double, double>> {
        if (!w->first<Creator>()) return std::nullopt;
        const rt::Display& d = w->display();
        // With the view at (100, 50), the script's point (10, 20) becomes (110, 70).
        return std::pair<double, double>{d.viewX() + x, d.viewY() + y};
    });
    game::setBoardDump([w] {
        if (const Creator* c = w->first<Creator>()) return editorBoardJson(*c);
        return board::entities::boardJson(*w);
    });
}

}  // namespace editor::entities
