#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text_files.h"
#include "shell/run_context.h"

namespace shell_test {

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
std::vector<std::string> filesIn(const std::string& folder);

// A fresh run with the save folder and the language files in temporary folders; records
// analytics, debug log and font calls.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A new run in place of the current one, as a new launch of the game makes: only the
    // files are left, and the run is wired to the folders and the recorders again.
    virtual void newRun();

    // the language folder's file
    void writeLang(const std::string& name, const std::string& text);

    std::optional<game::RunContext> run;   // before everything that the run reaches

    TempDir data;
    TempDir lang;
    std::int64_t now = 1'700'000'000;
    std::string device = "en";
    std::vector<std::pair<std::string, std::string>> analytics;
    std::vector<std::string> debugLog;
    std::vector<int> fonts;

private:
    std::unique_ptr<platform::FolderTextFiles> langFiles_;
};

}  // namespace shell_test
