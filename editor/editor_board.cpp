/*
 * Builds, resizes, resets and loads the editor's board. Every size change passes through the
 * store: the current cells are written out, the grids are replaced, and the new board is read back
 * from what the store holds. Loading also writes the old cells out first, before the loader
 * replaces them.
 */
#include "editor/editor_board.h"

#include "board/cell_codes.h"
#include "board/level_loader.h"

namespace editor {

using namespace board;

void buildEmptyBoard(Board& b) {
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int c = 0; c < b.gameSizeX; ++c) {
            b.setCell(r, c, cellEmpty);
            b.bgGrid.set(r, c, decoNone);
        }
    // The ring comes last, because the loop above empties the border cells and their decorations
    // as well.
    buildRing(b);
}

void buildRing(Board& b) {
    const int X = b.gameSizeX, Y = b.gameSizeY;
    for (int c = 0; c < X; ++c) {
        b.setCell(0, c, cellWall);
        b.setCell(Y - 1, c, cellWall);
    }
    for (int r = 0; r < Y; ++r) {
        b.setCell(r, 0, cellWall);
        b.setCell(r, X - 1, cellWall);
    }
    // The offsets run clockwise from the top left: 0, 1, 2, 3. On a 34 x 18 board the cells are
    // (1, 1), (1, 32), (16, 32) and (16, 1) as row and column.
    b.bgGrid.set(1, 1, decoCorner1);
    b.bgGrid.set(Y - 2, 1, decoCorner1 + 3);
    b.bgGrid.set(1, X - 2, decoCorner1 + 1);
    b.bgGrid.set(Y - 2, X - 2, decoCorner1 + 2);
}

void keepInStore(const Board& b, EditorState& s) {
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int c = 0; c < b.gameSizeX; ++c) {
            s.store.game.set(r, c, b.gameGrid.at(r, c));
            s.store.bg.set(r, c, b.bgGrid.at(r, c));
        }
}

bool resizeBoard(Board& b, EditorState& s, int columns, int rows) {
    if (!validBoardSize(columns, rows)) return false;
    // This has to come before the size changes, since `keepInStore` walks the board by its current
    // size.
    keepInStore(b, s);
    b.gameSizeX = columns;
    b.gameSizeY = rows;
    // outside the board the rules read walls, as in play
    b.gameGrid = Grid(rows, columns, cellWall);
    b.bgGrid = Grid(rows, columns, decoNone);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            b.gameGrid.set(r, c, s.store.game.at(r, c));
            b.bgGrid.set(r, c, s.store.bg.at(r, c));
        }
    return true;
}

void resetBoardState(Board& b, BoardGlobals& g, EditorState& s) {
    b.moves = 0;
    b.collectiblesGot = 0;
    b.Exit = 0;
    b.dead = 0;
    b.deadCount = 0;
    b.lengthChange = 0;
    b.gameOver = 0;
    b.finished = 0;
    s.collectiblesPlaced = 0;
    clearDevices(b);
    g.link = noId;
    g.laserLink = noId;
    g.portalLink = noId;
    g.portalArray = {0, 0, 0};
    prepareLinkTable(g);
    // Both limits are needed: `totalLinks` says how many entries count, the array's size keeps the
    // index inside it.
    for (int n = 0; n < g.totalLinks && n < static_cast<int>(g.linkArray.size()); ++n)
        g.linkArray[static_cast<std::size_t>(n)] = 0;
}

void loadIntoEditor(Board& b, EditorState& s, const LevelData& d) {
    keepInStore(b, s);
    LoadContext ctx;
    ctx.creator = true;
    loadLevel(b, d, ctx);
    b.mySpeed = 0;
    // unhanging either head of a pair then finds the switch
    for (LaserHead& h : b.laserHeads) {
        // A head without a partner, or with an index outside the list, is left alone.
        if (h.laserLinked < 0 || h.laserLinked >= static_cast<int>(b.laserHeads.size())) continue;
        const LaserHead& partner = b.laserHeads[static_cast<std::size_t>(h.laserLinked)];
        // Only a head with no switch takes its partner's, so the result is the same whichever of
        // the two comes first in the list.
        if (h.linkedUp == noDevice) h.linkedUp = partner.linkedUp;
    }
}

void newEditorBoard(Board& b, BoardGlobals& g, EditorState& s) {
    b.creator = true;
    b.widthPlus = b.heightPlus = 0;
    // With size 0 the resize below has nothing to write out, so the new board reads only the fresh
    // store's zeros.
    b.gameSizeX = b.gameSizeY = 0;
    s = EditorState{};
    resizeBoard(b, s, maxColumns, maxRows);
    resetBoardState(b, g, s);
    b.growMode = 0;
    b.tailFix = 0;
    b.shake = 0;
    b.touch = 0;
    b.mySpeed = 0;
    b.length = 0;
    b.myX.clear();
    b.myY.clear();
    b.myDirection = dirRight;
    g.mouse = 0;
    buildEmptyBoard(b);
}

}  // namespace editor
