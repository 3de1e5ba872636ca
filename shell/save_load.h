#pragma once
#include <string>

namespace game {

// Which way `saveLoad` found the save map.
enum class SaveLoadPath {
    FirstLaunch,          // no save file: a fresh map
    Loaded,               // the save file was good
    FromBackup,           // the save file was damaged or gone; its backup was good
    DamagedFirstLaunch,   // neither was readable: both kept aside, a fresh map
};

struct SaveLoadReport {
    SaveLoadPath path = SaveLoadPath::FirstLaunch;
    long long launched = 0;   // this launch's number, 1 for a first launch
    bool saved = false;       // the closing save reached the file
    std::string message;      // what was wrong with the files, when anything was
};

// The folder that holds the save file (the user data folder; tests use temporary ones).
void setDataFolder(const std::string& folder);
const std::string& dataFolder();
// The data folder joined with the global `saveFile`.
std::string saveFilePath();

// `saveLoad`: loads the save map into `saveInfo` or creates it (first launch), counts the
// launch, applies the daily reset, makes the saved language current and saves.
SaveLoadReport saveLoad();

// Writes the whole save map to the save file. false (logged, file untouched) on failure;
// the map stays in memory and the next save tries again.
bool saveSave();

// The start-up language for a device language: its two-letter code when it is one of the
// twelve, else "en". Accepts locale forms such as "de_AT".
std::string startupLanguageCode(const std::string& deviceLanguage);

}  // namespace game
