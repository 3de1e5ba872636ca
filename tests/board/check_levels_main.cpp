// Reads and builds every level definition compiled into the game.
#include <cstdio>

#include "board/level_check.h"
#include "levels/level_files.h"

int main() {
    const auto errors = board::checkLevelFiles(quillop_level_files);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.message().c_str());
    std::printf("%zu level definitions checked, %zu with errors\n", quillop_level_files_count, errors.size());
    return errors.empty() ? 0 : 1;
}
