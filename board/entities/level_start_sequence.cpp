/*
 * Builds a level around a Main and takes it down again when that fails. A build loads the
 * definition into Main's board, creates the entities that show it, then applies the style to them.
 * A first start, a rebuild and a restart share this path and differ in what they sweep, reset and
 * save beforehand. The group and level come from the globals, which must be set first, unless a
 * definition file is given.
 */
#include "board/entities/level_start_sequence.h"

#include "board/board_style.h"
#include "board/entities/controller_blood.h"
#include "board/entities/device.h"
#include "board/entities/level_screen.h"
#include "board/entities/main.h"
#include "board/level_data.h"
#include "board/level_library.h"
#include "board/level_loader.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "shell/globals.h"
#include "shell/run_context.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/screen_factory.h"
#include "shell/shell_hooks.h"

namespace board::entities {

namespace {

// The definition the level start builds, or nullptr with the reason.
const LevelDefinition* definitionOf(const Main& m, DefinitionError* error) {
    if (m.levelFile) return m.levelFile.get();
    const game::Globals& g = game::globals();
    return levelLibrary().find(g.group, g.level, error);
}

// Checks that the definition exists and its data reads, without touching the world. A given file
// wins over the numbers in the globals.
const LevelDefinition* usableDefinition(const std::shared_ptr<const LevelDefinition>& file, DefinitionError* error) {
    const game::Globals& g = game::globals();
    const LevelDefinition* def = file ? file.get() : levelLibrary().find(g.group, g.level, error);
    if (!def || !readLevelData(*def, error)) return nullptr;
    return def;
}

void reportUnbuildable(const DefinitionError& error) {
    const game::Globals& g = game::globals();
    game::writeDebugLog("cannot build level " + routineName(g.group, g.level) + ": " + error.message());
}

// The order matters: sweeping first spares the new pieces, and the reset comes before loading so
// it cannot undo what was loaded. A false return can leave the level swept and Main reset, so the
// caller has to tear down.
bool buildLevel(Main& m, bool sweep, bool reset) {
    rt::World& w = m.world();
    if (sweep) w.destroyGroup(rt::kGroupLevelPiece);
    if (reset) m.reset();
    const game::Globals& g = game::globals();
    LoadContext ctx;
    ctx.group = g.group;
    ctx.level = g.level;
    ctx.creator = false;
    ctx.bonus = g.bonus != 0;
    ctx.extraWidth = g.extraWidth;
    ctx.extraHeight = g.extraHeight;
    // a definition file borrows the numbers of a shipped level, not its delivered eggs
    ctx.save = m.levelFile ? nullptr : &game::saveInfo();
    DefinitionError error;
    const LevelDefinition* def = definitionOf(m, &error);
    if (!def || !loadLevel(m.board(), *def, ctx, &error)) {
        reportUnbuildable(error);
        return false;
    }
    // The entities are made from the board's records, so this must follow a successful load.
    createDeviceEntities(m);
    const Board& b = m.board();
    w.create<ControllerBlood>(m.id());
    LevelScreen* s = createLevelScreen(w);
    s->spotx = b.widthPlus - 18;
    s->spoty = b.heightPlus - 18;
    s->width = b.gameSizeX * cellSize;
    s->height = b.gameSizeY * cellSize;
    // The floor and the level screen must exist by now, as the style is written into them. A
    // definition file takes style 0.
    spriteSetupBoard(m, m.levelFile ? 0 : boardStyleOf(g.group));
    m.middley = m.middley + b.heightPlus;
    return true;
}

}  // namespace

LevelLibrary& levelLibrary() {
    LevelLibrary* chosen = game::run().levels;
    return chosen ? *chosen : LevelLibrary::shipped();
}

// On false, main has been destroyed and the menu opened, so the caller must not use main again.
bool runLevelStartSequence(Main& main, bool sweep, bool reset) {
    if (buildLevel(main, sweep, reset)) return true;
    rt::World& w = main.world();
    teardownLevel(main);
    game::screenFactory().createMenu(w);
    return false;
}

Main* startLevel(rt::World& world, bool sweep, std::shared_ptr<const LevelDefinition> levelFile) {
    DefinitionError error;
    // Checking before the sweep means that an unusable definition leaves the running pieces in
    // place.
    if (!usableDefinition(levelFile, &error)) {
        reportUnbuildable(error);
        return nullptr;
    }
    if (sweep) world.destroyGroup(rt::kGroupLevelPiece);
    Main* m = world.create<Main>();
    // The file has to be set before the build, which reads it to choose the definition, the style
    // and whether saved data is used.
    m->levelFile = std::move(levelFile);
    // No sweep or reset is needed, since the sweep is done and Main is new. A failure here returns
    // nullptr without opening the menu, unlike runLevelStartSequence.
    if (buildLevel(*m, false, false)) return m;
    teardownLevel(*m);
    return nullptr;
}

bool rebuildLevel(Main& main) { return runLevelStartSequence(main, true, true); }

bool restartLevel(Main& main) {
    main.world().destroyGroup(rt::kGroupLevelPiece);
    save::SaveMap& save = game::saveInfo();
    // The moves are added to the save before the start sequence resets Main for the new attempt.
    save.add(save::kStMoves, main.board().moves);
    save.add(save::kStRetry, 1);
    game::saveSave();
    // The pieces were swept above, so only the reset is asked for.
    if (!runLevelStartSequence(main, false, true)) return false;
    // The timer goes on the newly built screen; one armed before the rebuild would have gone with
    // the old screen.
    if (LevelScreen* s = main.screen()) s->armRestartAdCount(4);
    return true;
}

void teardownLevel(Main& main) {
    rt::World& w = main.world();
    w.destroyGroup(rt::kGroupLevelPiece);
    w.destroy(&main);
}

void spriteSetupBoard(Main& main, int style) {
    // A style outside 0 to styleCount - 1 leaves walls, floor and screen as they are.
    if (style < 0 || style >= styleCount) return;
    const StyleSprites names = styleSprites(style);
    rt::World& w = main.world();
    const rt::Graphics& g = w.graphics();
    main.setWallStyle(style);
    if (ControllerBlood* floor = w.first<ControllerBlood>()) floor->gridSprite = g.sprite(names.floor);
    if (LevelScreen* s = main.screen()) {
        s->bgSprite = g.sprite(names.background);
        s->corner = g.sprite(names.corner);
        s->topSprite = g.sprite(names.topBar);
        s->butCol = style;
    }
}

}  // namespace board::entities
