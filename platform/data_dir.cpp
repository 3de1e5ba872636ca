#include "platform/data_dir.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

std::string fromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string desktopDefault() {
    if (char* pref = SDL_GetPrefPath("quillop", "quillop")) {
        std::string p(pref);
        SDL_free(pref);
        return p;
    }
    std::string xdg = fromEnv("XDG_DATA_HOME");
    if (!xdg.empty()) return xdg + "/quillop";
    std::string home = fromEnv("HOME");
    if (!home.empty()) return home + "/.local/share/quillop";
    return {};
}

DataDir prepare(std::string path, const std::string& source) {
    DataDir d;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) {
        d.error = "no user data folder: " + source + " is empty";
        return d;
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (!std::filesystem::is_directory(path, ec)) {
        d.error = "cannot create the user data folder \"" + path + "\" (" + source + ")" +
                  (ec ? ": " + ec.message() : std::string());
        return d;
    }
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        d.error = "the user data folder \"" + path + "\" (" + source + ") is not writable";
        return d;
    }
    d.ok = true;
    d.path = std::move(path);
    return d;
}

}  // namespace

DataDir resolveDataDir(const std::string& option) {
    if (!option.empty()) return prepare(option, "--data-dir");
    std::string env = fromEnv("QUILLOP_DATA_DIR");
    if (!env.empty()) return prepare(env, "QUILLOP_DATA_DIR");
    std::string def = desktopDefault();
    if (def.empty()) {
        DataDir d;
        d.error = "no user data folder: set --data-dir or QUILLOP_DATA_DIR (HOME is not set)";
        return d;
    }
    return prepare(def, "the desktop's data folder");
}

std::string inDataDir(const DataDir& dir, const std::string& name) { return dir.path + "/" + name; }

}  // namespace platform
