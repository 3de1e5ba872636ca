#pragma once

namespace rt {
class OptionParser;
class ScriptDriver;
class World;
}  // namespace rt

namespace editor::entities {

// `--editor`: the level editor opens in place of the main menu.
void addEditorOption(rt::OptionParser& parser, bool& requested);
// The editor as the run's first screen (game::FirstScreen): every screen gives way to it, the
// persistent controller and the start-up stay. The start-up opens no menu, so the day's wheel
// waits for the next one.
bool startEditor(rt::World& world);

// The editor's part of the run's wiring, after the board's: while the editor runs, the
// driver's pointer commands are in its own 1408 x 792 view and `dump board` shows its board
// with the hand, the egg count, the moves goal, the grow mode and the slot states.
void wireEditor(rt::World& world, rt::ScriptDriver& driver);

}  // namespace editor::entities
