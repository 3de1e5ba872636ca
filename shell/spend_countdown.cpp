/*
 * Runs the shown egg count down after a spend, one step a frame, while `eggLeave` is 1.
 */
#include "shell/spend_countdown.h"

namespace game {

int spendStep(int eggSpent) {
    // Each step is smaller than the bound tested, so a positive count never passes zero: 30 drops
    // to 20, then by 2 to 4, then by 1 to 0.
    if (eggSpent > 2500) return 1000;
    if (eggSpent > 1000) return 400;
    if (eggSpent > 500) return 200;
    if (eggSpent > 100) return 40;
    if (eggSpent > 25) return 10;
    if (eggSpent > 5) return 2;
    return 1;
}

void startSpendCountdown(int eggSpent, int& eggLeave) {
    // a re-armed timer may fire after the running count-down already finished
    if (eggSpent > 0) eggLeave = 1;
}

void spendCountdownStep(int& eggSpent, int& totalEggs, int& eggLeave) {
    if (eggLeave != 1) return;
    if (eggSpent > 0) {
        const int step = spendStep(eggSpent);
        eggSpent -= step;
        totalEggs -= step;
    }
    if (eggSpent <= 0) eggLeave = 0;
}

}  // namespace game
