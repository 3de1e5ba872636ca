// The achievements screen: three tabs of scrolled achievement rows with their progress,
// reward and texts, and the button to the online service's own achievements screen. The
// achievement texts are merged into the language while the screen is open.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/online_service.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/menu.h"
#include "screens/menu_colors.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/achievement_tables.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/online_play.h"
#include "shell/save_info.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace screens {

namespace {

// Opening resets the tab and takes the row lists from achSetup; closing empties them and reloads
// the saved language. In between, achStep turns the pointer into button, tab or scroll actions,
// and achDraw paints the frame and tabs, then the page. achievements.achTab selects the rows and
// the highlighted tab, while list.offset, shared with the other full-screen lists, places the
// rows. Both ways out, achStep and backKey, run closeAchievements before openMainMenu.
constexpr double kRowPitch = 200;
// Half of kRowPitch, so neighbouring rows meet without a gap: at offset 0 row 0 covers 18 to 218
// and row 1 covers 218 to 418. Change both together.
constexpr double kRowHalfH = 100;
// The hit rectangles in achStep are written out separately and have to match this spacing: cx -
// 609 to cx - 225 is centred on cx - 417.
constexpr double kTabDx = 417;

std::string wholeNumber(double v) { return std::to_string(std::llround(std::floor(v))); }

}  // namespace

void Menu::openAchievements() {
    screen = MenuScreen::Achievements;
    game::globals().prevMenu = 0;
    backButton.pressed = topRightButton.pressed = 0;
    achievements.iTotal = {42, 18, 6};
    achievements.achTab = 0;
    openFullList(achievementsList(view(), 0));
    // merges the achievement texts into the language; leaving the screen drops them again
    achievements.achLists = game::achSetup();
}

void Menu::closeAchievements() {
    closeFullList();
    achievements.achLists = game::AchievementLists{};
    // The handle is read before language() can replace it. It is destroyed afterwards only if a
    // different one has taken its place, otherwise the texts in use would be freed.
    const game::XltHandle old = game::globals().language;
    game::language(game::saveInfo().text(save::kLanguage));
    if (old != game::kXltNone && old != game::globals().language) game::xlt_lang_destroy(old);
}

void Menu::selectAchTab(int tab) {
    // A press on the current tab changes nothing, so its scroll position survives; the range check
    // keeps achTab a valid index.
    if (tab < 0 || tab > 2 || tab == achievements.achTab) return;
    playClick(world());
    achievements.achTab = tab;
    // the new tab starts at its top; the list's motion of the old one stops
    listGeometry = achievementsList(view(), tab);
    list = ScrollState{};
    // A list timer still armed for the old tab could otherwise fire on the fresh ScrollState and
    // move the new tab off its top.
    for (ScrollMotion m : {ScrollMotion::Coast, ScrollMotion::SpringNear, ScrollMotion::SpringFar})
        disarm(kListTimers.timerOf(m));
    game::sendAnalytics("ACHIEVEMENT MENU", "ACH TAB " + std::to_string(tab));
}

void Menu::achStep(const PointerFrame& p) {
    if (screen != MenuScreen::Achievements) return;
    Button* fired = updateButtons({&backButton, &topRightButton}, p);
    if (fired == &backButton) {
        playEscape(world());
        game::sendAnalytics("ACHIEVEMENT MENU", "BACK");
        closeAchievements();
        openMainMenu(false);
        // The list is closed by now, so the tab test and scrolling2 must not run in this frame.
        return;
    }
    if (fired == &topRightButton) {
        playClick(world());
        // Signed in, the press asks for the service's screen; signed out with a network, it starts
        // the sign-in; with neither, it only clicks.
        if (game::onlineSignedIn()) {
            if (game::services().online) game::services().online->showAchievements();
            game::sendAnalytics("ACHIEVEMENT MENU", "SHOW STORE ACH");
        } else if (game::networkConnected()) {
            game::sendAnalytics("ACHIEVEMENT MENU", "STORE LOGIN");
            game::onlineSignIn();
        }
        return;
    }
    // the tabs act on the press itself
    if (p.pressed) {
        const double cx = middlex, T = viewTop();
        const Rect tabs[] = {{cx - 609, T + 149, cx - 225, T + 219},
                             {cx - 192, T + 149, cx + 192, T + 219},
                             {cx + 225, T + 149, cx + 609, T + 219}};
        for (int t = 0; t < 3; ++t)
            if (tabs[t].contains(p.x, p.y)) selectAchTab(t);
    }
    scrolling2(p);
}

void Menu::achDraw() {
    if (screen != MenuScreen::Achievements) return;
    rt::Graphics& g = world().graphics();
    g.drawRect(viewLeft(), viewTop() + 220, viewRight(), viewBottom(), colors::kPanelBody);
    drawTitleBanner(tx("ach1"));
    drawBackButton();
    // the online service's own screen: the flavour's icon
    const bool ios = game::globals().release == 2;
    const rt::SpriteId online = g.sprite("spr_ach3");
    const double ox = viewRight() - 70, oy = viewTop() + 70;
    g.drawSprite(online, ios ? 1 : 0, ox, oy, 1, 1, 0, rt::Color::white(), ios ? 0.7 : 1);
    if (topRightButton.pressed) g.drawSprite(online, ios ? 1 : 0, ox, oy, 1, 1, 0, rt::Color::black(), 0.5);

    const rt::SpriteId tab = g.sprite("spr_ach0");
    const char* labels[] = {"ach2", "ach3", "ach4"};
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    for (int t = 0; t < 3; ++t) {
        const double x = middlex + kTabDx * (t - 1), T = viewTop();
        const bool current = t == achievements.achTab;
        const rt::Color ink = current ? colors::kPanelTitle : colors::kInk;
        g.drawSprite(tab, current ? 1 : 0, x, T + 184);
        rt::drawTextInBox(g, box::achTab, x, T + 170, tx(labels[t]), ink);
        const std::string count = std::to_string(achievements.achLists.achCompNum[static_cast<std::size_t>(t)]) + "/" +
                                  std::to_string(achievements.iTotal[static_cast<std::size_t>(t)]);
        g.drawText(x, T + 203, count, ink, 1, 0.55, 0.55);
    }
    achPageDraw();
}

void Menu::achPageDraw() {
    if (!beginListSurface()) return;
    const auto& rows = achievements.achLists.ach[static_cast<std::size_t>(achievements.achTab)];
    // every row that meets the list area
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const double y = 118 + kRowPitch * i + list.offset;
        // Positions are relative to the list surface. At offset -230 row 0 is centred at -112 and
        // ends at -12, so it is skipped, while row 1 at 88 is drawn.
        if (y + kRowHalfH < 0 || y - kRowHalfH > listGeometry.areaHeight) continue;
        achRowDraw(i, y);
    }
    endListSurface();
    drawListScrollBar("spr_shop7");
}

void Menu::achRowDraw(int row, double y) {
    rt::Graphics& g = world().graphics();
    const game::AchievementRow& r =
        achievements.achLists.ach[static_cast<std::size_t>(achievements.achTab)][static_cast<std::size_t>(row)];
    // The row argument is only a position within the tab; n is the achievement's own number, which
    // indexes the progress arrays and builds the text keys.
    const int n = r.n;
    const auto idx = static_cast<std::size_t>(n);
    g.drawSprite(g.sprite("spr_ach1"), 0, 572, y);
    // Progress runs in sixteen steps and 16 means done. A value of 15.9 floors to 15, so the row
    // still shows its numbers and a hidden one stays secret.
    const int frame = std::clamp(static_cast<int>(std::floor(achievements.achLists.achPerc[idx])), 0, 16);
    g.drawSprite(g.sprite("spr_ach2"), frame, 120, y);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    if (frame < 16) {
        const std::string progress =
            wholeNumber(achievements.achLists.achStat[idx]) + "/" + std::to_string(game::achSteps(n));
        const double w = std::max(1.0, g.textWidth(progress));
        // Shrinks the text to 100 units: a width of 125 gives 0.8. Beyond 250 the scale stays at
        // 0.4 and the text runs wider than 100.
        const double scale = std::min(1.0, std::max(0.4, 100 / w));
        g.drawText(120, y, progress, colors::kInk, 1, scale, scale);
    }
    drawEggIcon(1010, y - 55);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(1035, y - 55, "X" + std::to_string(game::achReward(n)), colors::kInk, 1, 0.65, 0.65);
    // the hidden one keeps its secret until it is done
    const bool secret = r.hidden && frame < 16;
    // A secret row uses the bare key achT for both title and text; otherwise number 7 would use
    // achT7 and achD7.
    const std::string title = tx(secret ? "achT" : "achT" + std::to_string(n));
    const std::string text = tx(secret ? "achT" : "achD" + std::to_string(n));
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    rt::drawTextInBox(g, box::achTitle, 0, y, title, colors::kInk);
    rt::drawTextInBox(g, box::achText, 0, y, text, colors::kInk);
}

}  // namespace screens
