#pragma once
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

// One assignment that a phase of a level definition makes, as the interpreter ran it:
// "gameGrid[3,4]=105;" is {"gameGrid", {3, 4}, 105}.
struct Assignment {
    std::string field;
    std::vector<long long> index;
    long long value = 0;

    bool operator==(const Assignment&) const = default;
};

// What one answered phase did: its assignments in statement order and, for a count
// phase, the number it returned.
struct PhaseTrace {
    int phase = 0;
    std::vector<Assignment> assignments;
    std::optional<long long> returned;
};

// Every phase that a definition answers, in ascending phase order, as observed by running
// it through the board's interpreter (see definition_adapter.h).
struct LevelTrace {
    int group = 0;
    int level = 0;
    std::string source;                 // file name or embedded name, for messages
    std::vector<PhaseTrace> phases;
    std::optional<std::string> loaderRefusal;   // why the board's loader cannot read it, if it cannot
};

}  // namespace levelcheck
