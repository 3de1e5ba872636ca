// The main menu: play, achievements, leaderboards, shop and statistics, the title whose third
// press starts the bonus level, and the version label.
#include "platform/online_service.h"
#include "runtime/world.h"
#include "screens/level_start.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace screens {

// Runs the main menu, where buttons act on release but the title acts on press. One pressFirst
// call covers the five buttons and the title together, then each button is tracked and checked for
// its release. The title counts its presses in taps, and the third swaps the bonus level into the
// globals and tries to start it. Success destroys the menu, while failure puts the globals back.
// Step and draw both leave at once unless this screen is current.
void Menu::openMainMenu(bool resetTaps) {
    screen = MenuScreen::Main;
    // Coming back from the episode select resets the count, so presses on the title made before
    // and after that visit do not add up.
    if (resetTaps) mainScreen.taps = 0;
}

void Menu::mainStep(const PointerFrame& p) {
    if (screen != MenuScreen::Main) return;
    if (overlayAmong({MenuOverlay::Settings, MenuOverlay::Credits, MenuOverlay::Language, MenuOverlay::Quit,
                      MenuOverlay::DailyWheel}))
        return;
    Button* first = pressFirst({&mainScreen.playButton, &mainScreen.achButton, &mainScreen.leaderButton,
                                &mainScreen.shopButton, &mainScreen.statsButton, &mainScreen.titleArea},
                               p);
    if (first == &mainScreen.titleArea) {
        // the title acts on the press itself
        mainScreen.titleArea.pressed = 0;
        // The test is for exactly three, so further presses would do nothing if the count were
        // left standing; startBonusLevel sets it back to 0 when the start fails, and three new
        // presses try again.
        if (++mainScreen.taps == 3) {
            startBonusLevel();
            return;
        }
    }
    for (Button* b : {&mainScreen.playButton, &mainScreen.achButton, &mainScreen.leaderButton, &mainScreen.shopButton,
                      &mainScreen.statsButton}) {
        b->track(p);
        if (!b->release(p)) continue;
        playClick(world());
        if (b == &mainScreen.playButton) {
            game::sendAnalytics("MAIN MENU", "PLAY SELECT");
            openEpisodeSelect();
        } else if (b == &mainScreen.achButton) {
            game::sendAnalytics("MAIN MENU", "ACH MENU SELECT");
            openAchievements();
        } else if (b == &mainScreen.leaderButton) {
            // Signed in, the player sees the leaderboards; connected but not signed in, the press
            // starts the sign-in instead. Without a network only the click sounds.
            if (game::onlineSignedIn()) {
                game::sendAnalytics("MAIN MENU", "STORE LEADERBOARDS");
                game::services().online->showLeaderboards();
            } else if (game::networkConnected()) {
                game::sendAnalytics("MAIN MENU", "LEADERBOARD LOGIN");
                game::onlineSignIn();
            }
        } else if (b == &mainScreen.shopButton) {
            game::globals().prevMenu = 0;
            game::sendAnalytics("MAIN MENU", "SHOP MENU SELECT");
            openShop(0, viewLeft() + game::globals().extraWidth);
        } else {
            game::sendAnalytics("MAIN MENU", "STATS MENU SELECT");
            openStatistics();
        }
        // At most one button acts per frame, and by now another screen may be open, so the
        // remaining buttons are not looked at.
        return;
    }
}

void Menu::startBonusLevel() {
    game::Globals& g = game::globals();
    // Kept so that a failed start can restore them. Otherwise group 100 would remain as the
    // current episode, and the episode select would open at the far end of its row.
    const int group = g.group, level = g.level;
    // The level start is told only the world and the kind of start, so the globals have to name
    // the bonus level before the call.
    g.bonus = 1;
    g.group = 100;
    g.level = 0;
    if (!startLevel(world(), LevelStartKind::BonusLevel)) {
        g.bonus = 0;
        g.group = group;
        g.level = level;
        mainScreen.taps = 0;
        return;
    }
    // The result of the grant chooses the event: true reports the first bonus level, false a
    // repeated one.
    if (game::grantAchievement(65))
        game::sendAnalytics("MAIN MENU", "BONUS LEVEL FIRST");
    else
        game::sendAnalytics("MAIN MENU", "BONUS LEVEL");
    world().destroy(this);
}

void Menu::mainDraw() {
    if (screen != MenuScreen::Main) return;
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    g.drawSprite(g.sprite("spr_main5"), 0, cx, cy - 201);
    struct Item {
        const char* sprite;
        double x;
        const Button* button;
        int frame;
    };
    // Only the leaderboard button has a second look, used when release is 2.
    const int serviceFrame = game::globals().release == 2 ? 1 : 0;
    // The order is the drawing order, so the play button comes last and lies on top where sprites
    // overlap.
    const Item items[] = {{"spr_main1", cx - 477, &mainScreen.achButton, 0},
                          {"spr_main2", cx - 259, &mainScreen.leaderButton, serviceFrame},
                          {"spr_main3", cx + 259, &mainScreen.shopButton, 0},
                          {"spr_main4", cx + 477, &mainScreen.statsButton, 0},
                          {"spr_main0", cx, &mainScreen.playButton, 0}};
    for (const Item& it : items) {
        const rt::SpriteId s = g.sprite(it.sprite);
        g.drawSprite(s, it.frame, it.x, cy);
        if (it.button->pressed) g.drawSprite(s, it.frame, it.x, cy, 1, 1, 0, rt::Color::black(), 0.5);
    }
    rt::drawTextInBox(g, box::versionLabel, viewRight() - 19, viewTop() + 23, versionText(), colors::kDarkGrey, 0.47);
}

}  // namespace screens
