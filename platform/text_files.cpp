/*
 * Reads, writes and deletes text files in one folder, with every operation passing its name
 * through isSafeFileName() before a path is built. Reading and writing go through the atomic file
 * helpers; existence and deletion ask the system directly.
 */
#include "platform/text_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/atomic_file.h"

namespace platform {
namespace {

// 32 MiB, the size limit handed to the reader.
constexpr std::size_t kMaxTextBytes = 32u << 20;

// Returns false so that callers can report and fail in one return statement.
bool refuse(const std::string& name, std::string* why) {
    if (why) *why = "refused file name \"" + name + "\": only a plain file name is allowed";
    return false;
}

}  // namespace

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    // Two dots are refused anywhere, so "a..b" is turned down as well.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // Without the cast, bytes of UTF-8 letters could be negative and be taken for control
        // characters.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 32 || u == 127) return false;
    }
    return name != ".";
}

std::optional<std::string> FolderTextFiles::read(const std::string& name, std::string* why) const {
    if (!isSafeFileName(name)) {
        refuse(name, why);
        return std::nullopt;
    }
    std::string text;
    std::string readWhy;
    ReadStatus st = readWholeFile(pathOf(name), kMaxTextBytes, text, &readWhy);
    if (st != ReadStatus::Ok) {
        if (why) *why = st == ReadStatus::Missing ? "\"" + name + "\" does not exist" : readWhy;
        return std::nullopt;
    }
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

bool FolderTextFiles::write(const std::string& name, const std::string& text, std::string* why) {
    if (!isSafeFileName(name)) return refuse(name, why);
    return writeFileAtomically(pathOf(name), text, why);
}

bool FolderTextFiles::create(const std::string& name, const std::string& text, std::string* why) {
    if (!isSafeFileName(name)) return refuse(name, why);
    return publishNewFile(pathOf(name), text, why);
}

bool FolderTextFiles::exists(const std::string& name) const {
    if (!isSafeFileName(name)) return false;
    struct stat st {};
    // Only a regular file counts, so a folder of that name gives false.
    return ::stat(pathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderTextFiles::remove(const std::string& name, std::string* why) {
    if (!isSafeFileName(name)) return refuse(name, why);
    // A file that was already missing counts as success, since the caller wants it gone.
    if (::unlink(pathOf(name).c_str()) == 0 || errno == ENOENT) return true;
    if (why) *why = "cannot delete \"" + name + "\": " + std::strerror(errno);
    return false;
}

}  // namespace platform
