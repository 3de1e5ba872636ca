#pragma once

namespace rt {
class World;
}

namespace screens {

// How the menu starts a level.
enum class LevelStartKind {
    FromTile,    // a level tile: the level pieces are swept first
    BonusLevel,  // the title's third press: nothing is swept
};

// Builds the level of the globals `group` and `level` in a new board controller: sweeps the
// level pieces (tile starts), creates `Main` and runs the board's level start sequence in its
// first-start form, then asks the platform to flush its cached textures. false, with nothing
// changed, when the level cannot be built; the menu then stays.
bool startLevel(rt::World& world, LevelStartKind kind);

}  // namespace screens
