#pragma once

namespace screens {

// The one-time reward for rating the game, offered by the level's review prompt and the
// main menu's quit popup. Marks "bonus4" taken and opens the flavour's store page.
void startReview();

// Adds the 200 eggs and saves them together with "bonus4".
void payReviewReward();

}  // namespace screens
