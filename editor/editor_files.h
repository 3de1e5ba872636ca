#pragma once
#include <filesystem>
#include <string>

// The editor's files in the user data folder: the five layout slots and the level exports.

namespace editor {

inline constexpr int slotCount = 5;

// "levelCreator1.txt" .. "levelCreator5.txt"
std::string slotFileName(int slot);
// "levelInfo0.txt", "levelInfo1.txt", ...
std::string exportFileName(int number);

std::filesystem::path editorFile(const std::string& folder, const std::string& name);

// A slot is saved exactly when its file exists.
bool slotSaved(const std::string& folder, int slot);

}  // namespace editor
