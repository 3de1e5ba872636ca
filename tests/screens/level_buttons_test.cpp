// Every button of the level screen sends its one analytics event, and a button pressed and
// released outside does nothing.
#include <functional>

#include "level_fixture.h"
#include "shell/globals.h"
#include "shell/save_info.h"

namespace screens_test {
namespace {

using screens::Bg;

// The setups below are free functions that take this fixture, so a table row can hold one as a
// plain function pointer.
class LevelButtons : public LevelFixture {};

// For rows that press something on the bare level screen.
void none(LevelButtons&) {}
void paused(LevelButtons& t) { t.tap(100, 53); }
// Goes through the pause menu as a player would, since the settings button is on that menu. The
// taps send events of their own, which the test discards before the press it measures.
void settingsPage(LevelButtons& t) {
    paused(t);
    t.tap(640, 301);
}
void languagePage(LevelButtons& t) {
    paused(t);
    t.tap(790, 301);
}
void creditsPage(LevelButtons& t) {
    settingsPage(t);
    // Switched on directly instead of by a press, so this setup doesn't depend on where the
    // credits button is.
    t.screen().creditsMenu = 1;
}
void skipPaying(LevelButtons& t) {
    // With 200 eggs the popup offers to pay, and the row that presses pay expects a successful
    // skip. The count is in place before the tap that opens the popup.
    game::saveInfo().set("eggs", rt::Value(200));
    t.tap(200, 53);
}
// The same tap without adding eggs, which brings up the popup whose way out is the shop or a
// video.
void skipShort(LevelButtons& t) { t.tap(200, 53); }
void skipShortWithVideo(LevelButtons& t) {
    // The video is made ready before the popup opens. Without this, the same press at (640, 540)
    // sends nothing, which a row of its own checks.
    t.videoReady();
    skipShort(t);
}
void panel(LevelButtons& t) {
    t.handOver(50);
    // untilPanelActive gives -1 if the panel doesn't come in time. A failed assert leaves only
    // this function, so the loop would still go on to its tap.
    ASSERT_GT(t.untilPanelActive(), 0);
}
void panelWithVideo(LevelButtons& t) {
    t.videoReady();
    panel(t);
}
void panelReviewDue(LevelButtons& t) {
    // With these two counts, replay and next send "PROMPT REVIEW" in place of their usual events.
    // They are set before the panel is brought up.
    game::saveInfo().set("stLevels", rt::Value(20));
    game::globals().roundsPlayed = 3;
    panel(t);
}
void review(LevelButtons& t) {
    panel(t);
    // Opened by a direct call on top of an active panel, so the review rows don't rely on the
    // counts that make a review due.
    t.screen().openReview(1);
}

TEST_F(LevelButtons, EachActionSendsItsEvent) {
    // One row is one press at (x, y) after its setup. An empty "sent" demands that nothing at all
    // is sent.
    struct Case {
        const char* name;
        void (*setup)(LevelButtons&);
        double x, y;
        std::vector<Event> sent;
    };
    // The same spot means different things by page: (259, 162) closes the pause menu but goes back
    // from settings, credits and language. A press outside at (640, 700) closes most of these, yet
    // does nothing on the short skip popup.
    const Case cases[] = {
        // top bar
        {"pause", none, 100, 53, {{"GAMEPLAY TOP MENU", "PAUSE BUT"}}},
        {"skip", none, 200, 53, {{"GAMEPLAY TOP MENU", "SKIP BUT"}}},
        {"restart", none, 834, 53, {{"GAMEPLAY TOP MENU", "RESTART BUT"}}},
        {"shop", none, 1181, 53, {{"GAMEPLAY TOP MENU", "SHOP BUT"}}},
        {"shop plate left of its button", none, 1000, 53, {}},
        // pause menu
        {"pause: close", paused, 259, 162, {{"GAMEPLAY PAUSE MENU", "CLOSE"}}},
        {"pause: level select", paused, 490, 301, {{"GAMEPLAY PAUSE MENU", "BACK TO LEVEL SELECT"}}},
        {"pause: settings", paused, 640, 301, {{"GAMEPLAY PAUSE MENU", "CONFIG SELECT"}}},
        {"pause: language", paused, 790, 301, {{"GAMEPLAY PAUSE MENU", "LANE SELECT"}}},
        {"pause: music", paused, 490, 451, {{"GAMEPLAY PAUSE MENU", "MUSIC 0"}}},
        {"pause: sound", paused, 640, 451, {{"GAMEPLAY PAUSE MENU", "SOUND 0"}}},
        {"pause: shop", paused, 790, 451, {{"GAMEPLAY PAUSE MENU", "PAUSE SHOP BUT"}}},
        {"pause: outside", paused, 640, 700, {{"GAMEPLAY PAUSE MENU", "CLOSE"}}},
        // settings, credits and language pages
        {"settings: back", settingsPage, 259, 162, {{"GAMEPLAY PAUSE MENU", "CONFIG BACK"}}},
        {"settings: music row", settingsPage, 640, 369, {{"CONFIG GAMEPLAY SELECT", "CLICKED 1"}}},
        {"settings: sound row", settingsPage, 640, 465, {{"CONFIG GAMEPLAY SELECT", "CLICKED 2"}}},
        {"settings: outside", settingsPage, 640, 700, {{"GAMEPLAY PAUSE MENU", "CLOSE"}}},
        {"credits: back", creditsPage, 259, 162, {{"GAMEPLAY PAUSE MENU", "CREDITS BACK"}}},
        {"credits: outside", creditsPage, 640, 700, {{"GAMEPLAY PAUSE MENU", "CLOSE"}}},
        {"language: back", languagePage, 259, 162, {{"GAMEPLAY PAUSE MENU", "LANG BACK"}}},
        {"language: another row", languagePage, 640, 465, {{"LANGUAGE GAMEPLAY", "LANG 2"}}},
        {"language: the current row", languagePage, 640, 273, {}},
        {"language: outside", languagePage, 640, 700, {{"GAMEPLAY PAUSE MENU", "CLOSE"}}},
        // skip popup
        {"skip paying: close", skipPaying, 259, 198, {{"SKIP MENU", "SKIP CLOSE"}}},
        {"skip paying: outside", skipPaying, 640, 700, {{"SKIP MENU", "SKIP CLOSE"}}},
        {"skip paying: pay", skipPaying, 640, 460, {{"LEVEL SKIP", "SKIP SUCCESSFUL - GROUP: 0 LEVEL: 0"}}},
        {"skip short: close", skipShort, 442, 410, {{"SKIP MENU", "SKIP CLOSE"}}},
        {"skip short: shop", skipShort, 838, 410, {{"SKIP MENU", "SKIP GO SHOP"}}},
        {"skip short: outside does nothing", skipShort, 640, 700, {}},
        {"skip short: no video ready", skipShort, 640, 540, {}},
        {"skip short: video", skipShortWithVideo, 640, 540, {{"SKIP MENU", "SKIP WATCH VIDEO CLICK"}}},
        // level-over panel
        {"over: replay", panel, 426, 548, {{"GAMEPLAY OVER", "REPLAY"}}},
        {"over: next", panel, 854, 548, {{"GAMEPLAY OVER", "NEXT LEVEL"}}},
        {"over: no video ready", panel, 880, 426, {}},
        {"over: video", panelWithVideo, 880, 426, {{"GAMEPLAY OVER", "MULTIPLY REWARD OVER CLICKED"}}},
        {"over: replay with a review due", panelReviewDue, 426, 548, {{"GAMEPLAY OVER", "PROMPT REVIEW"}}},
        {"over: next with a review due", panelReviewDue, 854, 548, {{"GAMEPLAY OVER", "PROMPT REVIEW"}}},
        // review prompt
        {"review: never", review, 445, 355, {{"REVIEW MENU", "REVIEW NEVER"}}},
        {"review: later", review, 835, 355, {{"REVIEW MENU", "REVIEW LATER"}}},
        {"review: yes", review, 640, 490, {{"REVIEW MENU", "REVIEW YES"}}},
        {"review: close", review, 259, 162, {{"REVIEW MENU", "REVIEW CLOSE"}}},
        {"review: outside", review, 640, 700, {{"REVIEW MENU", "REVIEW CLOSE"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new run, so that an open page, eggs or a ready video from one row cannot
        // change the next.
        freshRun();
        startLevel(0, 0);
        c.setup(*this);
        // Drops what the setup's own taps sent, leaving only the event of the press under test.
        takeEvents();
        tap(c.x, c.y);
        // Comparing the full list also catches an event sent twice or a second one beside the
        // right one.
        EXPECT_EQ(takeEvents(), c.sent);
    }
}

TEST_F(LevelButtons, APressThatLeavesTheButtonDoesNotAct) {
    startLevel(0, 0);
    press(100, 53);
    // Leaving the button cancels the press for good: the pointer comes back and is released on the
    // button, yet nothing is sent and the level isn't paused.
    move(100, 300);
    move(100, 53);
    release(100, 53);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(screen().pause, 0);
    // the video offer: a press on it that is released elsewhere changes nothing
    videoReady();
    // A total other than 0 matters here, because handOver(0) would clear canWatch and the offer
    // could not be tested.
    handOver(50);
    ASSERT_GT(untilPanelActive(), 0);
    takeEvents();
    press(880, 426);
    release(880, 600);
    EXPECT_TRUE(takeEvents().empty());
    // The offer is still open, and the line below confirms that no rewarded video was started.
    EXPECT_EQ(screen().canWatch, 1);
    EXPECT_EQ(ads.rewardedShown, 0);
}

}  // namespace
}  // namespace screens_test
