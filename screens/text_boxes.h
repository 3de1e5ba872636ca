#pragma once
#include <vector>

#include "runtime/text_box.h"

// Where each looked-up text of the menus and the level screen is drawn and the room it has
// there, relative to the point its screen passes. The screens draw through these boxes, and
// the language tests measure every language's texts against the same boxes.
namespace screens::box {

// --- level screen: top bar (from the centre x and the view's top)
extern const rt::TextBox topTitle;       // without the skip button
extern const rt::TextBox topTitleSkip;   // beside the skip button
extern const rt::TextBox tutorial;
// --- level screen: panels (from the view centre)
extern const rt::TextBox panelTitle;     // from the panel's title line (level-over, pause, lists)
extern const rt::TextBox overLabel;      // from the row's centre
extern const rt::TextBox skipText;
extern const rt::TextBox skipPayLabel;
extern const rt::TextBox reviewText;
extern const rt::TextBox reviewRowLabel;   // the long "+ 200" buttons, from their centre
extern const rt::TextBox quitRowLabel;
extern const rt::TextBox skipVideoLabel;
// --- wide buttons (from the button's centre)
extern const rt::TextBox buttonLabel77;
extern const rt::TextBox buttonLabel80;
// --- texts over a dark veil (from the view centre)
extern const rt::TextBox veilTitle;        // from its own line
extern const rt::TextBox shortText;        // the skip popup's "too few eggs" text
extern const rt::TextBox buyShortText;     // the same in the shop's and episodes' buy popups
extern const rt::TextBox quitText;
// --- popup lists (rows from the row's centre in the list)
extern const rt::TextBox settingsRow;
extern const rt::TextBox languageRow;
extern const rt::TextBox creditLine;
extern const rt::TextBox infoText;
// --- menus
extern const rt::TextBox versionLabel;   // from its right end
extern const rt::TextBox screenTitle;    // the title banner, from the view's top centre
extern const rt::TextBox episodeTitle;   // episode card, from the card's centre
extern const rt::TextBox episodeLocked;
extern const rt::TextBox episodeUnlock;
extern const rt::TextBox shopTab;
extern const rt::TextBox adFreeLabel;    // from the row's left edge of the list
extern const rt::TextBox skinName;       // skin card, from the card's centre
extern const rt::TextBox skinStatus;
extern const rt::TextBox skinBuy;
extern const rt::TextBox shopHeading;    // from the view's left edge
extern const rt::TextBox bonusRowLabel;
extern const rt::TextBox statHeading;    // from the list's left edge
extern const rt::TextBox statLabel;
extern const rt::TextBox achTab;         // from the tab's centre
extern const rt::TextBox achTitle;       // from the row's left edge
extern const rt::TextBox achText;
extern const rt::TextBox wheelTitle;     // from the view's top centre
extern const rt::TextBox wheelCentre;    // from the wheel's centre

// every box the screens and the achievement pop-up draw into
const std::vector<const rt::TextBox*>& all();

}  // namespace screens::box
