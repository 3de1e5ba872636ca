#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct FontFile {
    std::string path;
    int index = 0;            // face within a collection (.ttc)
    std::string family;       // the family fontconfig matched
    bool exact = true;        // false: fontconfig fell back to another family
};

// The installed font that best matches a fontconfig pattern such as "DejaVu Sans:bold".
std::optional<FontFile> locateFont(std::string_view pattern);

}  // namespace rt
