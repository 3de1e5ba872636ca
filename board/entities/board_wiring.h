#pragma once
#include <string>

#include "board/board.h"

namespace rt {
class ScriptDriver;
class World;
}  // namespace rt

namespace board::entities {

// The board's part of the run's wiring, once at start-up: the headless driver's `dump board`
// and its board point (swipes start at the centre of the running level's board), and the
// answers the shell's controller asks of a running level (a level runs, a level screen
// exists, an interstitial shows over it).
void wireBoard(rt::World& world, rt::ScriptDriver& driver);

// `dump board`: the running level's board as JSON, "{}" when no level runs.
std::string boardJson(const rt::World& world);
// The fields of one board that the dump shows, as a JSON object.
std::string boardJson(const Board& b);

}  // namespace board::entities
