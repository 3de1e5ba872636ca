// The episode select: a sideways scrolled row of the twelve episode cards with their locks,
// prices, stars and egg marks.
#include <algorithm>
#include <string>

#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/level_progress.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/prices.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// Shows the episode cards in a row whose centres lie this far apart, and leads on to the buy popup
// or the level select. Opening the screen scrolls to the current group and stores each card's
// stars and egg mark. The step handles the two buttons and the drag, but the cards take their own
// presses while they are drawn, so drawing can change the screen. Step and cards share episodeSel,
// the card being pressed, which a starting drag clears so that its release opens nothing.
constexpr double kCardPitch = 325;

}  // namespace

void Menu::openEpisodeSelect() {
    backdropShown = true;
    screen = MenuScreen::EpisodeSelect;
    const ViewFrame v = view();
    // Brings the current group's card close to the middle. With left 0, width 1280 and group 3
    // this gives -975 + 640 - 162 = -497, and episodeCard then puts card 3 at 185 + 975 - 497 =
    // 663, just right of 640.
    const double wanted = v.left - kCardPitch * game::globals().group + v.width / 2 - 162;
    // Keeps both ends of the row in place: at left 0 and width 1280 with twelve cards the offset
    // stays within -2660 and 0, so group 0, which wants 478, gets 0. A group number past the last
    // episode ends at the last cards. std::clamp needs its lower bound not to exceed the upper
    // one, so the row has to be wider than the view.
    episodeSelect.cardRow.offset = std::clamp(wanted, v.width - 40 - kCardPitch * game::kEpisodes, v.left);
    episodeSelect.scrollNum = game::kEpisodes;
    episodeSelect.cardRow.scroll = 0;
    for (int i = 0; i < game::kEpisodes; ++i) {
        // Stars and eggs are read once per opening and drawn from these arrays. The lock is asked
        // for at each draw instead, so a bought episode shows as open without reopening the
        // screen.
        episodeSelect.groupStars[static_cast<std::size_t>(i)] = episodeStars(i);
        episodeSelect.groupEgg[static_cast<std::size_t>(i)] = episodeHasEggsLeft(i) ? 1 : 0;
    }
}

void Menu::episodeStep(const PointerFrame& p) {
    if (screen != MenuScreen::EpisodeSelect) return;
    if (overlayAmong({MenuOverlay::Settings, MenuOverlay::Credits, MenuOverlay::Language, MenuOverlay::DailyWheel}))
        return;
    // The popup gets the pointer alone: the back and shop buttons and the card drag wait until it
    // is closed.
    if (overlay == MenuOverlay::EpisodeBuy) {
        episodeBuyStep(p);
        return;
    }
    Button* fired = updateButtons({&backButton, &topRightButton}, p);
    if (fired == &backButton) {
        playEscape(world());
        game::sendAnalytics("EPISODE SELECT", "BACK");
        openMainMenu(true);
        return;
    }
    if (fired == &topRightButton) {
        playClick(world());
        // Notes where the shop was opened from: the main menu stores 0, the episode select and its
        // buy popup 1, the level select 2.
        game::globals().prevMenu = 1;
        game::sendAnalytics("EPISODE SELECT", "SHOP BUTTON");
        openShop(0, viewLeft());
        return;
    }
    // `scrolling`: the card row's drag
    DragInput in;
    in.pressed = p.pressed;
    in.released = p.released;
    in.down = p.down;
    in.along = p.x;
    // A drag may begin only in the strip 220 above and below the middle, across the full view
    // width.
    in.inStartArea = Rect{viewLeft(), middley - 220, viewRight(), middley + 220}.contains(p.x, p.y);
    const DragOutcome out =
        dragFrame(episodeSelect.cardRow, cardRowFeel(), cardRowBounds(view(), episodeSelect.scrollNum), in);
    if (out.started) episodeSelect.episodeSel = -1;
    if (out.arm != ScrollMotion::None) arm(kCardRowTimers.timerOf(out.arm), 1);
}

void Menu::episodeCard(int i, const PointerFrame& p, bool takesInput) {
    rt::Graphics& g = world().graphics();
    const double cy = middley;
    // With an offset of -325, card 2 is centred at 185 + 650 - 325 = 510 from the left edge of the
    // view.
    const double x = viewLeft() + 185 + kCardPitch * i + episodeSelect.cardRow.offset;
    const bool locked = !episodeUnlocked(i);

    if (takesInput) {
        const Rect r{x - 145, cy - 180, x + 145, cy + 180};
        if (p.pressed && r.contains(p.x, p.y)) episodeSelect.episodeSel = i;
        // Sliding off the card drops the press for good. This test comes before the release test,
        // so letting go outside the card does nothing.
        if (episodeSelect.episodeSel == i && !r.contains(p.x, p.y)) episodeSelect.episodeSel = -1;
        if (p.released && episodeSelect.episodeSel == i) {
            episodeSelect.episodeSel = -1;
            playClick(world());
            if (locked) {
                // No return here: the popup lies over this screen, so the locked card must still
                // be drawn. Opening the level select does return, because the episode select is no
                // longer the current screen.
                openEpisodeBuy(i);
            } else {
                openLevelSelect(i);
                return;
            }
        }
    }
    // Cards wholly outside the view are skipped, with 160 as the margin to each side of the
    // centre. The test follows the input code, so that a press on a card that moves out of view is
    // still dropped.
    if (x + 160 < viewLeft() || x - 160 > viewRight()) return;

    const std::size_t k = static_cast<std::size_t>(i);
    g.drawSprite(g.sprite("spr_level0"), i, x, cy);
    g.drawSprite(g.sprite("spr_level1"), i, x, cy);
    rt::drawTextInBox(g, box::episodeTitle, x, cy - 149, tx("title"), colors::kCardText);
    g.drawText(x, cy + 149, std::to_string(episodeSelect.groupStars[k]) + "/45", colors::kCardText, 1, 0.65, 0.65);
    g.drawSprite(g.sprite("spr_level5"), episodeSelect.groupStars[k] == 45 ? 1 : 0, x - 100, cy + 147);
    if (episodeSelect.groupEgg[k]) g.drawSprite(g.sprite("spr_level6"), 0, x + 100, cy + 147);
    const rt::SpriteId lock = g.sprite("spr_level2");
    if (locked) {
        g.drawSprite(lock, 0, x, cy);
        rt::drawTextInBox(g, box::episodeLocked, x, cy - 110, tx("men3"), colors::kCardText);
        rt::drawTextInBox(g, box::episodeUnlock, x, cy, tx("men4"), colors::kCardText);
        g.drawSprite(g.sprite("spr_level4"), 0, x, cy + 100, 0.8, 0.8);
        g.drawSprite(g.sprite("spr_level3"), 0, x - 45, cy + 100);
        g.drawText(x + 25, cy + 100, std::to_string(episodeCosts(i).value_or(0)), colors::kCardText, 1, 0.65, 0.65);
    }
    // The lock sprite doubles as the press highlight, drawn at 0.4 over open cards as well.
    if (episodeSelect.episodeSel == i) g.drawSprite(lock, 0, x, cy, 1, 1, 0, rt::Color::white(), 0.4);
}

void Menu::episodeDraw(const PointerFrame& p) {
    if (screen != MenuScreen::EpisodeSelect) return;
    rt::Graphics& g = world().graphics();
    const double cx = middlex, cy = middley;
    const rt::SpriteId band = g.sprite("spr_level7");
    // The lower limit of 1 keeps the scale below from dividing by zero when the sprite has no
    // width.
    const double bandW = std::max(1, g.spriteWidth(band));
    g.drawSprite(band, 0, cx, cy - 215 + 431.0 / 2, world().display().viewWidth() / bandW, 1);
    // Unlike the list in episodeStep, this one includes the buy popup, since the cards must ignore
    // the pointer under it. The value is taken once for the whole row; a card that opens the popup
    // has cleared episodeSel, so the later cards do not act on the same release.
    const bool takesInput = !overlayAmong({MenuOverlay::Settings, MenuOverlay::Credits, MenuOverlay::Language,
                                           MenuOverlay::DailyWheel, MenuOverlay::EpisodeBuy});
    for (int i = 0; i < game::kEpisodes; ++i) {
        episodeCard(i, p, takesInput);
        if (screen != MenuScreen::EpisodeSelect) return;   // a card opened its level select
    }
    drawTitleBanner(tx("men2"));
    drawBackButton();
    drawTopRightShop();
    g.drawSprite(g.sprite("spr_level5"), 1, cx - 95, viewBottom() - 72, 1.2, 1.2);
    // 540 is the 45 stars of a card times twelve episodes.
    g.drawText(cx + 23, viewBottom() - 70, std::to_string(game::saveInfo().integer(save::kStars)) + "/540",
               colors::kCardText, 1, 0.8, 0.8);
}

}  // namespace screens
