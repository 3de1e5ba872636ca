#pragma once
#include <functional>
#include <string>

namespace game {

// What the headless driver's `dump` writes.

// `dump save`: the save map as one JSON object of key to number or text.
std::string saveDumpJson();

// `dump board`: the board registers its own dump; "{}" until it does.
void setBoardDump(std::function<std::string()> dump);
std::string boardDumpJson();

}  // namespace game
