#pragma once

namespace rt {
class World;
}

namespace screens {

// `configActions`: the action of settings row 0 to 4, for both hosts; true for row 3, whose
// action is the host's own: it opens its credits page.
//   0 sign in (when online) or sign out; 1 music on/off; 2 sound on/off; 3 credits; 4 privacy policy
bool configActions(rt::World& world, int row);

// Choosing language row `row` of a language list whose current row is `lang`: nothing when
// it is the same row (false); otherwise the click, the save key "language" (in the map
// only), `lang` and the new language record made current (true). The host sends its event.
bool chooseLanguage(rt::World& world, int row, int& lang);

}  // namespace screens
