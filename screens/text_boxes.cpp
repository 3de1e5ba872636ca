/*
 * Defines the rectangles that the menu and level texts are drawn in, each with its scale,
 * alignment, wrapping and a function listing the texts it has to hold. A screen passes its anchor
 * point and the text to show, and the edges here are offsets from that anchor. The text lists are
 * built by the small helpers at the top, and only when a box's function is called, so the lookups
 * use the language current at that moment. A last function gathers the boxes, with two of the
 * achievement pop-up, so that they can be gone through together.
 */
#include "screens/text_boxes.h"

#include <initializer_list>
#include <string>

#include "screens/level_progress.h"
#include "screens/popup_list.h"
#include "screens/ui_text.h"
#include "shell/achievement_popup.h"
#include "shell/globals.h"
#include "shell/languages.h"

namespace screens::box {

namespace {

using rt::BoxText;
using rt::HAlign;
using Texts = std::vector<BoxText>;

// Keeps the order of the names. A key the language lacks still gives an entry, with an empty text,
// so the list is as long as the names given.
Texts keys(std::initializer_list<const char*> names) {
    Texts out;
    for (const char* k : names) out.push_back({tx(k)});
    return out;
}

// Both ends are included: "cred" from 0 to 3 gives the four texts cred0 to cred3. With from above
// to the list is empty.
Texts numbered(const std::string& prefix, int from, int to) {
    Texts out;
    for (int i = from; i <= to; ++i) out.push_back({tx(prefix + std::to_string(i))});
    return out;
}

// every episode and level number the top bar can show beside (or without) the skip button
Texts levelTitles(bool withSkip) {
    Texts out;
    // Levels count from 0, and an episode's last level is left out of the list with the skip
    // button. With 15 levels, l would run to 13 beside the button and to 14 without it.
    const int last = withSkip ? game::kLevelsPerEpisode - 2 : game::kLevelsPerEpisode - 1;
    for (int g = 0; g < game::kEpisodes; ++g)
        for (int l = 0; l <= last; ++l) out.push_back({levelTitle(g, l, false)});
    // The form with the last argument true is added once, for 0, 0, and only to the list without
    // the skip button.
    if (!withSkip) out.push_back({levelTitle(0, 0, true)});
    return out;
}

// Gives ten texts, five rows in two states each, so that the box is measured against the on and
// the off wording of a row.
Texts settingsRows() {
    Texts out;
    for (int row = 0; row < 5; ++row)
        for (int on = 0; on < 2; ++on) {
            SettingsRowState st;
            // All three flags switch together, so one pass covers whichever of them a row reads; a
            // row that reads none simply comes out twice.
            st.signedIn = st.musicOn = st.soundOn = on == 1;
            out.push_back({settingsRowText(row, st)});
        }
    return out;
}

Texts languageNames() {
    Texts out;
    // Each name carries its own language's font slot, since the list shows all the names together
    // whatever language is current. The key uses the entry's index field, not its position in the
    // table.
    for (const game::LanguageInfo& l : game::languageTable())
        out.push_back({tx("lang" + std::to_string(l.index)), l.fontSlot});
    return out;
}

// One banner serves several screens, so its list joins four fixed titles with a level select title
// for each episode.
Texts screenTitles() {
    Texts out = keys({"men2", "shop0", "stat0", "ach1"});
    for (int g = 0; g < game::kEpisodes; ++g) out.push_back({levelSelectTitle(g)});
    return out;
}

Texts achievementTitles() {
    Texts out = numbered("achT", 0, game::kAchievements - 1);
    // The achT text without a number is listed for the title box here and for the description box
    // below, so its wording has to fit both.
    out.push_back({tx("achT")});
    return out;
}

Texts achievementTexts() {
    Texts out = numbered("achD", 0, game::kAchievements - 1);
    out.push_back({tx("achT")});
    return out;
}

// The outer braces make the list and the inner ones its single entry. The text is put together by
// versionText, so there is no key to pass to keys.
Texts version() { return {{versionText()}}; }

}  // namespace

// The skip button's right edge (-398) or the pause button's (-498) to the restart button's left
// (+152); the title line above the moves.
const rt::TextBox topTitleSkip{.name = "top bar: title beside the skip button", .left = -390, .top = 9,
                               .right = 148, .bottom = 65, .texts = [] { return levelTitles(true); }};
// Without the skip button the left edge moves out by 100, to 8 right of the pause button, while
// the right edge stops 14 short of the restart button. That gives 628 of width against 538.
const rt::TextBox topTitle{.name = "top bar: title", .left = -490, .top = 9, .right = 138, .bottom = 65,
                           .texts = [] { return levelTitles(false); }};
// from under the top bar down over the board's top, up to three lines
const rt::TextBox tutorial{.name = "tutorial hint", .left = -600, .top = 114, .right = 600, .bottom = 218,
                           .scale = 0.75, .valign = rt::VAlign::Top, .shrinkBoth = true, .wrap = 1560,
                           .lineSep = 45,
                           .texts = [] { return numbered("tut", 0, game::kLevelsPerEpisode - 1); }};

// a 900 x 520 panel's header, clear of the close button at its left
const rt::TextBox panelTitle{.name = "panel title", .left = -330, .top = -50, .right = 330, .bottom = 50,
                             .texts = [] { return keys({"over0", "pause", "set", "lang", "set3"}); }};
// the level-over rows' words, left of the "=" at the centre
const rt::TextBox overLabel{.name = "level-over row", .left = -420, .top = -30, .right = -40, .bottom = 30,
                            .scale = 0.75, .align = HAlign::Right,
                            .texts = [] { return keys({"over1", "over2"}); }};
// above the price line, right of the close button
const rt::TextBox skipText{.name = "skip popup text", .left = -320, .top = -230, .right = 320, .bottom = -70,
                           .scale = 0.85, .shrinkBoth = true, .wrap = 750, .lineSep = 50,
                           .texts = [] { return keys({"skip0"}); }};
// the pay button, left of its symbol
const rt::TextBox skipPayLabel{.name = "skip popup: pay button", .left = -162, .top = 58, .right = 92,
                               .bottom = 142, .scale = 0.75, .texts = [] { return keys({"skip1"}); }};
// inside the header, right of the close button
const rt::TextBox reviewText{.name = "review prompt text", .left = -300, .top = -239, .right = 300, .bottom = -139,
                             .scale = 0.8, .shrinkBoth = true, .wrap = 750, .lineSep = 50,
                             .texts = [] { return keys({"men17"}); }};
// the long button's words, up to its "+ 200"
const rt::TextBox reviewRowLabel{.name = "review prompt: rate button", .left = -310, .top = -42, .right = 180,
                                 .bottom = 42, .scale = 0.77, .align = HAlign::Left,
                                 .texts = [] { return keys({"men9"}); }};
// The same rectangle and text as reviewRowLabel, but at scale 0.8 instead of 0.77: the width of
// 490 holds about 612 unscaled units here and 636 there, so a translation can fit that one and
// still be too wide for this.
const rt::TextBox quitRowLabel{.name = "quit popup: rate button", .left = -310, .top = -42, .right = 180,
                               .bottom = 42, .scale = 0.8, .align = HAlign::Left,
                               .texts = [] { return keys({"men9"}); }};
// Reaches 20 further right than the two rate buttons, which makes it 510 wide.
const rt::TextBox skipVideoLabel{.name = "skip popup: video button", .left = -310, .top = -42, .right = 200,
                                 .bottom = 42, .scale = 0.77, .align = HAlign::Left,
                                 .texts = [] { return keys({"skip2"}); }};
// a 352 x 92 button
const rt::TextBox buttonLabel77{.name = "button (review prompt, skip popup)", .left = -166, .top = -42,
                                .right = 166, .bottom = 42, .scale = 0.77,
                                .texts = [] { return keys({"men18", "men19", "men8", "shop0"}); }};
// The same rectangle as buttonLabel77, 10 inside a 352 wide button at either side. The texts men8
// and shop0 are in both lists and so have to fit at both scales; this larger one is the tighter,
// with 415 unscaled units against 431.
const rt::TextBox buttonLabel80{.name = "button (quit and buy popups)", .left = -166, .top = -42, .right = 166,
                                .bottom = 42, .scale = 0.8,
                                .texts = [] { return keys({"men7", "men8", "shop0", "shop6"}); }};

// texts over the dark veil keep inside the design view
const rt::TextBox veilTitle{.name = "popup title", .left = -600, .top = -30, .right = 600, .bottom = 30,
                            .texts = [] { return keys({"men5", "men10", "men12", "men14", "shop3"}); }};
// Two lines fill the height: a lineSep of 50 at scale 0.8 is 40 drawn, and the box is 80 high. A
// full line of 1400 is drawn 1120 wide, inside the 1200 there is.
const rt::TextBox shortText{.name = "skip popup: too few eggs", .left = -600, .top = -40, .right = 600,
                            .bottom = 40, .scale = 0.8, .shrinkBoth = true, .wrap = 1400, .lineSep = 50,
                            .texts = [] { return keys({"men13"}); }};
// The same text as shortText, wrapped at 1000 instead of 1400, so it can take more lines; the
// height is 130 instead of 80 for that reason.
const rt::TextBox buyShortText{.name = "buy popup: too few eggs", .left = -600, .top = -65, .right = 600,
                               .bottom = 65, .scale = 0.8, .shrinkBoth = true, .wrap = 1000, .lineSep = 56,
                               .texts = [] { return keys({"men13"}); }};
// between the title and the buttons
const rt::TextBox quitText{.name = "quit popup text", .left = -360, .top = -85, .right = 360, .bottom = 85,
                           .scale = 0.77, .shrinkBoth = true, .wrap = 920, .lineSep = 48,
                           .texts = [] { return keys({"men6"}); }};

// a list row between its icon (or flag) and the check mark
const rt::TextBox settingsRow{.name = "settings row", .left = -243, .top = -34, .right = 243, .bottom = 34,
                              .scale = 0.75, .texts = settingsRows};
// Shares the rectangle and scale of settingsRow. The function is named here, not called, so the
// names are looked up later, on request.
const rt::TextBox languageRow{.name = "language row", .left = -243, .top = -34, .right = 243, .bottom = 34,
                              .scale = 0.75, .texts = languageNames};
// Holds one line of the credits, not the whole block: each of the four texts is measured alone
// against a height of 46.
const rt::TextBox creditLine{.name = "credits line", .left = -430, .top = -23, .right = 430, .bottom = 23,
                             .scale = 0.8, .texts = [] { return numbered("cred", 0, 3); }};
// the panel's body
const rt::TextBox infoText{.name = "shop notice", .left = -420, .top = -125, .right = 420, .bottom = 125,
                           .shrinkBoth = true, .wrap = 800, .lineSep = 50,
                           .texts = [] { return keys({"err2"}); }};

// The right edge is the anchor itself, so the text grows leftwards from it, up to 500.
const rt::TextBox versionLabel{.name = "version label", .left = -500, .top = -17, .right = 0, .bottom = 17,
                               .scale = 0.6, .align = HAlign::Right, .texts = version};
// the banner with its ends stays left of the shop's egg count
const rt::TextBox screenTitle{.name = "screen title", .left = -339, .top = -35, .right = 339, .bottom = 35,
                              .texts = screenTitles};
// the card's title band
const rt::TextBox episodeTitle{.name = "episode card title", .left = -120, .top = -20, .right = 120,
                               .bottom = 20, .scale = 0.65, .texts = [] { return keys({"title"}); }};
// The box is 210 wide, 30 less than the card's title has.
const rt::TextBox episodeLocked{.name = "episode card: locked", .left = -105, .top = -20, .right = 105,
                                .bottom = 20, .scale = 0.65, .texts = [] { return keys({"men3"}); }};
// the lock's darker plate (242 px wide) with a margin, above the price plate
const rt::TextBox episodeUnlock{.name = "episode card: unlock", .left = -105, .top = -80, .right = 105,
                                .bottom = 60, .scale = 0.65, .shrinkBoth = true, .wrap = 335, .lineSep = 44,
                                .texts = [] { return keys({"men4"}); }};
// Both tab labels use this one box, so the longer of the two decides whether 560 is enough.
const rt::TextBox shopTab{.name = "shop tab", .left = -280, .top = -27, .right = 280, .bottom = 27,
                          .scale = 0.7, .texts = [] { return keys({"shop1", "shop2"}); }};
// right of the price box and the icon before the label
const rt::TextBox adFreeLabel{.name = "shop: no-ads row", .left = 413, .top = -27, .right = 790, .bottom = 27,
                              .scale = 0.7, .align = HAlign::Right, .texts = [] { return keys({"shop3"}); }};
// left of the card's egg column
const rt::TextBox skinName{.name = "skin card name", .left = -100, .top = -24, .right = 100, .bottom = 24,
                           .scale = 0.7, .texts = [] { return numbered("skin", 0, 5); }};
// skinsTabDraw places this 88 below the card's centre, so the box spans 66 to 110 there and ends 8
// above the card's lower edge at 118.
const rt::TextBox skinStatus{.name = "skin card status", .left = -150, .top = -22, .right = 150, .bottom = 22,
                             .scale = 0.65, .texts = [] { return keys({"shop4", "shop5"}); }};
// left of the egg and the price (four digits)
const rt::TextBox skinBuy{.name = "skin card: buy", .left = -145, .top = -22, .right = 10, .bottom = 22,
                          .scale = 0.65, .align = HAlign::Left, .texts = [] { return keys({"shop6"}); }};
// Top and bottom hold the heading's place on the screen, centred at 245, instead of lying around 0
// as in the row boxes. An anchor that already included that height would move it twice.
const rt::TextBox shopHeading{.name = "shop: eggs tab heading", .left = 44, .top = 225, .right = 1236,
                              .bottom = 265, .scale = 0.7, .align = HAlign::Left,
                              .texts = [] { return keys({"shop7"}); }};
// right of the row's reward, up to its icon
const rt::TextBox bonusRowLabel{.name = "shop: bonus row", .left = 190, .top = -27, .right = 645, .bottom = 27,
                                .scale = 0.7, .align = HAlign::Right,
                                .texts = [] { return numbered("shop", 8, 12); }};
// One box for the three headings stat1 to stat3. It starts 26 left of the row labels, which begin
// at 60.
const rt::TextBox statHeading{.name = "statistics heading", .left = 34, .top = -25, .right = 1200, .bottom = 25,
                              .scale = 0.7, .align = HAlign::Left,
                              .texts = [] { return numbered("stat", 1, 3); }};
// the row's bar, left of its value box
const rt::TextBox statLabel{.name = "statistics row", .left = 60, .top = -26, .right = 860, .bottom = 26,
                            .scale = 0.65, .align = HAlign::Left,
                            .texts = [] { return numbered("stats", 0, 13); }};
// above the tab's count
const rt::TextBox achTab{.name = "achievements tab", .left = -180, .top = -17, .right = 180, .bottom = 17,
                         .scale = 0.6, .texts = [] { return numbered("ach", 2, 4); }};
// the row's upper line, left of the reward; the description below it, two lines
const rt::TextBox achTitle{.name = "achievement title", .left = 225, .top = -85, .right = 990, .bottom = -25,
                           .scale = 0.7, .align = HAlign::Left, .shrinkBoth = true, .wrap = 810 / 0.7,
                           .lineSep = 39 / 0.7, .texts = achievementTitles};
// The lineSep is divided by the scale so that it comes back to 45 when drawn, and two such lines
// fill the height of 90 from -25 to 65. A change of scale has to go into the divisor too.
const rt::TextBox achText{.name = "achievement description", .left = 225, .top = -25, .right = 1120,
                          .bottom = 65, .scale = 0.65, .align = HAlign::Left, .shrinkBoth = true, .wrap = 1400,
                          .lineSep = 45 / 0.65, .texts = achievementTexts};
// Centred on the line it is given and 1200 wide, like veilTitle; with no scale named it takes the
// type's default.
const rt::TextBox wheelTitle{.name = "daily wheel title", .left = -600, .top = -30, .right = 600, .bottom = 30,
                             .texts = [] { return keys({"men16"}); }};
// inside the white of the centre button
const rt::TextBox wheelCentre{.name = "daily wheel centre", .left = -48, .top = -21, .right = 48, .bottom = 21,
                              .scale = 0.75, .texts = [] { return keys({"men15"}); }};

// The list is kept by hand: a new box has to be added here or whoever goes through the list will
// miss it. It is built on the first call and holds pointers to the namespace's own objects, not
// copies, so the returned reference and its entries stay valid while the program runs.
const std::vector<const rt::TextBox*>& all() {
    static const std::vector<const rt::TextBox*> boxes{
        &topTitleSkip, &topTitle, &tutorial, &panelTitle, &overLabel, &skipText, &skipPayLabel, &reviewText,
        &reviewRowLabel, &quitRowLabel, &skipVideoLabel, &buttonLabel77, &buttonLabel80, &veilTitle, &shortText,
        &buyShortText, &quitText, &settingsRow, &languageRow, &creditLine, &infoText, &versionLabel,
        &screenTitle, &episodeTitle, &episodeLocked, &episodeUnlock, &shopTab, &adFreeLabel, &skinName,
        &skinStatus, &skinBuy, &shopHeading, &bonusRowLabel, &statHeading, &statLabel, &achTab, &achTitle,
        &achText, &wheelTitle, &wheelCentre, &game::popupBox::heading, &game::popupBox::title};
    return boxes;
}

}  // namespace screens::box
