// The statistics screen: seventeen saved counters in three sections on a scrolled page,
// read from the save map every frame.
#include <cmath>
#include <string>

#include "runtime/world.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/stat_display.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/globals.h"
#include "shell/shell_hooks.h"

namespace screens {

namespace {

std::string statText(int row) { return std::to_string(std::llround(statDisplay(row).value_or(0))); }

}  // namespace

void Menu::openStatistics() {
    screen = MenuScreen::Statistics;
    // Zero matches none of the numbered cases in leaveShop, so it leads back to the main menu
    // there.
    game::globals().prevMenu = 0;
    backButton.pressed = 0;
    openFullList(statisticsList(view()));
}

// Drops only the list and leaves `screen` as it is, so the caller has to open the next screen
// itself, as statsStep does.
void Menu::closeStatistics() {
    closeFullList();
}

void Menu::statsStep(const PointerFrame& p) {
    if (screen != MenuScreen::Statistics) return;
    if (backButton.update(p)) {
        playEscape(world());
        game::sendAnalytics("STATS SELECT", "BACK");
        closeStatistics();
        openMainMenu(false);
        // Leaving here keeps scrolling2 from working on the list that was just closed.
        return;
    }
    scrolling2(p);
}

void Menu::statsDraw() {
    if (screen != MenuScreen::Statistics) return;
    world().graphics().drawRect(viewLeft(), viewTop() + 140, viewRight(), viewBottom(), colors::kPanelBody);
    drawTitleBanner(tx("stat0"));
    drawBackButton();
    statsPageDraw();
}

void Menu::statsPageDraw() {
    if (!beginListSurface()) return;
    rt::Graphics& g = world().graphics();
    const double s = list.offset;
    auto heading = [&](double y, const char* key) {
        rt::drawTextInBox(g, box::statHeading, 0, y + s, tx(key), colors::kInk);
    };
    const rt::SpriteId bar = g.sprite("spr_stat0"), box = g.sprite("spr_stat1");
    auto row = [&](int i, double y) {
        y += s;
        // Rows well outside the page area are skipped: with an offset of -130 row 0 sits at -40
        // and is still drawn, at -131 it is not.
        if (y < -40 || y > listGeometry.areaHeight + 40) return;
        g.drawSprite(bar, 0, 460, y);
        g.drawSprite(box, 0, 1041, y);
        rt::drawTextInBox(g, box::statLabel, 0, y, tx("stats" + std::to_string(i)), colors::kInk);
        g.drawText(1041, y, statText(i), colors::kPanelTitle, 1, 0.65, 0.65);
    };
    heading(30, "stat1");
    for (int i = 0; i <= 7; ++i) row(i, 90 + 70.0 * i);
    heading(670, "stat2");
    // Subtracting 8 restarts the spacing under the second heading: row 8 stands at 730 and row 13
    // at 1080.
    for (int i = 8; i <= 13; ++i) row(i, 730 + 70.0 * (i - 8));
    heading(1170, "stat3");
    const rt::SpriteId tile = g.sprite("spr_stat2"), icon = g.sprite("spr_stat3");
    // The last three counters, 14 to 16, sit side by side on tiles centred at 210, 593 and 976.
    for (int t = 0; t < 3; ++t) {
        const double y = 1305 + s, dx = 383.0 * t;
        g.drawSprite(tile, 0, 210 + dx, y);
        g.drawSprite(icon, t, 123 + dx, y);
        g.drawText(283 + dx, y, statText(14 + t), colors::kInk, 1, 0.7, 0.7);
    }
    // The surface is ended first, so the scroll bar does not become part of the scrolled page.
    endListSurface();
    drawListScrollBar("spr_stat4");
}

}  // namespace screens
