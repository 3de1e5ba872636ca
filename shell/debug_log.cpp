#include "shell/debug_log.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "runtime/world.h"

namespace game {

DebugLog::DebugLog(rt::World& world, std::string filePath) : world_(world), path_(std::move(filePath)) {
    // one earlier generation is kept, so the log never grows without end
    std::error_code ec;
    if (!path_.empty() && std::filesystem::file_size(path_, ec) > kMaxBytes && !ec)
        std::filesystem::rename(path_, path_ + ".old", ec);
}

void DebugLog::write(const std::string& text) {
    world_.trace().add("debug", {{"text", text}});
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app);
    if (out) out << "[" << world_.frameCount() << "] " << text << "\n";
    if (!out && !warned_) {
        // once: a read-only data folder must not flood the terminal
        warned_ = true;
        std::cerr << "quillop: cannot write the debug log " << path_ << "\n";
    }
}

}  // namespace game
