// The level screen's place in the run: the level start sequence makes it, the shell's
// advert and controller rules reach it through their hooks, and the shop over a paused
// level hands the level back to it.
#include "board/entities/main.h"
#include "runtime/world.h"
#include "screens/level_screen.h"
#include "shell/adverts.h"
#include "shell/globals.h"
#include "shell/screen_factory.h"
#include "shell/screen_links.h"

namespace screens {

using board::entities::Main;

void registerLevelScreen(rt::World& world) {
    game::screenFactory().levelScreen = [](rt::World& w) -> rt::Instance* { return w.create<Bg>(); };

    rt::World* w = &world;
    auto liveScreen = [w] { return Bg::find(*w); };
    auto liveMain = [w] { return w->first<Main>(); };
    game::ScreenLinks& links = game::screenLinks();
    // the menu's popups answer first when it set them; the level screen's are added here
    auto earlier = links.bannerPopupOpen;
    links.bannerPopupOpen = [earlier, liveScreen] {
        if (earlier && earlier()) return true;
        const Bg* s = liveScreen();
        return s && (s->pause || s->showOver || s->skipMenu || s->reviewMenu);
    };
    links.setLevelAdPause = [liveScreen](int adPause) {
        if (Bg* s = liveScreen()) s->adPause = adPause;
    };
    // The balance has been raised already. The eggs are those of the panel that showed the
    // video, also when that panel has gone meanwhile; the shell then credits the shown count.
    links.levelOverEggs = [] {
        const game::LevelOverVideo& p = game::levelOverVideo();
        return p.pending ? p.eggsOver2 : 0;
    };
    links.levelOverVideoReward = [w](int rewardValue) {
        game::LevelOverVideo& p = game::levelOverVideo();
        const rt::InstanceId asked = p.screen;
        p = game::LevelOverVideo{};
        Bg* s = w->find<Bg>(asked);
        if (!s || !s->videoAsked) return false;
        s->levelOverVideoPaid(rewardValue);
        return true;
    };
    links.skipVideoReward = [liveScreen] {
        Bg* s = liveScreen();
        if (!s || !s->skipMenu || s->skipType != 1) return false;
        s->skipVideoPaid();
        return true;
    };
    links.pauseForBackground = [liveScreen, liveMain] {
        Main* m = liveMain();
        Bg* s = liveScreen();
        if (!m || !s || m->frozen() || game::globals().showAd != 0 || s->restartPending()) return;
        s->openPause();
    };

    links.levelReturnFromShop = [w, liveScreen, liveMain] {
        Main* m = liveMain();
        if (!m) return;
        m->visible = true;
        w->forGroup(rt::kGroupLevelPiece, [](rt::Instance& i) { i.visible = true; });
        m->pause = 1;
        if (Bg* s = liveScreen()) s->pause = 1;
        // the back key waits a few frames, so the key that closed the shop does not reach the level
        m->releasePauseLock(5);
    };
}

}  // namespace screens
