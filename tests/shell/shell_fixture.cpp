/*
 * Gives the shell tests their temporary folders, small file helpers and a game run wired to the
 * fixture. SetUp() makes the language file reader first, because newRun() hands the run a plain
 * pointer to it. The hooks then feed the run from the fixture's fields and append what it reports
 * to the recorders.
 */
#include "shell_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/text_files.h"
#include "shell/achievement_tables.h"
#include "shell/display_scaling.h"
#include "shell/globals.h"
#include "shell/save_info.h"
#include "shell/save_load.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace shell_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillop-shell-XXXXXX").string();
    // mkdtemp writes the real name over the X characters, so it needs a writable buffer.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // The directory iterator's order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

void ShellTest::SetUp() {
    langFiles_ = std::make_unique<platform::FolderTextFiles>(lang.path());
    newRun();
}

void ShellTest::newRun() {
    run.reset();
    run.emplace();
    game::setDataFolder(data.path());
    game::XltConfig cfg;
    cfg.files = langFiles_.get();
    game::xlt_configure(cfg);
    auto& h = game::shellHooks();
    // The hooks capture the fixture, not values, so a test can change now or device between
    // launches.
    h.unixNow = [this] { return now; };
    h.deviceLanguage = [this] { return device; };
    h.analytics = [this](const std::string& c, const std::string& a) { analytics.emplace_back(c, a); };
    h.debugLog = [this](const std::string& t) { debugLog.push_back(t); };
    h.setFont = [this](int slot) { fonts.push_back(slot); };
}

void ShellTest::writeLang(const std::string& name, const std::string& text) { writeFile(lang.file(name), text); }

}  // namespace shell_test
