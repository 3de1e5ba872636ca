/*
 * Connects the running board to the rest of the program by installing callbacks for the board
 * dump, the point where swipes start and the questions other screens ask about a level. The
 * callbacks look up the current Main or LevelScreen whenever they are called, so they keep working
 * as levels come and go.
 */
#include "board/entities/board_wiring.h"

#include <nlohmann/json.hpp>

#include "board/entities/level_screen.h"
#include "board/entities/main.h"
#include "runtime/script_driver.h"
#include "runtime/world.h"
#include "shell/globals.h"
#include "shell/run_dumps.h"
#include "shell/screen_links.h"

namespace board::entities {

namespace {

nlohmann::json rows(const Grid& grid) {
    nlohmann::json out = nlohmann::json::array();
    for (int r = 0; r < grid.rows(); ++r) {
        nlohmann::json row = nlohmann::json::array();
        for (int c = 0; c < grid.cols(); ++c) row.push_back(grid.at(r, c));
        out.push_back(std::move(row));
    }
    return out;
}

// The centre of the running board in the 1280-wide design layout, where swipes start.
std::pair<double, double> boardPoint(const rt::World& world) {
    const Main* m = world.first<Main>();
    // Without a board, swipes start at a fixed point, halfway across the 1280-wide layout.
    if (!m) return {640, 400};
    const Board& b = m->board();
    const rt::Display& d = world.display();
    const double cx = b.widthPlus - 18 + b.gameSizeX * cellSize / 2.0;
    const double cy = b.heightPlus - 18 + b.gameSizeY * cellSize / 2.0;
    // Goes from room to view coordinates, then takes off the margin of a view wider than the
    // design, which is centred in it: at a width of 1480 the layout starts 100 in. Only x has such
    // a margin.
    return {cx - d.viewX() - (d.viewWidth() - 1280) / 2, cy - d.viewY()};
}

}  // namespace

namespace {

nlohmann::ordered_json boardFields(const Board& b) {
    // A negative length counts as zero, and the copies below also stop at the end of the lists:
    // length 5 with 3 stored positions writes 3.
    const auto n = static_cast<std::size_t>(std::max(0, b.length));
    // The ordered type writes keys in the order they are added; plain json would sort them by
    // name.
    nlohmann::ordered_json out;
    out["gameSizeX"] = b.gameSizeX;
    out["gameSizeY"] = b.gameSizeY;
    out["widthPlus"] = b.widthPlus;   // the centre of cell (0, 0) in the view
    out["heightPlus"] = b.heightPlus;
    out["gameGrid"] = rows(b.gameGrid);
    out["bgGrid"] = rows(b.bgGrid);
    out["length"] = b.length;
    out["myX"] = std::vector<int>(b.myX.begin(), b.myX.begin() + static_cast<long>(std::min(n, b.myX.size())));
    out["myY"] = std::vector<int>(b.myY.begin(), b.myY.begin() + static_cast<long>(std::min(n, b.myY.size())));
    out["myDirection"] = b.myDirection;
    out["moves"] = b.moves;
    out["mySpeed"] = b.mySpeed;
    out["gameOver"] = b.gameOver;
    out["finished"] = b.finished;
    return out;
}

}  // namespace

std::string boardJson(const Board& b) { return boardFields(b).dump(); }

std::string boardJson(const rt::World& world) {
    const Main* m = world.first<Main>();
    if (!m) return "{}";
    // Group and level come from the game's globals, not the board, so the overload that takes just
    // a Board leaves them out.
    nlohmann::ordered_json out = boardFields(m->board());
    out["group"] = game::globals().group;
    out["level"] = game::globals().level;
    return out.dump();
}

void wireBoard(rt::World& world, rt::ScriptDriver& driver) {
    // The callbacks copy this pointer and outlive the call, so the world must exist for as long as
    // they can be called.
    rt::World* w = &world;
    game::setBoardDump([w] { return boardJson(*w); });
    driver.setBoardPoint([w] { return boardPoint(*w); });
    game::ScreenLinks& links = game::screenLinks();
    links.levelRunning = [w] { return w->first<Main>() != nullptr; };
    links.levelScreenExists = [w] { return w->first<LevelScreen>() != nullptr; };
    links.interstitialOverLevel = [w] {
        // Set whether or not a level screen exists; the timer that follows needs one.
        game::globals().showAd = 1;
        if (LevelScreen* s = w->first<LevelScreen>()) s->armInterstitialEnd(20);
    };
}

}  // namespace board::entities
