#pragma once
#include <map>
#include <string>

#include "runtime/value.h"

namespace platform {

using KeyValueMap = std::map<std::string, rt::Value>;

// The protected key-value file store. Byte form of our own: magic, format version,
// entry count, entries, checksum. Writes are atomic (temp file, flush, rename) and the
// previous good file is kept as "<path>.bak". A file that fails its check is never
// overwritten without a copy kept aside ("<path>.damaged-<n>").
enum class LoadStatus {
    Loaded,          // the file itself was good
    FromBackup,      // the file was damaged or missing; the backup was good
    Missing,         // neither file exists: a first launch
    Damaged,         // the file (and backup, if any) are unreadable; both kept aside
};

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    KeyValueMap map;
    std::string message;   // what went wrong, for the log; empty when Loaded/Missing
};

class KeyValueStore {
public:
    // Serialised form, exposed for tests and the fuzzer.
    static std::string encode(const KeyValueMap& m);
    // false and a reason when the bytes are not a whole, intact map
    static bool decode(const std::string& bytes, KeyValueMap& out, std::string* why = nullptr);

    static LoadResult load(const std::string& path);
    // false (and the old file intact) when the write fails
    static bool save(const std::string& path, const KeyValueMap& m, std::string* why = nullptr);
};

}  // namespace platform
