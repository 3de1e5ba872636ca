// The level select: the fifteen level tiles of one episode, and the start of a level.
#include <algorithm>
#include <cstdio>
#include <string>

#include "runtime/world.h"
#include "screens/level_progress.h"
#include "screens/level_start.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/globals.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

// the tile frame's shape: the four corner tiles are shaped for the grid's corners
int tileShape(int level) {
    // The grid has five columns and three rows, so 0 and 4 are the ends of the top row and 10 and
    // 14 those of the bottom row. A change to the column count in levelTile has to be carried over
    // here.
    switch (level) {
        case 0: return 1;
        case 4: return 2;
        case 10: return 3;
        case 14: return 4;
        default: return 0;
    }
}

// Pads to two digits, so 7 becomes "07" and 12 stays "12". Larger numbers keep all their digits.
std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

// Stores the egg marks for the group held in the globals, so the group has to be set before this
// is called.
void Menu::countLevelEggs() {
    const int group = game::globals().group;
    for (int l = 0; l < game::kLevelsPerEpisode; ++l)
        levelSelect.levelEgg[static_cast<std::size_t>(l)] = levelHasEggsLeft(group, l) ? 1 : 0;
}

void Menu::openLevelSelect(int episode) {
    // Must come before countLevelEggs, which reads the group from the globals, as do the tiles and
    // the title when they are drawn.
    game::globals().group = episode;
    game::sendAnalytics("EPISODE SELECT", "EPISODE " + std::to_string(episode));
    screen = MenuScreen::LevelSelect;
    episodeSelect.episodeSel = -1;
    // This screen paints its own background; leaving for the episode select or the shop turns the
    // shared backdrop on again.
    backdropShown = false;
    // The backgrounds repeat after six episodes: episode 7 uses the one of episode 1.
    levelSelect.bgSprite = levelBackground(episode % 6).value_or("");
    countLevelEggs();
}

void Menu::levelStep(const PointerFrame& p) {
    if (screen != MenuScreen::LevelSelect) return;
    if (overlayAmong({MenuOverlay::Settings, MenuOverlay::Credits, MenuOverlay::Language, MenuOverlay::DailyWheel}))
        return;
    Button* fired = updateButtons({&backButton, &topRightButton}, p);
    if (fired == &backButton) {
        playEscape(world());
        game::sendAnalytics("LEVEL SELECT", "BACK");
        // The group is still set, so the episode select opens scrolled to the card the player came
        // from.
        openEpisodeSelect();
    } else if (fired == &topRightButton) {
        playClick(world());
        game::globals().prevMenu = 2;
        game::sendAnalytics("LEVEL SELECT", "SHOP");
        backdropShown = true;
        openShop(0, viewLeft());
    }
}

void Menu::startLevelFromTile(int l) {
    const int group = game::globals().group;
    // a level whose definition is missing cannot start; its tile does nothing
    if (!levelDefinitionUsable(group, l)) return;
    stopSound(world(), "snd_menuMusic");
    // Set before the start is tried and taken back if it fails. The failure path also restarts the
    // music stopped above, so the player stays on a working level select.
    levelLoad = 1;
    playClick(world());
    game::globals().level = l;
    game::sendAnalytics("LEVEL SELECT", "EPISODE " + std::to_string(group) + " LEVEL " + std::to_string(l));
    levelSelect.levelSel = -1;
    if (!startLevel(world(), LevelStartKind::FromTile)) {
        levelLoad = 0;
        playSound(world(), "snd_menuMusic", 8, true);
        return;
    }
    // The menu is given up only once the level has started. Nothing may touch its members
    // afterwards, which is why levelTile makes this call its last step and levelDraw checks
    // alive() after each tile.
    world().destroy(this);
}

void Menu::levelTile(int l, const PointerFrame& p, bool takesInput) {
    rt::Graphics& g = world().graphics();
    const int group = game::globals().group;
    // Level 7 gives row 1 and column 2, which puts its tile at -336 + 336 and -134 + 134, exactly
    // the middle of the screen.
    const int r = l / 5, c = l % 5;
    const double x = middlex - 336 + 168 * c, y = middley - 134 + 134 * r;
    const bool open = levelOpen(group, l);
    const rt::SpriteId tile = g.sprite("spr_level8");
    const int shape = tileShape(l);
    const bool egg = levelSelect.levelEgg[static_cast<std::size_t>(l)] != 0;

    // Each shape has two frames, closed then open: an open level 4 has shape 2 and uses frame 5, a
    // closed one frame 4.
    g.drawSprite(tile, shape * 2 + (open ? 1 : 0), x, y);
    if (open) {
        g.drawText(x, y - 28, twoDigits(l + 1), colors::kCardText, 1, 0.9, 0.9);
        g.drawSprite(g.sprite("spr_level9"), levelStars(group, l), x, y + 28);
        if (egg) g.drawSprite(g.sprite("spr_level6"), 0, x + 57, y - 32);
    } else {
        g.drawText(x, y, twoDigits(l + 1), colors::kDarkGrey, 0.5, 0.9, 0.9);
        if (egg) g.drawSprite(g.sprite("spr_level6"), 0, x + 57, y - 32, 1, 1, 0, rt::Color::white(), 0.45);
    }
    // The highlight lays the open frame at 0.5 over the tile, in the tile's own shape so that the
    // corners match.
    if (levelSelect.levelSel == l) g.drawSprite(tile, shape * 2 + 1, x, y, 1, 1, 0, rt::Color::white(), 0.5);

    // Closed tiles never take a press. Input comes after the drawing because a release can destroy
    // the menu.
    if (!takesInput || !open) return;
    const Rect rect = Rect::around(x, y, 79, 62);
    if (p.pressed && rect.contains(p.x, p.y)) levelSelect.levelSel = l;
    if (levelSelect.levelSel == l && !rect.contains(p.x, p.y)) levelSelect.levelSel = -1;
    if (p.released && levelSelect.levelSel == l) {
        levelSelect.levelSel = -1;
        startLevelFromTile(l);
    }
}

void Menu::levelDraw(const PointerFrame& p) {
    if (screen != MenuScreen::LevelSelect) return;
    rt::Graphics& g = world().graphics();
    const rt::Display& d = world().display();
    const rt::SpriteId bg = g.sprite(levelSelect.bgSprite);
    g.drawSprite(bg, 0, middlex, middley, d.viewWidth() / std::max(1, g.spriteWidth(bg)),
                 d.viewHeight() / std::max(1, g.spriteHeight(bg)));
    const rt::SpriteId band = g.sprite("spr_level7");
    g.drawSprite(band, 0, middlex, middley - 215 + 431.0 / 2, d.viewWidth() / std::max(1, g.spriteWidth(band)), 1);
    const bool takesInput =
        !overlayAmong({MenuOverlay::Settings, MenuOverlay::Credits, MenuOverlay::Language, MenuOverlay::DailyWheel});
    for (int l = 0; l < game::kLevelsPerEpisode; ++l) {
        levelTile(l, p, takesInput);
        // A tile that started its level has destroyed this menu, so the remaining tiles, the title
        // and the buttons must not be drawn.
        if (!alive()) return;
    }
    drawTitleBanner(levelSelectTitle(game::globals().group));
    drawBackButton();
    drawTopRightShop();
}

}  // namespace screens
