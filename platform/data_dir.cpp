/*
 * Chooses the folder for user data, creates it if needed and checks that it can be written. The
 * option comes first, then the environment variable, then the XDG default; the first one given
 * decides, and its failure does not fall through to the next. Only the default also looks for a
 * save in an earlier folder nested inside it, and may end up using that one. The result carries
 * either a path or an error, and a note when files were moved or could not be.
 */
#include "platform/data_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string fromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or relative (as XDG says)
std::string xdgDataHome() {
    const std::string xdg = fromEnv("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg;
    const std::string home = fromEnv("HOME");
    if (!home.empty()) return home + "/.local/share";
    return {};
}

// An error while looking counts as no file.
bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Moves the files of `earlier` into `folder` when only `earlier` holds a save; the note
// says what happened. The data folder to use: `folder`, or `earlier` if its save stayed.
std::string adoptEarlierFolder(const std::string& folder, const std::string& earlier, const std::string& saveFile,
                               std::string& note) {
    namespace fs = std::filesystem;
    if (isFile(fs::path(folder) / saveFile) || !isFile(fs::path(earlier) / saveFile)) return folder;
    std::error_code ec;
    // The save goes first: if it cannot move, nothing else has, and the earlier folder is still
    // complete.
    fs::rename(fs::path(earlier) / saveFile, fs::path(folder) / saveFile, ec);
    if (ec) {
        note = "the save in the earlier data folder " + earlier + " could not move to " + folder + " (" +
               ec.message() + "); the earlier folder stays in use";
        return earlier;
    }
    // The names are collected before anything moves, as changing a folder while iterating over it
    // may or may not show in the iterator.
    std::vector<fs::path> rest;
    for (const fs::directory_entry& e : fs::directory_iterator(earlier, ec)) rest.push_back(e.path());
    // Starts at 1 for the save moved above. With two more files, one of whose names is taken, the
    // note says 2 moved and 1 stays.
    int moved = 1, kept = 0;
    for (const fs::path& from : rest) {
        const fs::path to = fs::path(folder) / from.filename();
        std::error_code one;
        // rename() would replace a file of that name, so one already in the new folder wins.
        if (fs::exists(to, one)) {
            ++kept;
            continue;
        }
        fs::rename(from, to, one);
        if (one)
            ++kept;
        else
            ++moved;
    }
    note = "moved " + std::to_string(moved) + " files, the save among them, from the earlier data folder " + earlier +
           " to " + folder;
    // Removed only when nothing was kept; fs::remove() does not delete a folder that still has
    // entries.
    if (kept == 0)
        fs::remove(earlier, ec);
    else
        note += "; " + std::to_string(kept) + " stay there (a name taken, or not movable)";
    return folder;
}

// Trailing slashes go first, so "/data//" becomes "/data" while "/" stays. The source only names
// the origin of the path in error texts.
DataDir prepare(std::string path, const std::string& source) {
    DataDir d;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) {
        d.error = "no user data folder: " + source + " is empty";
        return d;
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // This test decides, not the result of the creation, so a folder that already exists is fine
    // and a plain file of that name is an error.
    if (!std::filesystem::is_directory(path, ec)) {
        d.error = "cannot create the user data folder \"" + path + "\" (" + source + ")" +
                  (ec ? ": " + ec.message() : std::string());
        return d;
    }
    // Creating files in a folder needs search permission as well as write permission.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        d.error = "the user data folder \"" + path + "\" (" + source + ") is not writable";
        return d;
    }
    d.ok = true;
    d.path = std::move(path);
    return d;
}

}  // namespace

DataDir resolveDataDir(const std::string& option, const std::string& saveFile) {
    if (!option.empty()) return prepare(option, "--data-dir");
    std::string env = fromEnv("QUILLOP_DATA_DIR");
    if (!env.empty()) return prepare(env, "QUILLOP_DATA_DIR");
    const std::string base = xdgDataHome();
    if (base.empty()) {
        DataDir d;
        d.error = "no user data folder: set --data-dir or QUILLOP_DATA_DIR (HOME is not set)";
        return d;
    }
    DataDir d = prepare(base + "/quillop", "the XDG data folder");
    if (!d.ok) return d;
    const std::string used = adoptEarlierFolder(d.path, d.path + "/quillop", saveFile, d.note);
    if (used != d.path) {
        // prepare() returns a fresh result without a note, so the note is carried over. The
        // earlier folder gets the same checks as the others.
        const std::string note = d.note;
        d = prepare(used, "the earlier data folder");
        d.note = note;
    }
    return d;
}

// Expects a dir that is ok; after a failure its path is not filled in.
std::string inDataDir(const DataDir& dir, const std::string& name) { return dir.path + "/" + name; }

}  // namespace platform
