/*
 * Prepares the editor's link numbers; a longer flag table is never shortened.
 */
#include "board/board_globals.h"

namespace board {

void prepareLinkTable(BoardGlobals& g) {
    g.totalLinks = 7;
    if (g.linkArray.size() < 8) g.linkArray.resize(8, 0);
}

}  // namespace board
