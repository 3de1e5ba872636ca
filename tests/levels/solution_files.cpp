#include "solution_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace solution_files {

std::optional<std::string> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool parseName(const std::string& name, int& group, int& level) {
    int g = -1, l = -1;
    char tail = 0;
    if (std::sscanf(name.c_str(), "group%dlevel%d%c", &g, &l, &tail) != 2 || g < 0 || l < 0) return false;
    // no leading zeros, signs or spaces: the name must read back the same
    if (name != "group" + std::to_string(g) + "level" + std::to_string(l)) return false;
    group = g;
    level = l;
    return true;
}

}  // namespace solution_files
