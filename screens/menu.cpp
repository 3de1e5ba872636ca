/*
 * Runs the menu as one entity whose screen and overlay values say what is open. Creation lays out
 * the press areas; each step hands one pointer reading to the screens' step methods in turn, and
 * drawing paints the screens, bottom bar and popups in a fixed order. Some of these calls can end
 * the entity midway, so alive() is asked before going on. Scrolling runs on one-frame timers that
 * onTimer arms again while a motion lasts. Pointer and Back key are ignored while an advert or
 * online screen is open.
 */
#include "screens/menu.h"

#include <algorithm>
#include <cmath>

#include "platform/ad_network.h"
#include "platform/online_service.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "screens/level_progress.h"
#include "screens/menu_colors.h"
#include "screens/text_boxes.h"
#include "screens/ui_sound.h"
#include "screens/ui_text.h"
#include "shell/adverts.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/services.h"

namespace screens {

Menu* Menu::find(rt::World& world) { return world.first<Menu>(); }

bool Menu::overlayAmong(std::initializer_list<MenuOverlay> any) const {
    for (MenuOverlay o : any)
        if (overlay == o) return true;
    return false;
}

bool Menu::bottomBarShown() const {
    return screen == MenuScreen::Main || screen == MenuScreen::EpisodeSelect || screen == MenuScreen::LevelSelect;
}

bool Menu::bannerPopupOpen() const {
    return overlayAmong({MenuOverlay::Quit, MenuOverlay::DailyWheel, MenuOverlay::Language, MenuOverlay::Settings,
                         MenuOverlay::Credits, MenuOverlay::EpisodeBuy, MenuOverlay::SkinBuy});
}

void Menu::closeOverlay(MenuOverlay o) {
    // Closes o just when it is the open one, so a late close of one popup cannot shut another.
    if (overlay == o) overlay = MenuOverlay::None;
}

Menu* Menu::createOnLevelSelect(rt::World& world) {
    Menu* m = world.create<Menu>();
    m->screen = MenuScreen::LevelSelect;
    // onCreate turns the backdrop on, so this has to come after it.
    m->backdropShown = false;
    const int group = game::globals().group;
    // In C++ the remainder of a negative number is negative or 0; adding 6 and taking it again
    // keeps the index within 0 to 5. Group 7 gives 1, group -1 gives 5.
    m->levelSelect.bgSprite = levelBackground(((group % 6) + 6) % 6).value_or("");
    m->countLevelEggs();
    game::bannerPopupClosed();
    return m;
}

Menu* Menu::createOnShop(rt::World& world, int tab) {
    Menu* m = world.create<Menu>();
    game::globals().prevMenu = 3;
    // The second argument is the left edge the shop gets: the view's left edge plus extraWidth.
    m->openShop(tab, m->viewLeft() + game::globals().extraWidth);
    return m;
}

// --- the view

double Menu::viewLeft() const { return world().display().viewX(); }
double Menu::viewTop() const { return world().display().viewY(); }
double Menu::viewRight() const { return viewLeft() + world().display().viewWidth(); }
double Menu::viewBottom() const { return viewTop() + world().display().viewHeight(); }

ViewFrame Menu::view() const {
    ViewFrame v;
    v.left = viewLeft();
    v.top = viewTop();
    v.width = world().display().viewWidth();
    v.height = world().display().viewHeight();
    v.cx = middlex;
    v.cy = middley;
    v.extraWidth = game::globals().extraWidth;
    v.extraHeight = game::globals().extraHeight;
    return v;
}

int Menu::shownEggs() const {
    // totalEggs can lag behind the save while eggs are still in flight; the save is read just when
    // there is no AlwaysOn.
    if (const game::AlwaysOn* on = game::AlwaysOn::find(world())) return on->totalEggs;
    return game::saveInfo().integer(save::kEggs);
}

PointerFrame Menu::pointer() const { return PointerFrame::from(world().input()); }

bool Menu::inputBlocked() const {
    // the advert network's and the online service's own screens lie over the game
    const game::Services& s = game::services();
    // Either service may be null, which counts as no screen open.
    return (s.ads && s.ads->screenOpen()) || (s.online && s.online->screenOpen());
}

// --- creation

void Menu::onCreate() {
    shop.shopSkinCycle = 0;
    mainScreen.taps = 0;
    // Delayed by 3 frames; onTimer then stops the gameplay music and starts the menu's unless it
    // is already playing.
    arm(MenuTimer::Music, 3);
    const rt::Display& d = world().display();
    // The centre is stored, while viewLeft() and its companions read the display on every call.
    // The areas below are built from the view as it is at creation.
    middlex = d.viewX() + d.viewWidth() / 2;
    middley = d.viewY() + d.viewHeight() / 2;
    dailyOpeningTest();
    backdropShown = true;

    const double cx = middlex, cy = middley;
    const double L = viewLeft(), T = viewTop(), R = viewRight(), B = viewBottom();
    mainScreen.playButton = Button::circle(cx, cy, 138);
    mainScreen.achButton = Button(Rect{cx - 585, cy - 100, cx - 369, cy + 100});
    mainScreen.leaderButton = Button(Rect{cx - 359, cy - 100, cx - 159, cy + 100});
    mainScreen.shopButton = Button(Rect{cx + 159, cy - 100, cx + 359, cy + 100});
    mainScreen.statsButton = Button(Rect{cx + 369, cy - 100, cx + 585, cy + 100});
    mainScreen.titleArea = Button(Rect{cx - 450, cy - 323, cx + 450, cy - 80});
    settingsButton = Button(Rect{L + 28, B - 112, L + 112, B - 28});
    languageButton = Button(Rect{L + 128, B - 112, L + 212, B - 28});
    eggCounterButton = Button(Rect{R - 112, B - 112, R - 28, B - 28});
    // The quit and buy areas overlap those of the main screen: this one covers part of
    // leaderButton. Position alone cannot tell them apart, so the open overlay has to be known
    // before they are tested.
    quitCancel = Button(Rect{cx - 378, cy + 9, cx - 18, cy + 111});
    quitConfirm = Button(Rect{cx + 18, cy + 9, cx + 378, cy + 111});
    quitReview = Button(Rect{cx - 378, cy + 139, cx + 378, cy + 241});
    // Its centre lies (28 + 112) / 2 = 70 px in from the corner, the point where drawBackButton
    // draws; topRightButton mirrors it for drawTopRightShop. Change area and drawing together.
    backButton = Button(Rect{L + 28, T + 28, L + 112, T + 112});
    topRightButton = Button(Rect{R - 112, T + 28, R - 28, T + 112});
    buyLeft = Button(Rect{cx - 378, cy + 69, cx - 18, cy + 180});
    buyRight = Button(Rect{cx + 18, cy + 69, cx + 378, cy + 180});
}

void Menu::onDestroy() {
    rt::Graphics& g = world().graphics();
    popup.close(g);
    closeFullList();
    // eggs of the menu's flights that have not landed yet still reach the shown count
    for (game::EggFlight* flight : {&eggFlight, &dailyFlight}) {
        if (!flight->active()) continue;
        // With 10 eggs sent and 7 landed, 3 are added. This touches the shown count alone; nothing
        // is saved here.
        const int left = flight->count() - flight->arrivedCount();
        if (left > 0)
            if (game::AlwaysOn* on = game::AlwaysOn::find(world())) on->totalEggs += left;
        // Reached for an active flight even with no eggs left or no AlwaysOn to receive them.
        flight->clear();
    }
}

// --- timers

void Menu::onTimer(int index) {
    // The scroll timers are sorted out first and return, so indices 2 to 7 do not reach the switch
    // below. A MenuTimer value in that range would never be handled.
    if (kCardRowTimers.motionOf(index) != ScrollMotion::None) {
        const ScrollMotion next = motionFrame(kCardRowTimers.motionOf(index), episodeSelect.cardRow, cardRowFeel(),
                                              cardRowBounds(view(), episodeSelect.scrollNum));
        // The timer armed belongs to the returned motion, which may differ from the one that just
        // ran: a coast past an end goes on with a spring-back timer.
        if (next != ScrollMotion::None) arm(kCardRowTimers.timerOf(next), 1);
        return;
    }
    if (kListTimers.motionOf(index) != ScrollMotion::None) {
        ScrollMotion next;
        // One set of timers serves both the full-screen lists and the popup lists, so the current
        // screen decides whose state moves. Another screen with its own full list must be added
        // here, or its timers would drive the popup.
        if (screen == MenuScreen::Achievements || screen == MenuScreen::Shop || screen == MenuScreen::Statistics)
            next = motionFrame(kListTimers.motionOf(index), list, fullListFeel(), listGeometry.bounds);
        else
            next = popup.scrollTimer(index);
        if (next != ScrollMotion::None) arm(kListTimers.timerOf(next), 1);
        return;
    }
    const auto t = static_cast<MenuTimer>(index);
    switch (t) {
        case MenuTimer::Music:
            // menu music, 3 frames after creation
            stopSound(world(), "snd_gameplayMusic");
            // a menu that follows another keeps its music running
            if (!soundPlaying(world(), "snd_menuMusic")) playSound(world(), "snd_menuMusic", 8, true);
            break;
        case MenuTimer::QuitReview: reviewRewardTimer(); break;
        case MenuTimer::WheelPlate: case MenuTimer::WheelEggs: case MenuTimer::WheelFade: dailyTimer(t); break;
        case MenuTimer::ShopReward: shopTimer(); break;
        // Values without a case are ignored.
        default: break;
    }
}

// --- the frame

void Menu::onKeyPressed(rt::Key key) {
    if (key == rt::Key::Back && !inputBlocked()) backKey();
}

void Menu::onStep() {
    if (inputBlocked()) return;
    // Read once, so the steps below all see the same press. A screen or overlay opened by one step
    // is already set when the next ones look at that press.
    const PointerFrame p = pointer();
    episodeStep(p);
    // The menu may have ended in the step before; the remaining steps must not work on an entity
    // that is gone.
    if (!alive()) return;
    levelStep(p);
    shopStep(p);
    if (!alive()) return;
    settingsStep(p);
    statsStep(p);
    languageStep(p);
    achStep(p);
    quitStep(p);
    mainStep(p);
    if (!alive()) return;
    bottomBarStep(p);
    dailyStep(p);
}

void Menu::onDraw() {
    rt::Graphics& g = world().graphics();
    g.setFont(game::globals().fontBig);
    // The drawing helpers count on centred text and put it back after changing it.
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    if (backdropShown) {
        const rt::SpriteId bd = g.sprite("spr_main13");
        // As doubles of at least 1, these keep the scale fractional and the division valid for a
        // sprite that reports size 0.
        const double w = std::max(1, g.spriteWidth(bd)), h = std::max(1, g.spriteHeight(bd));
        g.drawSprite(bd, 0, middlex, middley, world().display().viewWidth() / w, world().display().viewHeight() / h);
    }
    // the cards and tiles take their presses while they are drawn, after the frame's input
    const PointerFrame p = inputBlocked() ? PointerFrame{} : pointer();
    // While input is blocked p is a default PointerFrame: cards and tiles are still drawn but are
    // handed no pointer reading.
    episodeDraw(p);
    levelDraw(p);
    if (!alive()) {
        // a tile started its level: this frame ends black
        if (levelLoad) g.drawRect(viewLeft(), viewTop(), viewRight(), viewBottom(), rt::Color::black());
        return;
    }
    mainDraw();
    if (bottomBarShown()) drawBottomBar();
    // the bottom bar lies beneath the popups of its screens
    if (screen == MenuScreen::EpisodeSelect && overlay == MenuOverlay::EpisodeBuy) episodeBuyDraw();
    // What is drawn later covers what came before, so the order of these calls sets which part
    // lies on top.
    shopDraw();
    settingsDraw();
    statsDraw();
    languageDraw();
    quitDraw();
    achDraw();
    dailyDraw();
    // Covers everything drawn above with black when a level is loading and the menu is still
    // alive.
    if (levelLoad) g.drawRect(viewLeft(), viewTop(), viewRight(), viewBottom(), rt::Color::black());
}

// --- shared drawing

void Menu::drawVeil(double alpha) {
    world().graphics().drawRect(viewLeft(), viewTop(), viewRight(), viewBottom(), rt::Color::black(), alpha);
}

void Menu::drawEggIcon(double x, double y, double scale) {
    rt::Graphics& g = world().graphics();
    g.drawSprite(g.sprite("spr_main10"), 0, x, y, scale, scale);
}

// "'Episode 4' for", the egg icon, "1000", centred as one line. The icon gets its own room
// (centred 25 px before the price and as far after the words), since blanks in the text are
// narrower than the icon in every font.
void Menu::drawPriceLine(double y, const std::string& words, int amount, const char* egg) {
    rt::Graphics& g = world().graphics();
    constexpr double scale = 0.8;
    constexpr double iconToPrice = 25;
    const std::string price = std::to_string(amount);
    const double wordsW = scale * g.textWidth(words), priceW = scale * g.textWidth(price);
    // Words 200 px and a price 100 px wide scale to 160 and 80, so the line is 160 + 50 + 80 = 290
    // wide. It starts 145 px left of the centre, the price starts 65 px right of it and the icon
    // sits at 40.
    const double left = middlex - (wordsW + 2 * iconToPrice + priceW) / 2;
    const double priceStart = left + wordsW + 2 * iconToPrice;
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(left, y, words, colors::kPanelTitle, 1, scale, scale);
    g.drawText(priceStart, y, price, colors::kPanelTitle, 1, scale, scale);
    // Returns to the centred alignment onDraw set, which the parts drawn afterwards expect.
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    g.drawSprite(g.sprite(egg), 0, priceStart - iconToPrice, y);
}

void Menu::drawBackButton() {
    rt::Graphics& g = world().graphics();
    const rt::SpriteId s = g.sprite("spr_main9");
    const double x = viewLeft() + 70, y = viewTop() + 70;
    g.drawSprite(s, 0, x, y);
    if (backButton.pressed) g.drawSprite(s, 0, x, y, 1, 1, 0, rt::Color::black(), 0.5);
}

void Menu::drawTopRightShop() {
    rt::Graphics& g = world().graphics();
    const rt::SpriteId s = g.sprite("spr_main11");
    const double x = viewRight() - 70, y = viewTop() + 70;
    g.drawSprite(s, 0, x, y);
    if (topRightButton.pressed) g.drawSprite(s, 0, x, y, 1, 1, 0, rt::Color::black(), 0.5);
}

void Menu::drawTitleBanner(const std::string& title) {
    rt::Graphics& g = world().graphics();
    const double y = viewTop() + 70;
    // Uses the width the title has once fitted into its box, so a shortened or shrunk title gets a
    // matching banner, with 30 px to spare in all.
    double w = std::ceil(rt::fitText(g, box::screenTitle, title).width) + 30;
    // Makes the width even, so that w / 2 below is whole: a text of 201 px gives 231, then 232,
    // and a half of 116.
    if (static_cast<long long>(w) % 2 != 0) w += 1;
    const rt::SpriteId banner = g.sprite("spr_main12");
    // At least 1, because the middle piece's stretch divides by it.
    const double pieceW = std::max(1, g.spriteWidth(banner));
    // middle piece stretched to w; the ends outside it
    g.drawSprite(banner, 1, middlex, y, w / pieceW, 1);
    g.drawSprite(banner, 0, middlex - w / 2 - pieceW / 2, y);
    g.drawSprite(banner, 2, middlex + w / 2 + 11, y);
    rt::drawTextInBox(g, box::screenTitle, middlex, y, title, colors::kPanelTitle);
}

}  // namespace screens
