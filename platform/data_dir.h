#pragma once
#include <string>

namespace platform {

// The user data folder: where the save file, the editor's files and the analytics log live.
// Chosen in this order: the --data-dir option, $QUILLOP_DATA_DIR, and the XDG data folder
// $XDG_DATA_HOME/quillop (~/.local/share/quillop when $XDG_DATA_HOME is unset, empty or not
// an absolute path). Created if missing.
//
// Earlier versions kept the XDG default one level deeper, in "quillop/quillop". When the
// default folder holds no save file and that earlier folder does, its files move up into
// the default folder (a name already taken stays where it is); should the save itself not
// move, the earlier folder stays the data folder, so no progress is left behind.
struct DataDir {
    bool ok = false;
    std::string path;    // without a trailing separator
    std::string error;   // why no usable folder was found, when !ok
    std::string note;    // what was moved from the earlier folder, for the log; empty if nothing
};

// option: the value of --data-dir, empty when not given; saveFile: the save file's name
DataDir resolveDataDir(const std::string& option, const std::string& saveFile);

// The folder's entry for a file name (no checks; see TextFiles for names from outside).
std::string inDataDir(const DataDir& dir, const std::string& name);

}  // namespace platform
