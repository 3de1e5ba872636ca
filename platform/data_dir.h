#pragma once
#include <string>

namespace platform {

// The user data folder: where the save file, the editor's files and the analytics log live.
// Chosen in this order: the --data-dir option, $QUILLOP_DATA_DIR, the desktop's own
// per-user data folder (SDL_GetPrefPath, i.e. $XDG_DATA_HOME/quillop/quillop), and
// $XDG_DATA_HOME/quillop or ~/.local/share/quillop when SDL cannot say. Created if missing.
struct DataDir {
    bool ok = false;
    std::string path;    // without a trailing separator
    std::string error;   // why no usable folder was found, when !ok
};

// option: the value of --data-dir, empty when not given
DataDir resolveDataDir(const std::string& option);

// The folder's entry for a file name (no checks; see TextFiles for names from outside).
std::string inDataDir(const DataDir& dir, const std::string& name);

}  // namespace platform
