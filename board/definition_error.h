#pragma once
#include <string>

namespace board {

// Why a level definition cannot be used: where (file, line) and why.
struct DefinitionError {
    std::string file;
    int line = 0;
    std::string reason;

    // "file:line: reason"
    std::string message() const { return file + ":" + std::to_string(line) + ": " + reason; }
};

}  // namespace board
