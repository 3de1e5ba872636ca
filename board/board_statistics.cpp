/*
 * Replays the board's events onto the save map, passing over those that are not statistics or
 * achievements.
 */
#include "board/board_statistics.h"

#include "save/save_keys.h"


namespace board {

std::vector<int> applyStatistics(const BoardEvents& events, save::SaveMap& save) {
    std::vector<int> met;
    for (const BoardEvent& e : events) {
        switch (e.kind) {
        case BoardEventKind::StatAdd: save.add(e.key, e.value); break;
        case BoardEventKind::StatSet: save.set(e.key, rt::Value(e.value)); break;
        case BoardEventKind::Achievement: {
            const std::string flag = save::achCompKey(e.number);
            if (save.num(flag) != 0) break;
            // Sees the changes of earlier events: if a StatAdd of 1 has just taken the key from 9
            // to 10, a gate of 10 passes. A failed gate leaves the flag unset, so a later request
            // can still succeed.
            if (e.gateKey && save.num(e.gateKey) < e.gateMin) break;
            save.set(flag, rt::Value(1));
            met.push_back(e.number);
            break;
        }
        default: break;
        }
    }
    return met;
}

}  // namespace board
