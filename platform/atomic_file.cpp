/*
 * Reads whole files with a size limit and puts new contents in place so that a crash does not
 * leave a half-written file under the final name. Writers fill and flush a temporary file first,
 * then give it its final name by rename (replacing) or by hard link (refusing an existing name),
 * and last sync the folder. Functions report failure by return value and put the reason in an
 * optional string.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// setWriteCall() keeps this non-null, so writeAll() calls it unchecked.
WriteCall g_write = ::write;

void setWhy(std::string* why, const std::string& text) {
    if (why) *why = text;
}

std::string errnoText(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped: of 10 bytes,
// if 6 are taken, the next call offers the last 4. An interrupted call is simply repeated.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = g_write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A bare name such as "save.dat" has no parent part and gives ".", the current folder.
std::string parentOf(const std::string& path) {
    std::filesystem::path p(path);
    auto parent = p.parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

void setWriteCall(WriteCall call) { g_write = call ? call : ::write; }

// out is filled only on Ok and empty otherwise. Missing leaves why untouched, so a caller can
// treat an absent file as normal.
ReadStatus readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* why) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        setWhy(why, errnoText("cannot open", path));
        return ReadStatus::Failed;
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, so the answer concerns the very file that is
    // read even if the name is changed meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        setWhy(why, "\"" + path + "\" is not a regular file");
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        setWhy(why, "\"" + path + "\" is too large (" + std::to_string(st.st_size) + " bytes)");
        ::close(fd);
        return ReadStatus::Failed;
    }
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The text is built before close(), which could overwrite errno.
            setWhy(why, errnoText("cannot read", path));
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        // The file can grow after fstat(), so the limit is tested again before each append.
        // Exactly maxBytes is still accepted.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            setWhy(why, "\"" + path + "\" grew past " + std::to_string(maxBytes) + " bytes while read");
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool writeTempFile(const std::string& tmpPath, const std::string& bytes, std::string* why) {
    // 0600: the files hold the player's own data
    int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        setWhy(why, errnoText("cannot create", tmpPath));
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    if (!ok) setWhy(why, errnoText("cannot write", tmpPath));
    // The data must be on disk before the caller gives the file its final name; otherwise a crash
    // could leave that name on incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        setWhy(why, errnoText("cannot flush", tmpPath));
    }
    // The descriptor is closed in either case, but an earlier failure keeps its own reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        setWhy(why, errnoText("cannot close", tmpPath));
    }
    if (!ok) ::unlink(tmpPath.c_str());
    return ok;
}

// Best effort: the file is already in place, so a failure here is not reported.
void syncParentDirectory(const std::string& path) {
    int fd = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* why) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        setWhy(why, "\"" + path + "\" is a directory");
        return false;
    }
    // Beside the target, so both names are in one folder and rename() can swap them in a single
    // step.
    const std::string tmp = path + ".tmp";
    if (!writeTempFile(tmp, bytes, why)) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        setWhy(why, errnoText("cannot replace", path));
        ::unlink(tmp.c_str());
        return false;
    }
    syncParentDirectory(path);
    return true;
}

bool publishNewFile(const std::string& path, const std::string& bytes, std::string* why) {
    const std::string tmp = path + ".tmp";
    if (!writeTempFile(tmp, bytes, why)) return false;
    // Linking, unlike rename(), refuses a name that exists. Afterwards both names mean the same
    // file, so removing the temporary one leaves path intact.
    const bool ok = keepCopy(tmp, path, why);
    ::unlink(tmp.c_str());
    if (ok) syncParentDirectory(path);
    return ok;
}

// With a hard link both names share one file: writing into it in place would change the copy too,
// while writeFileAtomically() puts a new file under the name and leaves the copy as it was.
bool keepCopy(const std::string& from, const std::string& to, std::string* why) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    if (errno == EEXIST) {
        setWhy(why, "\"" + to + "\" already exists");
        return false;
    }
    // no hard links here (or across devices): copy the bytes instead
    std::string bytes;
    std::string readWhy;
    if (readWholeFile(from, std::size_t(1) << 30, bytes, &readWhy) != ReadStatus::Ok) {
        // readWhy is empty when the source is missing, so that case gets its own text.
        setWhy(why, readWhy.empty() ? "cannot read \"" + from + "\"" : readWhy);
        return false;
    }
    // O_EXCL keeps the rule of the link: a name that has appeared meanwhile is not overwritten.
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        setWhy(why, errnoText("cannot create", to));
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        setWhy(why, errnoText("cannot write", to));
        ::unlink(to.c_str());
    }
    return ok;
}

}  // namespace platform
