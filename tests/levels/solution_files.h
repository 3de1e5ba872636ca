#pragma once
#include <filesystem>
#include <optional>
#include <string>

// What the level tools share in reading the level and solution files.
namespace solution_files {

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& p);

// "group3level12" -> 3, 12; false for anything not written exactly so.
bool parseName(const std::string& name, int& group, int& level);

}  // namespace solution_files
