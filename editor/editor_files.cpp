#include "editor/editor_files.h"

namespace editor {

std::string slotFileName(int slot) { return "levelCreator" + std::to_string(slot) + ".txt"; }

std::string exportFileName(int number) { return "levelInfo" + std::to_string(number) + ".txt"; }

std::filesystem::path editorFile(const std::string& folder, const std::string& name) {
    return std::filesystem::path(folder) / name;
}

bool slotSaved(const std::string& folder, int slot) {
    std::error_code ec;
    return std::filesystem::is_regular_file(editorFile(folder, slotFileName(slot)), ec);
}

}  // namespace editor
