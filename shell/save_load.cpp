/*
 * Brings the save map into memory at start-up and writes it back to disk. A save file or backup
 * that can be read replaces the map, which is then repaired, counted as one more launch and
 * checked for a new day. Otherwise a first-launch map is built for the device's language. Both
 * ways end by making a language current and saving. The path is put together from the run's folder
 * on each call, so the folder must be set before loading.
 */
#include "shell/save_load.h"

#include <cctype>
#include <chrono>

#include "platform/kv_store.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "shell/date_time.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/run_context.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"

namespace game {

namespace {

// The hook wins over the system clock, so whoever sets it decides which day the daily check sees.
std::int64_t unixNow() {
    if (shellHooks().unixNow) return shellHooks().unixNow();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string deviceStartupLanguage() {
    return startupLanguageCode(shellHooks().deviceLanguage ? shellHooks().deviceLanguage() : std::string());
}

// A hand-edited or foreign file may hold anything: every number is made to fit its key, and
// the language must be one of the twelve.
void repairValues(save::SaveMap& s) {
    for (const std::string& line : save::repairValues(s.map())) writeDebugLog("save map: " + line);
    const auto& map = s.map();
    auto lang = map.find(save::kLanguage);
    // The order of the tests matters: `textRef` is reached only for a value that is present and
    // holds text.
    if (lang == map.end() || !lang->second.isText() || !languageByCode(lang->second.textRef())) {
        const std::string code = deviceStartupLanguage();
        writeDebugLog("save map: language \"" + (lang == map.end() ? std::string() : lang->second.text()) +
                      "\" is none of the twelve; using \"" + code + "\"");
        s.set(save::kLanguage, code);
    }
}

}  // namespace

// An empty folder becomes "." because joining "" with "/" would point at the root of the file
// system.
void setDataFolder(const std::string& folder) { run().dataFolder = folder.empty() ? std::string(".") : folder; }
const std::string& dataFolder() { return run().dataFolder; }
std::string saveFilePath() { return dataFolder() + "/" + globals().saveFile; }

std::string startupLanguageCode(const std::string& deviceLanguage) {
    std::string code;
    for (char c : deviceLanguage) {
        // Only the part before the first separator counts: "de_AT" gives "de" and "PT-br" gives
        // "pt".
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // The cast to unsigned char is needed because `tolower` is undefined for negative values
        // other than EOF.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return languageByCode(code) ? code : std::string("en");
}

bool saveSave() {
    std::string why;
    if (platform::KeyValueStore::save(saveFilePath(), saveInfo().map(), &why)) return true;
    writeDebugLog("save map: could not write " + saveFilePath() + ": " + why);
    return false;
}

SaveLoadReport saveLoad() {
    SaveLoadReport report;
    save::SaveMap& s = saveInfo();
    const double now = dateTimeFromUnix(unixNow());
    platform::LoadResult loaded = platform::KeyValueStore::load(saveFilePath());
    report.message = loaded.message;
    if (!loaded.message.empty()) writeDebugLog("save map: " + loaded.message);

    if (loaded.status == platform::LoadStatus::Loaded || loaded.status == platform::LoadStatus::FromBackup) {
        report.path = loaded.status == platform::LoadStatus::Loaded ? SaveLoadPath::Loaded : SaveLoadPath::FromBackup;
        s.map() = std::move(loaded.map);
        // Repair comes before any value is read, so the launch count, the daily check and
        // `language` work on values that fit their keys.
        repairValues(s);
        // A map without the counter gives 0 + 1 = 1.
        s.add(save::kLaunched, 1);
        report.launched = s.integer(save::kLaunched);
        // a key the file lacks stays absent; it reads as its first-launch value all the same
        if (s.has(save::kTodaysDaily) && dayHasPassed(s.num(save::kDailyTime), now)) s.set(save::kTodaysDaily, 0);
        language(s.text(save::kLanguage));
        report.saved = saveSave();
        return report;
    }

    report.path = loaded.status == platform::LoadStatus::Missing ? SaveLoadPath::FirstLaunch
                                                                 : SaveLoadPath::DamagedFirstLaunch;
    report.launched = 1;
    const std::string code = deviceStartupLanguage();
    s.map() = save::firstLaunchMap(code, now);
    language(code);
    sendAnalytics("GAME LAUNCH", "STARTUP LANG = '" + code + "'");
    report.saved = saveSave();
    return report;
}

}  // namespace game
