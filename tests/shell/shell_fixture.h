#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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

// Every shell global, hook and module state back to the start, with the save folder and
// the language files in temporary folders; records analytics, debug log and font calls.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // the language folder's file
    void writeLang(const std::string& name, const std::string& text);

    TempDir data;
    TempDir lang;
    std::int64_t now = 1'700'000'000;
    std::string device = "en";
    std::vector<std::pair<std::string, std::string>> analytics;
    std::vector<std::string> debugLog;
    std::vector<int> fonts;
};

}  // namespace shell_test
