#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/level_library.h"
#include "platform/device.h"
#include "platform/kv_store.h"
#include "platform/links.h"
#include "platform/online_service.h"
#include "platform/service_settings.h"
#include "platform/text_files.h"
#include "runtime/app.h"
#include "screens/menu.h"
#include "shell/run_context.h"

namespace screens_test {

using Event = std::pair<std::string, std::string>;
using screens::MenuOverlay;
using screens::MenuScreen;

class FakeLinks : public platform::Links {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class FakeOnline : public platform::OnlineService {
public:
    void signIn() override { ++signIns; }
    void signOut() override {
        ++signOuts;
        signed_ = false;
    }
    bool signedIn() const override { return signed_; }
    void postAchievement(const std::string&, double) override {}
    void postScore(const std::string&, double) override {}
    void showAchievements() override {}
    void showLeaderboards() override { ++leaderboards; }
    bool screenOpen() const override { return false; }
    bool signed_ = false;
    int signIns = 0, signOuts = 0, leaderboards = 0;
};

class FakeDevice : public platform::Device {
public:
    std::string preferredLanguage() const override { return "en"; }
    bool inBackground() const override { return false; }
    bool networkAvailable() const override { return online; }
    int screenWidth() const override { return 1280; }
    int screenHeight() const override { return 720; }
    double pixelDensity() const override { return 160; }
    std::int64_t now() const override { return 1'700'000'000; }
    void setPowerSaving(bool) override {}
    void endApplication() override { ended = true; }
    bool online = false;
    bool ended = false;
};

// A headless game world with the real sprites, fonts and English texts, a fresh run with
// its save map, the save file in a temporary folder and the services replaced by fakes.
// Analytics events and debug-log lines are recorded.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new run in place of the current one, wired to the fixture's fakes and folders: a
    // first-launch save map in English and the fixture's level definitions.
    virtual void newRun();

public:   // the cases' set-up steps drive the fixture

    // a new run in the same world: no instances, a fresh save map and globals
    virtual void freshRun();

    rt::World& world() { return app->world(); }
    // a new menu, run for one frame
    screens::Menu& openMenu();
    void frames(int n = 1);
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void tap(double x, double y);   // press, one frame, release, one frame
    void back();                    // the back key, one frame
    // the events since the last call
    std::vector<Event> takeEvents();
    // sounds started since the start of the test, by name
    int soundsPlayed(const std::string& name) const;
    // the save file as the game would read it back (empty when it is not there)
    platform::KeyValueMap savedFile() const;
    bool saveFileExists() const;
    void removeSaveFile();

    std::optional<game::RunContext> run;   // before everything that the run reaches
    std::string dataFolder;
    std::unique_ptr<rt::App> app;
    std::vector<Event> events;
    std::vector<std::string> debugLog;
    FakeLinks links;
    FakeOnline online;
    FakeDevice device;
    platform::ServiceSettings settings;
    std::unique_ptr<platform::FolderTextFiles> langFiles;
    std::unique_ptr<board::LevelLibrary> library;
};

}  // namespace screens_test
