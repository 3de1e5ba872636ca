#pragma once

namespace rt {
class OptionParser;
class ScriptDriver;
class World;
}  // namespace rt

namespace editor::entities {

// `--editor`: the game starts as usual, then the level editor opens in place of the main menu.
void addEditorOption(rt::OptionParser& parser, bool& requested);
// The screen the start-up opened gives way to the editor (the persistent controller stays).
void startEditor(rt::World& world);

// The editor's part of the run's wiring, after the board's: while the editor runs, the
// driver's pointer commands are in its own 1408 x 792 view and `dump board` shows its board
// with the hand, the egg count, the moves goal, the grow mode and the slot states.
void wireEditor(rt::World& world, rt::ScriptDriver& driver);

}  // namespace editor::entities
