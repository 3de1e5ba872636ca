/*
 * Carries the board's side of the level screen: it takes its centre at creation and sends each
 * timer either to a board action or to the derived screen's hook. The screen belongs to the level
 * piece group, so a sweep of that group removes it.
 */
#include "board/entities/level_screen.h"

#include "board/entities/basic_level_screen.h"
#include "board/entities/level_start_sequence.h"
#include "board/entities/main.h"
#include "runtime/world.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/screen_factory.h"

namespace board::entities {

LevelScreen::LevelScreen() {
    groups = rt::kGroupLevelPiece;
    // above the floor, the board and its pieces
    depth = -1000;
}

void LevelScreen::onCreate() {
    const rt::Display& d = world().display();
    middlex = d.viewX() + d.viewWidth() / 2;
    middley = d.viewY() + d.viewHeight() / 2;
}

Main* LevelScreen::main() const { return world().first<Main>(); }

void LevelScreen::onTimer(int index) {
    switch (static_cast<LevelScreenTimer>(index)) {
    case LevelScreenTimer::LevelOver: onLevelOver(); break;
    case LevelScreenTimer::Restart:
        // The restart sweeps this very screen and makes another, so nothing here may use its
        // members afterwards.
        if (Main* m = main()) restartLevel(*m);
        break;
    case LevelScreenTimer::RestartAdCount:
        // The count goes up before showAds runs, so that call already sees this restart.
        game::globals().adCount += 1;
        game::showAds();
        break;
    case LevelScreenTimer::InterstitialEnd: game::globals().showAd = 0; break;
    default: onScreenTimer(index); break;
    }
}

LevelScreen* createLevelScreen(rt::World& world) {
    // the factory makes a LevelScreen by its contract
    if (const auto& make = game::screenFactory().levelScreen) return static_cast<LevelScreen*>(make(world));
    return world.create<BasicLevelScreen>();
}

}  // namespace board::entities
