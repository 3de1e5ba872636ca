// The shop: buying and equipping skins, the ad removal, refusals for too few eggs, the bonus
// rows' single payment and their links, the rewarded video's flight wherever the menu stands.
#include <algorithm>

#include "menu_fixture.h"
#include "platform/dialogs.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "screens/bonus_links.h"
#include "screens/prices.h"
#include "shell/achievement_tables.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/screen_links.h"
#include "shell/services.h"
#include "shell/shell_hooks.h"

namespace screens_test {
namespace {

using screens::Menu;

constexpr double kShopX = 899, kShopY = 360;   // the main menu's shop button
// In the purchase popup the left button cancels. The right one buys, or leads to the eggs tab when
// there are too few eggs.
constexpr double kBuyLeftX = 442, kBuyRightX = 837, kBuyY = 480;
constexpr double kAdRowX = 455, kAdRowY = 285;

// Answers without waiting: no prompt is reported open and a number question gives 0. Only shared
// texts are kept.
class FakeDialogs : public platform::Dialogs {
public:
    void message(const std::string&) override {}
    long long askInteger(const std::string&, long long) override { return 0; }
    bool promptOpen() const override { return false; }
    void share(const std::string& text) override { shared.push_back(text); }
    std::vector<std::string> shared;
};

class Shop : public MenuFixture {
protected:
    void SetUp() override {
        // The base set-up comes first: it makes the world, the services and the hooks that the
        // next lines use or change.
        MenuFixture::SetUp();
        settings.links.makerPage = "https://maker.example/page";
        settings.links.gamePage = "https://game.example/page";
        settings.links.makerMicroblog = "https://maker.example/news";
        // newRun() fills its Services without dialogs, so a test that calls it must set them
        // again.
        game::services().dialogs = &dialogs;
        world().create<game::AlwaysOn>();
        // every grant in the order it happened
        game::shellHooks().achievementPopup = [this](int n, int) { granted.push_back(n); };
    }

    save::SaveMap& save() { return game::saveInfo(); }
    // Dereferences what find() returns, so after world().destroyAll() a new AlwaysOn has to be
    // created before this is used.
    game::AlwaysOn& alwaysOn() { return *game::AlwaysOn::find(world()); }

    // the main menu, then the shop on its skins tab
    Menu& openShop(double eggs) {
        // The saved balance and the counter's shown number are separate values; both are set so
        // that they start out equal.
        save().set("eggs", rt::Value(eggs));
        alwaysOn().totalEggs = static_cast<int>(eggs);
        Menu& m = openMenu();
        tap(kShopX, kShopY);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(m.screen, MenuScreen::Shop);
        takeEvents();
        return m;
    }
    // the card's centre on screen, with the list scrolled so that it shows
    void tapCard(Menu& m, int n) {
        m.list.offset = n >= 3 ? -180 : 0;
        // Three cards to a row. Card 1 is at x 275 + 360 = 635, y 460; card 4 has the same x and y
        // 220 + 240 + 264 - 180 = 544.
        tap(275 + 360 * (n % 3), 220 + 240 + 264 * (n / 3) + m.list.offset);
    }
    // Compares the whole action and ignores the category; it sees the events since the last
    // takeEvents().
    bool sent(const std::string& action) {
        return std::any_of(events.begin(), events.end(), [&](const Event& e) { return e.second == action; });
    }
    // frames until the menu's flight is over (at most `limit`)
    int flyOut(Menu& m, int limit = 200) {
        int n = 0;
        // At the limit the loop stops with the flight still on, so a returned count below the
        // limit means that the flight has ended.
        while (m.menuReward && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    FakeDialogs dialogs;
    std::vector<int> granted;
};

TEST_F(Shop, SkinPurchases) {
    struct Case {
        const char* name;
        int skin;
        double eggs;
        std::vector<int> owned;         // skins 1 to 5 owned before
        bool had58;                     // the first-skin achievement was granted before
        std::vector<int> achievements;  // granted by the purchase, in order
    };
    // A completed set brings 59; 58 comes with the first skin of 2 to 5 and not with skin 1. Where
    // both are due, 59 is granted first.
    const Case cases[] = {
        {"skin 1 with exactly its price", 1, 2500, {}, false, {}},
        {"skin 2 grants the first-skin achievement", 2, 4000, {}, false, {58}},
        {"skin 1 completing the set grants only the set", 1, 2500, {2, 3, 4, 5}, true, {59}},
        {"a purchase completing the set grants it, then the first-skin one", 5, 6500, {1, 2, 3, 4}, false, {59, 58}},
        {"skin 3 after another of 2 to 5", 3, 4500, {2}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().destroyAll();
        frames(1);
        save().map() = save::firstLaunchMap("en", 0);
        granted.clear();
        world().create<game::AlwaysOn>();
        for (int s : c.owned) save().set(save::skinKey(s), rt::Value(1));
        if (c.had58) save().set(save::achCompKey(58), rt::Value(1));
        Menu& m = openShop(c.eggs);
        tapCard(m, c.skin);
        ASSERT_EQ(m.overlay, MenuOverlay::SkinBuy);
        EXPECT_EQ(m.shop.skinBuy, c.skin);
        tap(kBuyRightX, kBuyY);
        EXPECT_NE(m.overlay, MenuOverlay::SkinBuy);
        EXPECT_EQ(granted, c.achievements);
        double rewards = 0;
        for (int n : c.achievements) rewards += game::achReward(n);
        // Rewards are credited by the purchase itself, so they are in the saved balance at once.
        // Skin 1 with 2500 eggs and no achievement leaves 2500 - 2500 + 0 = 0.
        const double left = c.eggs - *screens::skinCost(c.skin) + rewards;
        EXPECT_EQ(save().num("eggs"), left);
        EXPECT_EQ(save().num(save::skinKey(c.skin)), 1);
        EXPECT_EQ(save().num("snakeSkin"), 0) << "a bought skin is not equipped";
        // on the file at once
        EXPECT_EQ(savedFile()["eggs"].number(), left);
        EXPECT_EQ(savedFile()[save::skinKey(c.skin)].number(), 1);
        EXPECT_TRUE(sent("BOUGHT SKIN " + std::to_string(c.skin)));
        // the shown count runs down by the price after the menu's delay
        frames(16);
        // eggLeave is set while the shown count runs down; the loop's limit of 100 keeps a count
        // that does not stop from hanging the test.
        EXPECT_EQ(alwaysOn().eggLeave, 1);
        for (int n = 0; n < 100 && alwaysOn().eggLeave; ++n) frames(1);
        // The shown count falls by the price alone: the achievement rewards are in the save but
        // not in it.
        EXPECT_EQ(alwaysOn().totalEggs, static_cast<int>(c.eggs) - *screens::skinCost(c.skin));
    }
}

TEST_F(Shop, TooFewEggsBuyNothingAndLeadToTheEggsTab) {
    struct Case {
        const char* name;
        int skin;   // 100: the ad removal
        double eggs;
        const char* refusal;
    };
    // Each balance is one egg below its price: 2500, 6500 and 20000.
    const Case cases[] = {{"skin 1", 1, 2499, "NOT ENOUGH EGGS SKIN 1"},
                          {"skin 5", 5, 6499, "NOT ENOUGH EGGS SKIN 5"},
                          {"the ad removal", 100, 19999, "AD FREE NOT ENOUGH EGGS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().destroyAll();
        frames(1);
        world().create<game::AlwaysOn>();
        // A file present at the end was then written by this case.
        removeSaveFile();
        Menu& m = openShop(c.eggs);
        if (c.skin == 100)
            tap(kAdRowX, kAdRowY);
        else
            tapCard(m, c.skin);
        ASSERT_EQ(m.overlay, MenuOverlay::SkinBuy);
        // -1 marks the popup as a refusal; an affordable item has its own number here.
        EXPECT_EQ(m.shop.skinBuy, -1);
        EXPECT_TRUE(sent(c.refusal));
        tap(kBuyRightX, kBuyY);
        EXPECT_NE(m.overlay, MenuOverlay::SkinBuy);
        EXPECT_EQ(m.shop.shopTab, 1);
        EXPECT_EQ(game::globals().prevMenu, 0) << "the same shop, opened from the main menu";
        EXPECT_TRUE(sent("BUY SKIN GO SHOP"));
        EXPECT_EQ(save().num("eggs"), c.eggs);
        EXPECT_FALSE(saveFileExists()) << "a refusal saves nothing";
    }
}

TEST_F(Shop, TheCancelButtonBuysNothing) {
    Menu& m = openShop(9000);
    tapCard(m, 3);
    // 9000 eggs are enough: the popup offers skin 3 and is not a refusal.
    ASSERT_EQ(m.shop.skinBuy, 3);
    tap(kBuyLeftX, kBuyY);
    EXPECT_NE(m.overlay, MenuOverlay::SkinBuy);
    EXPECT_EQ(save().num("eggs"), 9000);
    EXPECT_EQ(save().num(save::skinKey(3)), 0);
    EXPECT_TRUE(sent("BUY SKIN CLOSE"));
}

TEST_F(Shop, AnOwnedCardEquipsAtOnceAndTheEquippedOneTakesNoPress) {
    save().set(save::skinKey(4), rt::Value(1));
    Menu& m = openShop(0);
    tapCard(m, 4);
    EXPECT_NE(m.overlay, MenuOverlay::SkinBuy);
    EXPECT_EQ(save().num("snakeSkin"), 4);
    EXPECT_EQ(savedFile()["snakeSkin"].number(), 4);
    EXPECT_TRUE(sent("EQUIP SKIN 4"));
    takeEvents();
    const int clicks = soundsPlayed("snd_menuClick");
    tapCard(m, 4);
    // The press does not even arm the card, so there is neither a click nor an event.
    EXPECT_EQ(m.shop.skinCards[4].pressed, 0);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(soundsPlayed("snd_menuClick"), clicks);
}

TEST_F(Shop, ADragOfTheListBuysNothing) {
    Menu& m = openShop(9000);
    press(635, 460);
    EXPECT_EQ(m.shop.skinCards[1].pressed, 1);
    // The press has armed card 1; moving 50 px turns it into a scroll, and the release then opens
    // no popup.
    for (int y = 450; y >= 400; y -= 10) move(635, y);
    release(635, 400);
    EXPECT_NE(m.overlay, MenuOverlay::SkinBuy);
    EXPECT_EQ(m.shop.skinCards[1].pressed, 0);
    EXPECT_LT(m.list.offset, 0);
}

TEST_F(Shop, TheAdRemoval) {
    Menu& m = openShop(20000);
    tap(kAdRowX, kAdRowY);
    ASSERT_EQ(m.shop.skinBuy, 100);
    tap(kBuyRightX, kBuyY);
    // The price takes the whole 20000, so the reward of achievement 64 is all that stays in the
    // save.
    const double reward = game::achReward(64);
    EXPECT_EQ(save().num("adFree"), 1);
    EXPECT_EQ(granted, std::vector<int>{64});
    EXPECT_EQ(save().num("eggs"), reward);
    EXPECT_EQ(savedFile()["adFree"].number(), 1);
    EXPECT_EQ(savedFile()["eggs"].number(), reward);
    EXPECT_TRUE(sent("BOUGHT AD FREE EGGS"));
    // the row is gone: nothing is armed there any more
    takeEvents();
    tap(kAdRowX, kAdRowY);
    EXPECT_NE(m.overlay, MenuOverlay::SkinBuy);
    EXPECT_TRUE(takeEvents().empty());
    // the count runs down 20000 in 49 frames after the menu's 15
    frames(15 + 49);
    EXPECT_EQ(alwaysOn().totalEggs, 0);
}

TEST_F(Shop, ABonusRowPaysOnceEvenWhenTheGameEndsDuringItsFlight) {
    Menu& m = openShop(0);
    tap(952, 187);
    ASSERT_EQ(m.shop.shopTab, 1);
    tap(395, 368);   // row 1, the maker's page
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://maker.example/page"});
    EXPECT_EQ(m.menuReward, 1);
    frames(1);
    // timer 9, a frame after the release: the reward and the row's flag are on the file together
    EXPECT_EQ(savedFile()["eggs"].number(), 200);
    // Written together, so a game that ends at this point neither loses the reward nor pays it
    // twice.
    EXPECT_EQ(savedFile()[save::bonusKey(1)].number(), 1);
    EXPECT_EQ(m.eggFlight.count(), 200);

    // the game ends here; the next run loads that file
    const platform::KeyValueMap file = savedFile();
    // The file was copied first, so the copy shows the state in mid-flight, whatever the teardown
    // of the menu does.
    world().destroyAll();
    frames(1);
    save().map() = file;
    world().create<game::AlwaysOn>();
    links.opened.clear();
    Menu& again = openShop(200);
    tap(952, 187);
    tap(395, 368);
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://maker.example/page"}) << "the page opens again";
    EXPECT_EQ(again.menuReward, 0);
    // Longer than a flight takes, so a late payment would show in the balance.
    frames(80);
    EXPECT_EQ(save().num("eggs"), 200) << "and nothing is paid";
}

TEST_F(Shop, ABonusFlightLandsTwoHundredAndFreesTheShop) {
    Menu& m = openShop(0);
    tap(952, 187);
    tap(395, 441);   // row 2, the game's page
    // during the flight the tabs, the rows, the back button and the back key do nothing
    back();
    tap(328, 187);
    tap(70, 70);
    EXPECT_EQ(m.screen, MenuScreen::Shop);
    EXPECT_EQ(m.shop.shopTab, 1);
    // This local hides the fixture's frames() for the rest of the test.
    const int frames = flyOut(m);
    EXPECT_EQ(m.menuReward, 0);
    EXPECT_LT(frames, 80);
    EXPECT_EQ(alwaysOn().totalEggs, 200);
    EXPECT_EQ(save().num(save::bonusKey(2)), 1);
    tap(70, 70);
    EXPECT_NE(m.screen, MenuScreen::Shop);
}

TEST_F(Shop, TheFifthBonusRowGrantsTheBonusAchievementWhenItsFlightEnds) {
    for (int i : {1, 2, 3, 4}) save().set(save::bonusKey(i), rt::Value(1));
    Menu& m = openShop(0);
    tap(952, 187);
    tap(395, 660);   // row 5, the share sheet
    EXPECT_EQ(dialogs.shared, std::vector<std::string>{"https://store.example/android"});
    // Two frames are enough to save the reward, yet the achievement waits for the eggs to land.
    frames(2);
    EXPECT_TRUE(granted.empty());
    flyOut(m);
    EXPECT_EQ(granted, std::vector<int>{60});
}

TEST_F(Shop, RowLinksComeFromTheSettingsAndOnlyAsWebAddresses) {
    struct Case {
        int row;
        std::string address;
        bool opened;
    };
    // With release 2, row 4 opens the iOS store address; the quit popup's review test, which
    // leaves release alone, gets the Android one.
    game::globals().release = 2;
    settings.links.storeIos = "https://store.example/ios";
    // Addresses with http and https open. Another scheme, an empty text or a space in the host
    // opens nothing.
    const Case cases[] = {{1, "https://maker.example/page", true}, {3, "http://maker.example/news", true},
                          {4, "https://store.example/ios", true},  {2, "javascript:alert(1)", false},
                          {2, "file:///etc/passwd", false},        {1, "", false},
                          {3, "https://bad host.example", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        links.opened.clear();
        // The address is changed in the settings that the services point to, so bonusLink() reads
        // it without a new run.
        if (c.row == 1) settings.links.makerPage = c.address;
        if (c.row == 2) settings.links.gamePage = c.address;
        if (c.row == 3) settings.links.makerMicroblog = c.address;
        screens::bonusLink(c.row);
        EXPECT_EQ(links.opened.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(links.opened[0], c.address);
        }
    }
    settings.links.storeIos = "ftp://store.example/ios";
    // Row 5 shares the store address instead of opening it, and an ftp address is refused there as
    // well.
    screens::bonusLink(5);
    EXPECT_TRUE(dialogs.shared.empty());
}

TEST_F(Shop, NoVideoReadyOpensTheInfoPopup) {
    Menu& m = openShop(0);
    tap(952, 187);
    // The rows are 73 px apart: the video at 295, then rows 1 to 5 at 368 to 660.
    tap(395, 295);
    EXPECT_EQ(m.overlay, MenuOverlay::ShopInfo);
    EXPECT_EQ(m.menuReward, 0);
    // only the popup takes presses, and one outside its panel closes it at once
    press(640, 690);
    EXPECT_NE(m.overlay, MenuOverlay::ShopInfo);
    release(640, 690);
    EXPECT_TRUE(sent("INFO CLOSE"));
    EXPECT_EQ(save().num("eggs"), 0);
}

TEST_F(Shop, AVideoPayoutLandsOnTheSkinsTab) {
    Menu& m = openShop(0);
    ASSERT_EQ(m.shop.shopTab, 0);
    // the shell has raised and saved the balance; the shop runs the eggs' flight
    save().add("eggs", 200);
    ASSERT_TRUE(game::screenLinks().shopVideoReward);
    // True means that a menu has taken the eggs and will fly them to the counter.
    EXPECT_TRUE(game::screenLinks().shopVideoReward(200));
    EXPECT_EQ(m.menuReward, 1);
    const int frames = flyOut(m);
    EXPECT_LT(frames, 80) << "the flight ends although the eggs tab never showed";
    EXPECT_EQ(alwaysOn().totalEggs, 200);
    tap(70, 70);
    EXPECT_NE(m.screen, MenuScreen::Shop) << "the shop takes presses again";
}

TEST_F(Shop, AVideoPayoutAfterTheShopHasGone) {
    Menu& m = openShop(0);
    tap(70, 70);
    ASSERT_EQ(m.screen, MenuScreen::Main);
    // The main screen takes the payout too, so the shop need not be open.
    EXPECT_TRUE(game::screenLinks().shopVideoReward(200));
    flyOut(m);
    EXPECT_EQ(alwaysOn().totalEggs, 200);
    // a menu destroyed mid-flight hands its eggs to the counter
    EXPECT_TRUE(game::screenLinks().shopVideoReward(200));
    frames(10);
    // 10 frames in, the flight is still going; the counter gets the remaining eggs, and 200 + 200
    // makes 400.
    world().destroy(&m);
    frames(1);
    EXPECT_EQ(alwaysOn().totalEggs, 400);
    // with no menu at all the shell credits the count itself
    EXPECT_FALSE(game::screenLinks().shopVideoReward(200));
}

}  // namespace
}  // namespace screens_test
