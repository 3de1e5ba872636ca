// The level screen's place in the run: the level start sequence makes it, the shell's
// advert and controller rules reach it through their hooks, and the shop over a paused
// level hands the level back to it.
#include "board/entities/main.h"
#include "runtime/world.h"
#include "screens/level_return.h"
#include "screens/level_screen.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/screen_links.h"

namespace screens {

namespace {

using board::entities::Main;

rt::World* g_world = nullptr;   // the run's world, as the level start sequence saw it

Bg* liveScreen() { return g_world ? Bg::find(*g_world) : nullptr; }
Main* liveMain() { return g_world ? g_world->first<Main>() : nullptr; }

}  // namespace

void registerLevelScreen() {
    board::entities::setLevelScreenFactory([](rt::World& world) -> board::entities::LevelScreen* {
        g_world = &world;
        return world.create<Bg>();
    });

    game::ScreenLinks& links = game::screenLinks();
    // the menu's popups answer first when it set them; the level screen's are added here
    auto earlier = links.bannerPopupOpen;
    links.bannerPopupOpen = [earlier] {
        if (earlier && earlier()) return true;
        const Bg* s = liveScreen();
        return s && (s->pause || s->showOver || s->skipMenu || s->reviewMenu);
    };
    links.setLevelAdPause = [](int adPause) {
        if (Bg* s = liveScreen()) s->adPause = adPause;
    };
    // The balance has been raised already. The eggs are those of the panel that showed the
    // video, also when that panel has gone meanwhile; the shell then credits the shown count.
    links.levelOverEggs = [] {
        const PendingLevelOverVideo& p = pendingLevelOverVideo();
        return p.pending ? p.eggsOver2 : 0;
    };
    links.levelOverVideoReward = [](int rewardValue) {
        PendingLevelOverVideo& p = pendingLevelOverVideo();
        const rt::InstanceId asked = p.screen;
        p = PendingLevelOverVideo{};
        Bg* s = g_world ? g_world->find<Bg>(asked) : nullptr;
        if (!s || !s->videoAsked) return false;
        s->levelOverVideoPaid(rewardValue);
        return true;
    };
    links.skipVideoReward = [] {
        Bg* s = liveScreen();
        if (!s || !s->skipMenu || s->skipType != 1) return false;
        s->skipVideoPaid();
        return true;
    };
    links.pauseForBackground = [] {
        Main* m = liveMain();
        Bg* s = liveScreen();
        if (!m || !s || m->frozen() || game::globals().showAd != 0 || s->restartPending()) return;
        s->openPause();
    };

    levelReturnFromShop() = [] {
        Main* m = liveMain();
        if (!m) return;
        m->visible = true;
        g_world->forGroup(rt::kGroupLevelPiece, [](rt::Instance& i) { i.visible = true; });
        m->pause = 1;
        if (Bg* s = liveScreen()) s->pause = 1;
        // the back key waits a few frames, so the key that closed the shop does not reach the level
        m->timer[4] = 5;
    };
}

}  // namespace screens
