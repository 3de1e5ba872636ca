#pragma once
#include <string>

namespace game {

// `initAnalytics`: starts the analytics service with the game's tracking id (a setting);
// events are really sent (no dry run).
void initAnalytics();

}  // namespace game
