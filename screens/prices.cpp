/*
 * Gives egg prices by number, or nullopt outside the priced range.
 */
#include "screens/prices.h"

namespace screens {

std::optional<int> skinCost(int skin) {
    if (skin < 1 || skin > 5) return std::nullopt;
    // Skin 1 costs 2500, skin 5 costs 6500.
    return 1500 + 1000 * skin;
}

std::optional<int> episodeCosts(int episode) {
    if (episode < 1 || episode > 11) return std::nullopt;
    if (episode <= 2) return 0;
    if (episode == 3) return 1000;
    if (episode == 4) return 2000;
    return 3000;
}

}  // namespace screens
