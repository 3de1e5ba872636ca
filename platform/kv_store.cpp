/*
 * Turns a key-value map into checksummed bytes and back, and keeps them on disk with one backup.
 * Saving writes a temporary file, keeps the current file as the backup if it still decodes, and
 * renames the new one into place. Loading tries the main file, then the backup, and renames files
 * it cannot use instead of deleting them. Both paths judge a file by the same decode.
 */
#include "platform/kv_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/atomic_file.h"

// Byte form (all integers little-endian):
//   "QLSV"  u32 version  u32 count
//   count x { u32 keyLength, key bytes, u8 tag (0 number, 1 text),
//             number: 8 bytes IEEE-754 double | text: u32 length, bytes }
//   u32 CRC-32 of every byte before it

namespace platform {
namespace {

constexpr char kMagic[4] = {'Q', 'L', 'S', 'V'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint8_t kTagNumber = 0;
constexpr std::uint8_t kTagText = 1;
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChecksumSize = 4;
// The smaller of the two forms: a number entry with an empty key takes 4 + 1 + 8 bytes.
constexpr std::size_t kSmallestEntry = 4 + 1 + 4;   // empty key, empty text
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Built once, on the first call: entry i is what eight shift steps, low bit first, make of byte
// value i, so crc32 can take a whole byte at a time.
const std::array<std::uint32_t, 256>& crcTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(const char* data, std::size_t size) {
    const auto& t = crcTable();
    // Starting from all ones makes leading zero bytes change the result; from zero they would
    // leave no mark.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = t[(c ^ static_cast<unsigned char>(data[i])) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Lowest byte first whatever the machine's own order: 258 is written as 2, 1, 0, 0.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// The caller must make sure that four bytes exist at this offset. The unsigned char cast keeps
// bytes of 128 and above from being sign-extended over the higher bits.
std::uint32_t getU32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

void putText(std::string& out, const std::string& s) {
    putU32(out, static_cast<std::uint32_t>(s.size()));
    out += s;
}

// Bounds-checked reader over the bytes before the checksum.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t end) : b_(bytes), end_(end) {}
    // Unsigned, so end_ must not be below pos_. It holds because decode refuses files shorter than
    // header plus checksum, and each read checks left() before moving on.
    std::size_t left() const { return end_ - pos_; }
    bool u8(std::uint8_t& v) {
        if (left() < 1) return false;
        v = static_cast<std::uint8_t>(b_[pos_++]);
        return true;
    }
    bool u32(std::uint32_t& v) {
        if (left() < 4) return false;
        v = getU32(b_, pos_);
        pos_ += 4;
        return true;
    }
    bool f64(double& d) {
        if (left() < 8) return false;
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(static_cast<unsigned char>(b_[pos_ + i])) << (8 * i);
        pos_ += 8;
        std::memcpy(&d, &v, sizeof d);
        return true;
    }
    bool text(std::string& s) {
        std::uint32_t n = 0;
        // The length is compared with what remains after its own four bytes, so an absurd length
        // is refused before any text is allocated.
        if (!u32(n) || n > left()) return false;
        s.assign(b_, pos_, n);
        pos_ += n;
        return true;
    }

private:
    const std::string& b_;
    std::size_t end_;
    std::size_t pos_ = kHeaderSize;
};

bool fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

// lstat does not follow links, so a dangling symbolic link also counts as a name already taken.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// stat follows links, so a link to a directory counts as a directory too.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Counts up from 1, so files kept earlier are not overwritten: when .damaged-1 exists, the next is
// .damaged-2.
std::string freeDamagedName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string name = path + ".damaged-" + std::to_string(n);
        if (!exists(name)) return name;
    }
}

// The state of one file on disk.
struct FileCheck {
    ReadStatus read = ReadStatus::Missing;
    bool good = false;
    KeyValueMap map;
    std::string why;
};

// good is set only when the file was both read and decoded. Otherwise read tells a missing file
// from an unreadable or damaged one, and why holds the reason.
FileCheck check(const std::string& path) {
    FileCheck c;
    std::string bytes;
    c.read = readWholeFile(path, kMaxFileBytes, bytes, &c.why);
    if (c.read == ReadStatus::Ok) {
        std::string why;
        c.good = KeyValueStore::decode(bytes, c.map, &why);
        if (!c.good) c.why = "\"" + path + "\": " + why;
    }
    return c;
}

// Renames a damaged file out of the way; it stays on disk for inspection or recovery.
std::string moveAside(const std::string& path) {
    std::string to = freeDamagedName(path);
    if (::rename(path.c_str(), to.c_str()) != 0)
        return "could not move \"" + path + "\" aside: " + std::strerror(errno);
    syncParentDirectory(path);
    return "kept as \"" + to + "\"";
}

}  // namespace

std::string KeyValueStore::encode(const KeyValueMap& m) {
    std::string out(kMagic, sizeof kMagic);
    putU32(out, kVersion);
    putU32(out, static_cast<std::uint32_t>(m.size()));
    for (const auto& [key, value] : m) {
        putText(out, key);
        if (value.isText()) {
            out.push_back(static_cast<char>(kTagText));
            putText(out, value.textRef());
        } else {
            out.push_back(static_cast<char>(kTagNumber));
            double d = value.number();
            std::uint64_t bits = 0;
            // Copies the bit pattern, so the number comes back exactly, without rounding through
            // text.
            std::memcpy(&bits, &d, sizeof d);
            for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
        }
    }
    // The checksum is computed before putU32 appends it, so it covers everything but itself.
    putU32(out, crc32(out.data(), out.size()));
    return out;
}

bool KeyValueStore::decode(const std::string& bytes, KeyValueMap& out, std::string* why) {
    // Cleared first and filled only after the last check, so a failure leaves an empty map, not
    // some of the entries.
    out.clear();
    if (bytes.empty()) return fail(why, "the file is empty");
    // At least 12 + 4 = 16 bytes, which the fixed offsets read below rely on.
    if (bytes.size() < kHeaderSize + kChecksumSize) return fail(why, "the file is truncated");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return fail(why, "not a save file (bad magic)");

    // version before checksum: a file from a newer game says so instead of "damaged"
    if (getU32(bytes, 4) != kVersion) return fail(why, "unknown format version");
    const std::size_t body = bytes.size() - kChecksumSize;
    const std::uint32_t stored = getU32(bytes, body);
    if (stored != crc32(bytes.data(), body)) return fail(why, "checksum mismatch (truncated or damaged)");

    Reader r(bytes, body);
    const std::uint32_t count = getU32(bytes, 8);
    // An entry takes at least 9 bytes, so with 90 bytes left a count above 10 is refused before
    // the loop starts.
    if (count > r.left() / kSmallestEntry) return fail(why, "entry count does not fit the file");

    KeyValueMap m;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key;
        std::uint8_t tag = 0;
        if (!r.text(key) || !r.u8(tag)) return fail(why, "entry cut short");
        if (tag == kTagNumber) {
            double d = 0;
            if (!r.f64(d)) return fail(why, "entry cut short");
            // emplace leaves an existing key alone and reports false, so a repeated key rejects
            // the file instead of one value silently winning.
            if (!m.emplace(std::move(key), rt::Value(d)).second) return fail(why, "duplicate key");
        } else if (tag == kTagText) {
            std::string s;
            if (!r.text(s)) return fail(why, "entry cut short");
            if (!m.emplace(std::move(key), rt::Value(std::move(s))).second) return fail(why, "duplicate key");
        } else {
            return fail(why, "unknown value type");
        }
    }
    if (r.left() != 0) return fail(why, "unexpected bytes after the last entry");
    out = std::move(m);
    return true;
}

LoadResult KeyValueStore::load(const std::string& path) {
    LoadResult result;
    FileCheck main = check(path);
    if (main.good) {
        result.status = LoadStatus::Loaded;
        result.map = std::move(main.map);
        return result;
    }
    std::string mainNote;
    if (main.read != ReadStatus::Missing) {
        if (main.read == ReadStatus::Ok && main.why.empty()) main.why = "\"" + path + "\" is damaged";
        mainNote = main.why + "; " + moveAside(path);
    }

    const std::string bak = path + ".bak";
    FileCheck backup = check(bak);
    if (backup.good) {
        // The backup is not copied back to the main path. The next save therefore finds no file
        // there and leaves this good backup as it is.
        result.status = LoadStatus::FromBackup;
        result.map = std::move(backup.map);
        result.message = (mainNote.empty() ? "\"" + path + "\" is missing" : mainNote) + "; loaded the backup";
        return result;
    }
    // Neither file exists, as on a first run; this is not an error, so there is no message.
    if (main.read == ReadStatus::Missing && backup.read == ReadStatus::Missing) {
        result.status = LoadStatus::Missing;
        return result;
    }
    result.status = LoadStatus::Damaged;
    result.message = mainNote.empty() ? "\"" + path + "\" is missing" : mainNote;
    if (backup.read != ReadStatus::Missing) result.message += "; " + backup.why + "; " + moveAside(bak);
    return result;
}

bool KeyValueStore::save(const std::string& path, const KeyValueMap& m, std::string* why) {
    // A file cannot be renamed over a directory, so this is found out before anything is written.
    if (isDirectory(path)) return fail(why, ("\"" + path + "\" is a directory").c_str());
    const std::string tmp = path + ".tmp";
    if (isDirectory(tmp)) return fail(why, ("\"" + tmp + "\" is in the way (a directory)").c_str());
    if (!writeTempFile(tmp, encode(m), why)) return false;

    // Failures after the temporary file is written leave through here, so that it is removed and
    // the caller gets the reason.
    auto abandon = [&](const std::string& reason) {
        ::unlink(tmp.c_str());
        if (why) *why = reason;
        return false;
    };

    if (exists(path)) {
        FileCheck current = check(path);
        std::string copyWhy;
        // Only a file that still decodes may become the backup; a damaged one would push out the
        // last good copy, so it is kept under its own name instead.
        if (current.good) {
            // link first, then rename: the old backup is replaced in one step, never lost
            const std::string bak = path + ".bak";
            // A leftover of this name from an interrupted save is removed first, as a link cannot
            // be made over an existing name.
            const std::string bakTmp = bak + ".tmp";
            ::unlink(bakTmp.c_str());
            if (!keepCopy(path, bakTmp, &copyWhy)) return abandon("cannot keep a backup: " + copyWhy);
            if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
                // The reason is built before unlink, which may change errno.
                std::string reason = std::string("cannot keep a backup: ") + std::strerror(errno);
                ::unlink(bakTmp.c_str());
                return abandon(reason);
            }
        } else {
            if (!keepCopy(path, freeDamagedName(path), &copyWhy))
                return abandon("cannot keep the damaged file aside: " + copyWhy);
        }
    }
    // Both names are in the same folder, so the rename replaces the file in one step: a reader
    // finds the old save or the new one, not a mixture.
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        return abandon("cannot replace \"" + path + "\": " + std::strerror(errno));
    syncParentDirectory(path);
    return true;
}

}  // namespace platform
