#pragma once

namespace game {

// The game's calls to the online achievements and leaderboards service.

// Starts a sign-in; the answer arrives later as a social event with id 1002.
void onlineSignIn();
// Signs out (the settings' sign-in row).
void onlineSignOut();
bool onlineSignedIn();
bool networkConnected();

// `postScore`: when signed in and online, posts save keys "stars" and "stBaskets" to the
// flavour's two leaderboards, in that order.
void postScore();
// `syncAch`: posts every granted achievement at 100 percent under the flavour's id.
void syncAch();

}  // namespace game
