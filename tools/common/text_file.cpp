/*
 * Copies a file's bytes untranslated through a string stream; an empty file gives an empty string,
 * not nullopt.
 */
#include "tools/common/text_file.h"

#include <fstream>
#include <sstream>

namespace tools {

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace tools
