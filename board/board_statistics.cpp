#include "board/board_statistics.h"

#include "board/save_values.h"

namespace board {

std::vector<int> applyStatistics(const BoardEvents& events, game::SaveMap& save) {
    std::vector<int> met;
    for (const BoardEvent& e : events) {
        switch (e.kind) {
        case BoardEventKind::StatAdd: saveAdd(save, e.key, e.value); break;
        case BoardEventKind::StatSet: save.set(e.key, rt::Value(e.value)); break;
        case BoardEventKind::Achievement: {
            const std::string flag = achievementKey(e.number);
            if (saveNumber(save, flag) != 0) break;
            if (e.gateKey && saveNumber(save, e.gateKey) < e.gateMin) break;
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
