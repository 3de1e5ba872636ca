#pragma once
#include <string>
#include <vector>

#include "level_facts.h"

namespace levelcheck {

// The bars of our own sets of levels, on the fewest moves their rows record (the level bars
// hold every row to the solver): each set harder than the one before it, the last three
// levels of a set among its hardest five, and what a set's row asks of its variety. A set
// not yet complete passes. Only the sets of `episode` are checked.
std::vector<std::string> checkOwnSets(const LevelFactsFile& facts, int episode);

}  // namespace levelcheck
