#pragma once
#include <optional>

namespace screens {

// What the shop's goods cost, in eggs.
constexpr int kAdFreeCost = 20000;
constexpr int kBonusReward = 200;

// `skinCost`: skins 1 to 5; skin 0 is owned from the start and has no price.
std::optional<int> skinCost(int skin);
// `episodeCosts`: episodes 1 to 11; episode 0 has no price (1 and 2 are open from the start).
std::optional<int> episodeCosts(int episode);

}  // namespace screens
