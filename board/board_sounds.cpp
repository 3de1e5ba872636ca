/*
 * Gives each board sound its asset name and its priority, by plain switches without state.
 */
#include "board/board_events.h"

namespace board {

// There is no default case, so a compiler can warn when a new sound has no name. A value outside
// the enumeration falls through to the empty string.
const char* soundName(BoardSound s) {
    switch (s) {
    case BoardSound::item1: return "snd_item1";
    case BoardSound::item2: return "snd_item2";
    case BoardSound::eggPickup: return "snd_eggPickup";
    case BoardSound::levelPass: return "snd_levelPass";
    case BoardSound::normHit: return "snd_normHit";
    case BoardSound::moveBlockHit: return "snd_moveBlockHit";
    case BoardSound::countBlock: return "snd_countBlock";
    case BoardSound::blockBreak: return "snd_blockBreak";
    case BoardSound::reverse: return "snd_reverse";
    case BoardSound::death: return "snd_death";
    case BoardSound::portal: return "snd_portal";
    case BoardSound::cut: return "snd_cut";
    case BoardSound::exitOpen: return "snd_exitOpen";
    case BoardSound::switchOn: return "snd_switchOn";
    case BoardSound::switchOff: return "snd_switchOff";
    }
    return "";
}

// A sound without a case of its own gets 5, including one added later.
int soundPriority(BoardSound s) {
    switch (s) {
    case BoardSound::death: return 6;
    case BoardSound::moveBlockHit: return 4;
    default: return 5;
    }
}

}  // namespace board
