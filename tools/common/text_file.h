#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Whole-file reads for the command-line level tools.
namespace tools {

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

}  // namespace tools
