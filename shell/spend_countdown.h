#pragma once

namespace game {

// The shown egg count's run-down after a spend: each frame it falls by a step chosen by
// what is still to count down, so large spends run down in about a second.

// The step for `eggSpent` before the step: 1000, 400, 200, 40, 10, 2 or 1.
int spendStep(int eggSpent);

// The spend timer's expiry: the count-down starts, when anything is left to count down.
void startSpendCountdown(int eggSpent, int& eggLeave);

// One frame of a running count-down (`eggLeave` 1): lowers `eggSpent` and `totalEggs` by
// the step and stops when nothing is left. Never takes more than is left.
void spendCountdownStep(int& eggSpent, int& totalEggs, int& eggLeave);

}  // namespace game
