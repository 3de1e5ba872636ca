#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "runtime/instance.h"
#include "screens/button.h"
#include "screens/list_geometry.h"
#include "screens/list_scroll.h"
#include "screens/popup_list.h"
#include "shell/achievements.h"   // the achievements screen's lists
#include "shell/egg_flight.h"
#include "shell/globals.h"

namespace rt {
class World;
}

namespace screens {

// The menu's timers; 2 to 4 carry the motion of the episode cards' row and 5 to 7 that of
// the lists (kCardRowTimers, kListTimers).
enum class MenuTimer : int {
    WheelPlate = 0,    // the daily wheel's plate turns on
    WheelEggs = 1,     // the wheel's prize starts to fly
    WheelFade = 8,     // the wheel fades out and closes
    ShopReward = 9,    // a bonus row's reward
    QuitReview = 10,   // the quit popup's review reward
    Music = 11,        // the menu music, 3 frames after creation
};

// The menu's full-screen screens: exactly one shows while the menu is in use.
enum class MenuScreen { Main, EpisodeSelect, LevelSelect, Shop, Statistics, Achievements };

// The popups that the menu draws over its screen; at most one is open. The settings popup has
// two pages, its list (Settings) and its credits (Credits). The bottom bar's popups (settings,
// language) open over the main menu, the episode select and the level select, the quit popup
// over the main menu, the episode buy popup over the episode select, the skin buy and info
// popups over the shop, and the daily wheel over the screen the menu was created on.
enum class MenuOverlay { None, Settings, Credits, Language, Quit, DailyWheel, EpisodeBuy, SkinBuy, ShopInfo };

// The state of each screen that has its own, kept while another shows: the episode select
// and the level select come back from the shop as they were left. The statistics screen has
// none but the full-screen list, which it shares with the shop and the achievements.
struct MainMenuState {
    int taps = 0;   // presses on the title area
    Button playButton, achButton, leaderButton, shopButton, statsButton, titleArea;
};

struct EpisodeSelectState {
    std::array<int, game::kEpisodes> groupStars{};
    std::array<int, game::kEpisodes> groupEgg{};
    ScrollState cardRow;          // `scroll`, `scrollX` (offset), `scrollDif` of the card row
    int scrollNum = game::kEpisodes;
    int episodeSel = -1;          // pressed episode card
    int episodeBuy = -1;          // the episode the buy popup offers, -1 eggs short
};

struct LevelSelectState {
    std::array<int, game::kLevelsPerEpisode> levelEgg{};
    std::string bgSprite;         // `levelBackground` of the episode's board style
    int levelSel = -1;            // pressed level tile
};

struct ShopState {
    int shopTab = 0;
    int skinBuy = 0;              // what the buy popup offers: 1-5 a skin, 100 the ad removal, -1 eggs short
    int bonusGet = 0;             // the bonus row whose reward is paid next frame
    int shopSkinCycle = 0;
    double shopListLeft = 0;      // the skins list's left edge, by the shop's opener
    // the skins tab's ad-removal row and cards, the eggs tab's rows, the info popup's close
    Button adFreeRow;
    std::array<Button, 6> skinCards;
    std::array<Button, 6> bonusRows;
    Button infoClose;
};

struct AchievementsState {
    int achTab = 0;
    std::array<int, 3> iTotal{42, 18, 6};
    game::AchievementLists achLists;   // `ach`, `achCompNum`, `achStat`, `achPerc` (`achSetup`)
};

// The menu controller: every screen outside a level (main menu, episode select, level
// select, shop, statistics, achievements) and the popups over them. At most one exists.
// The screen and the popup over it are not a stack; a popup is tested before the screen
// below it. Each screen's logic lives in its own file:
//   menu.cpp            creation, timers, the order of each frame's input and drawing
//   menu_back_key.cpp   the back key's order of precedence
//   menu_main.cpp       main menu and the title's bonus taps
//   menu_bottom_bar.cpp settings, language and egg-counter buttons
//   menu_quit.cpp       quit popup and its review reward
//   menu_episodes.cpp   episode select (card row, locks, prices)
//   menu_levels.cpp     level select and the level start
//   menu_settings.cpp   settings, credits and language popups
//   menu_shop.cpp       the shop's frame and leaving it by `prevMenu`; the buy popups
//   menu_daily.cpp      the daily wheel
//   menu_stats.cpp      statistics and achievements screens
//   menu_lists.cpp      the full-screen lists' scrolling (`scrolling2`) and the scroll timers
class Menu final : public rt::Instance {
public:
    const char* typeName() const override { return "Menu"; }
    // the live menu, or nullptr
    static Menu* find(rt::World& world);

    // --- ways into the menu from a level (the level screen creates them)
    // The level list of the current episode, its tiles counted; banner hidden.
    static Menu* createOnLevelSelect(rt::World& world);
    // The shop over the paused level (`prevMenu` 3): tab 0 skins, 1 eggs.
    static Menu* createOnShop(rt::World& world, int tab);

    // --- the screen shown and the popup over it
    MenuScreen screen = MenuScreen::Main;
    MenuOverlay overlay = MenuOverlay::None;
    // the popup over the screen is one of these
    bool overlayAmong(std::initializer_list<MenuOverlay> any) const;
    // the settings popup is open, on its list or on its credits page
    bool settingsOpen() const { return overlayAmong({MenuOverlay::Settings, MenuOverlay::Credits}); }
    // the screens under the bottom bar: the main menu, the episode select and the level select
    bool bottomBarShown() const;
    // a popup that shows the banner is open (the shop's info popup shows none)
    bool bannerPopupOpen() const;
    void openOverlay(MenuOverlay o) { overlay = o; }
    // closes the popup when it is the one open
    void closeOverlay(MenuOverlay o);

    // --- each screen's own state
    MainMenuState mainScreen;          // menu_main.cpp
    EpisodeSelectState episodeSelect;  // menu_episodes.cpp, menu_episode_buy.cpp
    LevelSelectState levelSelect;      // menu_levels.cpp
    ShopState shop;                    // menu_shop.cpp and the shop's package
    AchievementsState achievements;    // menu_achievements.cpp

    int menuReward = 0;   // an egg flight drawn by the menu runs (quit review reward, shop)
    int levelLoad = 0;    // a level is being started from a tile: the black cover is drawn
    double middlex = 0, middley = 0;
    bool backdropShown = true;   // the menu's backdrop under every screen
    game::EggFlight eggFlight;   // the menu's own egg flights

    // --- popup lists (menu_settings.cpp)
    PopupList popup;
    int lang = -1;                // the saved language's row while the language popup is open

    // --- full-screen lists (menu_lists.cpp): the shop's skins, statistics, achievements
    ScrollState list;             // `scroll`, `scrollY` (offset), `scrollDif`
    ListGeometry listGeometry;    // `scrollNum2`, `area_*`, `scroll_scale` and the thumb
    rt::SurfaceId area_surface = rt::kNoSurface;

    // --- buttons of more than one screen
    Button settingsButton, languageButton, eggCounterButton;                          // bottom bar
    Button quitCancel, quitConfirm, quitReview;                                        // quit popup
    Button backButton, topRightButton;   // full-screen screens' top corners
    Button buyLeft, buyRight;            // buy popups

    // --- handlers
    void onCreate() override;
    void onDestroy() override;
    void onStep() override;
    void onDraw() override;
    void onTimer(int index) override;
    void onKeyPressed(rt::Key key) override;

    // --- screen changes shared by several screens
    void openMainMenu(bool resetTaps);
    void openEpisodeSelect();
    void openLevelSelect(int episode);
    void countLevelEggs();
    // Opens the shop: `prevMenu` is written by the opener; `left` is the skins list's left edge.
    void openShop(int tab, double left);
    // Leaves the shop by `prevMenu`; `byBackKey` also sets `taps` 0 on the way to the main menu.
    void leaveShop(bool byBackKey);
    void openEpisodeBuy(int episode);
    void openStatistics();
    void openAchievements();
    void closeStatistics();
    void closeAchievements();

    // --- what the screens share
    ViewFrame view() const;
    double viewLeft() const;
    double viewTop() const;
    double viewRight() const;
    double viewBottom() const;
    int shownEggs() const;   // `totalEggs` of the persistent controller
    // any popup of the bottom bar's list, the quit popup or the wheel is open over a screen
    bool bottomBarTakesInput() const;
    // the full-screen list's routine (`scrolling2`); the caller releases its entries on a start
    DragOutcome scrolling2(const PointerFrame& p);
    void openFullList(const ListGeometry& g);
    void closeFullList();

    // drawing pieces shared by the full-screen screens
    void drawBackButton();
    void drawTopRightShop();
    void drawTitleBanner(const std::string& title);
    void drawBottomBar();
    void drawEggCounter();   // the bottom bar's egg counter alone
    void drawVeil(double alpha);
    void drawEggIcon(double x, double y, double scale = 1);
    // words, an egg and a price centred on the view as one line (the buy popups)
    void drawPriceLine(double y, const std::string& words, int price, const char* egg);

private:
    PointerFrame pointer() const;
    bool inputBlocked() const;

    // frame parts in their order
    void episodeStep(const PointerFrame& p);
    void levelStep(const PointerFrame& p);
    void shopStep(const PointerFrame& p);
    void settingsStep(const PointerFrame& p);
    void statsStep(const PointerFrame& p);
    void languageStep(const PointerFrame& p);
    void achStep(const PointerFrame& p);
    void quitStep(const PointerFrame& p);
    void mainStep(const PointerFrame& p);
    void bottomBarStep(const PointerFrame& p);
    void dailyStep(const PointerFrame& p);

    void episodeDraw(const PointerFrame& p);
    void levelDraw(const PointerFrame& p);
    void mainDraw();
    void shopDraw();
    void settingsDraw();
    void statsDraw();
    void languageDraw();
    void quitDraw();
    void achDraw();
    void dailyDraw();

    // the pieces of some of them
    void episodeBuyStep(const PointerFrame& p);
    void episodeBuyDraw();
    void episodeCard(int i, const PointerFrame& p, bool takesInput);
    void levelTile(int l, const PointerFrame& p, bool takesInput);
    void startLevelFromTile(int l);
    void startBonusLevel();

    // popups of the bottom bar
    void openSettings();
    void openLanguages();
    void closeSettings(const char* category, const char* action);
    void closeLanguages(const char* category, const char* action);

    // quit popup
    void openQuitPopup();
    void reviewRewardTimer();
    void reviewFlightFrame();

    // the back key's table
    void backKey();

    // daily wheel: its opening test at creation and its timers
    void dailyOpeningTest();
    void dailyTimer(MenuTimer t);
    // shop: its bonus row's reward
    void shopTimer();

    int reviewTimerStage_ = 0;

    // ===== shop tabs and popups, daily wheel, statistics, achievements ===================
    // (menu_shop.cpp, shop_skins.cpp, shop_eggs.cpp, shop_popups.cpp, menu_daily.cpp,
    //  menu_stats.cpp, menu_achievements.cpp, full_list_drawing.cpp)
public:
    // An egg flight of the shop (a bonus row's or a rewarded video's) is over: the shop's
    // input is free again and the bonus achievement is tested.
    void endShopFlight();
    // A rewarded video watched from the shop paid `eggs` (already saved): their flight to the
    // shop's counter. false while another flight of the menu runs (the caller then credits
    // the shown count at once).
    bool startShopVideoFlight(int eggs);
    // `bonusActions`: the action of eggs-tab row 0 to 5
    void bonusActions(int row);
    // the shop's buy popup: 1-5 a skin, 100 the ad removal, -1 "not enough eggs"
    void openSkinBuy(int what);

    // daily wheel
    int dailyDo = 0;        // waiting for the press or spinning: not paid yet
    int spin = 0;
    double dailyRot1 = 0;   // the plate's angle
    double dailyRot2 = 0;   // the wheel's angle
    double spinSpeed = 0;
    int dailyReward = 0;
    double dailyAlpha = 1;
    int dailyGet = 0, dailyOver = 0, hideEgg = 0;
    game::EggFlight dailyFlight;   // the prize's eggs; `dailyEggCount` is its launched count
    // the payout in the frame the wheel has come to rest (tests call it on a set angle)
    void dailyPayout();

    // achievements
    void selectAchTab(int tab);

private:
    void shopFlightFrame();
    void skinsTabStep(const PointerFrame& p);
    void skinsTabDraw();
    void skinCardReleased(int n);
    void adFreeRowReleased();
    void eggsTabStep(const PointerFrame& p);
    void eggsTabDraw();
    void shopPopupStep(const PointerFrame& p);
    void shopPopupDraw();
    void infoPopupStep(const PointerFrame& p);
    void infoPopupDraw();
    void buySkin(int n);
    void buyAdRemoval();
    void dailyFlightFrame();
    void statsPageDraw();
    void achPageDraw();
    void achRowDraw(int row, double y);
    // the full-screen list's surface: drawn into between begin and end, then shown at its area
    bool beginListSurface();
    void endListSurface();
    void drawListScrollBar(const char* track);
    // ======================================================================================
};

}  // namespace screens
