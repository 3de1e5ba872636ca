#pragma once
#include <string>

namespace rt {
class World;
}

namespace game {

// The game's debug log: advert-network failures, save-file problems and the like. Each line
// goes to the run's trace (kind "debug") and, when a file is given, to the end of that file.
class DebugLog {
public:
    DebugLog(rt::World& world, std::string filePath);
    void write(const std::string& text);

    // a longer file is set aside as "<file>.old" when the next run starts
    static constexpr unsigned long long kMaxBytes = 1u << 20;

private:
    rt::World& world_;
    std::string path_;
    bool warned_ = false;
};

}  // namespace game
