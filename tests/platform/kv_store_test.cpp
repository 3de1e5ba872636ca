/*
 * Tests the save file format and its handling on disk. encode turns a map of numbers and texts
 * into bytes with a header, the entries and a closing checksum, and decode accepts only a
 * complete, undamaged and well-formed copy. save goes through a ".tmp" file and keeps the previous
 * good file as ".bak"; load reports through its status whether the map came from the file, from
 * the backup or from neither. Damaged files are preserved under numbered ".damaged-" names. Tests
 * work in a temporary folder and often build on this order: two saves are needed before a backup
 * exists.
 */
#include "platform/kv_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "test_world.h"
#include "tests/support/full_disk.h"

using platform::KeyValueMap;
using platform::KeyValueStore;
using platform::LoadStatus;
using platform_test::fileExists;
using platform_test::readFile;
using platform_test::TempDir;
using platform_test::writeFile;

namespace {

// Values that a careless format would lose: an equals sign inside a key, line breaks, an empty
// key, an empty text and a zero byte. The last needs the explicit length 3, as a plain C string
// would end after "a".
KeyValueMap sample() {
    return {
        {"eggs", 1250},
        {"negative", -3.5},
        {"tiny", 1e-300},
        {"language", "fr"},
        {"with=equals", "a=b=c"},
        {"lines", "one\ntwo\r\nthree"},
        {"unicode", "日本語 — ünïcödé 🐍"},
        {"empty", ""},
        {"", "empty key"},
        {"nul", std::string("a\0b", 3)},
    };
}

// Equal sizes plus every key of the first map being found in the second prove that both hold the
// same keys. A failed ASSERT leaves only this helper, not the calling test.
void expectSame(const KeyValueMap& a, const KeyValueMap& b) {
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        ASSERT_NE(it, b.end()) << k;
        EXPECT_EQ(v.isText(), it->second.isText()) << k;
        if (v.isText())
            EXPECT_EQ(v.textRef(), it->second.textRef()) << k;
        else
            EXPECT_EQ(v.number(), it->second.number()) << k;   // exact: stored as IEEE bits
    }
}

// Rewrites the trailing checksum so a test reaches the check behind it.
std::string withChecksum(std::string bytes) {
    // Drops the old checksum. The input must hold at least four bytes, or the subtraction wraps
    // around.
    bytes.resize(bytes.size() - 4);
    // The common CRC-32, computed bit by bit from the lowest bit, over everything before the
    // checksum.
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    c ^= 0xFFFFFFFFu;
    // Appended lowest byte first: 0x11223344 becomes 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((c >> (8 * i)) & 0xFF));
    return bytes;
}

// Overwrites four existing bytes in the same low-byte-first order. The checksum no longer fits
// afterwards, so callers pass the result through withChecksum.
void putU32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

TEST(KeyValueStore, RoundTripKeepsNumbersAndTextsExactly) {
    const KeyValueMap m = sample();
    KeyValueMap back;
    std::string why;
    ASSERT_TRUE(KeyValueStore::decode(KeyValueStore::encode(m), back, &why)) << why;
    expectSame(m, back);
}

TEST(KeyValueStore, RoundTripOfAFullSaveMapThroughTheFile) {
    TempDir dir;
    KeyValueMap m;
    // 837 entries, every third a text: 279 texts and 558 numbers. Multiples of 0.25 are exact in
    // binary, so equality is a fair test.
    for (int i = 0; i < 837; ++i) {
        if (i % 3 == 0)
            m["text" + std::to_string(i)] = "value " + std::to_string(i) + " = ü";
        else
            m["key" + std::to_string(i)] = i * 0.25 - 100;
    }
    std::string why;
    ASSERT_TRUE(KeyValueStore::save(dir.file("SAVE.bin"), m, &why)) << why;
    auto r = KeyValueStore::load(dir.file("SAVE.bin"));
    EXPECT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.map.size(), 837u);
    expectSame(m, r.map);
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(fileExists(dir.file("SAVE.bin.tmp")));
}

TEST(KeyValueStore, NanAndInfinitySurvive) {
    KeyValueMap m{{"nan", std::nan("")}, {"inf", INFINITY}, {"-inf", -INFINITY}, {"-0", -0.0}};
    KeyValueMap back;
    ASSERT_TRUE(KeyValueStore::decode(KeyValueStore::encode(m), back));
    // NaN compares unequal even to itself, so it has to be asked for by kind.
    EXPECT_TRUE(std::isnan(back["nan"].number()));
    EXPECT_EQ(back["inf"].number(), INFINITY);
    EXPECT_EQ(back["-inf"].number(), -INFINITY);
    // -0.0 == 0.0 holds, so only the sign bit shows that the value survived.
    EXPECT_TRUE(std::signbit(back["-0"].number()));
}

TEST(KeyValueStore, EveryTruncationIsRejected) {
    const std::string bytes = KeyValueStore::encode(sample());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // The old entry shows that a failed decode empties the output map, so a caller cannot
        // mistake leftovers for loaded data.
        KeyValueMap out{{"stale", 1}};
        std::string why;
        EXPECT_FALSE(KeyValueStore::decode(bytes.substr(0, n), out, &why)) << "length " << n;
        EXPECT_TRUE(out.empty()) << "length " << n;
        EXPECT_FALSE(why.empty());
    }
}

TEST(KeyValueStore, EveryDamagedByteIsRejected) {
    const std::string bytes = KeyValueStore::encode(sample());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Flips the lowest bit, the highest bit and all eight. CRC-32 detects every change
        // confined to a single byte, and damage to the checksum bytes themselves is covered as
        // well.
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::string bad = bytes;
            bad[i] = static_cast<char>(bad[i] ^ flip);
            KeyValueMap out;
            EXPECT_FALSE(KeyValueStore::decode(bad, out)) << "byte " << i << " flip " << int(flip);
        }
    }
}

TEST(KeyValueStore, StructuralFaultsBehindAValidChecksumAreRejected) {
    // Offsets used below: magic at 0, version at 4, entry count at 8, first entry at 12, checksum
    // in the last four bytes. They rely on "a" being written before "b".
    const std::string good = KeyValueStore::encode({{"a", 1}, {"b", "x"}});
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string wrongVersion = good;
    putU32(wrongVersion, 4, 2);
    std::string countTooHigh = good;
    // Claims three entries where two exist, so reading the third must stop at the end of the data.
    putU32(countTooHigh, 8, 3);
    std::string countTooLow = good;
    // With a count of one, the bytes of "b" are left over and must be noticed.
    putU32(countTooLow, 8, 1);
    std::string hugeCount = good;
    // A count this large must be turned down by the data running out, not by trying to make room
    // for it.
    putU32(hugeCount, 8, 0xFFFFFFFFu);
    std::string hugeKey = good;
    // The length field of the first key now reaches far beyond the end of the data.
    putU32(hugeKey, 12, 0x7FFFFFFFu);
    std::string badTag = good;
    badTag[12 + 4 + 1] = 7;   // first entry "a": length, key, tag
    std::string trailing = good;
    // Inserted ahead of the checksum, so the extra bytes count as content and the checksum can be
    // made to match.
    trailing.insert(trailing.size() - 4, "zz");
    std::string duplicate = KeyValueStore::encode({{"a", 1}, {"b", 2}});
    // Offset 30: 12 header, 4 key length, 1 key, 1 tag and 8 number bytes for the first entry,
    // then the 4 length bytes of the second key.
    duplicate[12 + 4 + 1 + 1 + 8 + 4] = 'a';   // the second key becomes "a"
    // Every case but the empty one gets a matching checksum, so the checksum test cannot hide the
    // check that is meant. The empty one has no four bytes to replace.
    const Case cases[] = {
        {"wrong version", withChecksum(wrongVersion)},
        {"count too high", withChecksum(countTooHigh)},
        {"count too low", withChecksum(countTooLow)},
        {"huge count", withChecksum(hugeCount)},
        {"huge key length", withChecksum(hugeKey)},
        {"unknown type", withChecksum(badTag)},
        {"trailing bytes", withChecksum(trailing)},
        {"duplicate key", withChecksum(duplicate)},
        {"bad magic", withChecksum("QLSX" + good.substr(4))},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        KeyValueMap out;
        std::string why;
        EXPECT_FALSE(KeyValueStore::decode(c.bytes, out, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
    // the version is named as such, so a file from a newer game is not called damaged
    std::string why;
    KeyValueMap out;
    KeyValueStore::decode(withChecksum(wrongVersion), out, &why);
    EXPECT_NE(why.find("version"), std::string::npos) << why;
}

TEST(KeyValueStore, MissingFileIsAFirstLaunch) {
    TempDir dir;
    auto r = KeyValueStore::load(dir.file("SAVE.bin"));
    // A status of its own, so that a new player is not told about a damaged save.
    EXPECT_EQ(r.status, LoadStatus::Missing);
    EXPECT_TRUE(r.map.empty());
}

TEST(KeyValueStore, SaveKeepsThePreviousGoodFileAsBackup) {
    TempDir dir;
    const std::string path = dir.file("SAVE.bin");
    ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 1}}));
    // The first save has no predecessor to keep.
    EXPECT_FALSE(fileExists(path + ".bak"));
    ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 2}}));
    ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 3}}));
    KeyValueMap bak;
    ASSERT_TRUE(KeyValueStore::decode(readFile(path + ".bak"), bak));
    // Only one generation is kept: after saving 1, 2 and 3 the backup holds 2.
    EXPECT_EQ(bak["eggs"].number(), 2);
    EXPECT_EQ(KeyValueStore::load(path).map["eggs"].number(), 3);
}

TEST(KeyValueStore, DamagedOrEmptyFileFallsBackToTheBackupAndIsKeptAside) {
    // An empty file, bytes without the right start, and the right magic cut off one byte later.
    for (const std::string& damage : {std::string(), std::string("garbage"), std::string("QLSV\x01")}) {
        TempDir dir;
        const std::string path = dir.file("SAVE.bin");
        ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 10}}));
        // After the second save the file holds 20 and the backup 10, so the value loaded below
        // tells which of them was used.
        ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 20}}));
        writeFile(path, damage);

        auto r = KeyValueStore::load(path);
        EXPECT_EQ(r.status, LoadStatus::FromBackup);
        EXPECT_EQ(r.map["eggs"].number(), 10);
        EXPECT_FALSE(r.message.empty());
        ASSERT_TRUE(fileExists(path + ".damaged-1"));
        EXPECT_EQ(readFile(path + ".damaged-1"), damage);

        // the next save starts afresh without touching the good backup
        ASSERT_TRUE(KeyValueStore::save(path, r.map));
        EXPECT_EQ(KeyValueStore::load(path).status, LoadStatus::Loaded);
        KeyValueMap bak;
        ASSERT_TRUE(KeyValueStore::decode(readFile(path + ".bak"), bak));
        // Had the save turned the damaged file into the backup, the only good copy would be lost.
        EXPECT_EQ(bak["eggs"].number(), 10);
    }
}

TEST(KeyValueStore, BothFilesDamagedIsReportedAndBothAreKept) {
    TempDir dir;
    const std::string path = dir.file("SAVE.bin");
    writeFile(path, "main is junk");
    writeFile(path + ".bak", "backup is junk");
    auto r = KeyValueStore::load(path);
    EXPECT_EQ(r.status, LoadStatus::Damaged);
    EXPECT_TRUE(r.map.empty());
    EXPECT_FALSE(r.message.empty());
    // Both are kept under their full names, so the damaged backup does not collide with the
    // damaged main file.
    EXPECT_EQ(readFile(path + ".damaged-1"), "main is junk");
    EXPECT_EQ(readFile(path + ".bak.damaged-1"), "backup is junk");
}

TEST(KeyValueStore, SavingOverADamagedFileKeepsACopyOfIt) {
    TempDir dir;
    const std::string path = dir.file("SAVE.bin");
    writeFile(path + ".damaged-1", "an older casualty");
    writeFile(path, "damaged bytes");
    // No load comes first, so save itself has to notice that the file it replaces is damaged and
    // set it aside under the next free number, here 2.
    ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 5}}));
    EXPECT_EQ(readFile(path + ".damaged-1"), "an older casualty");
    EXPECT_EQ(readFile(path + ".damaged-2"), "damaged bytes");
    EXPECT_FALSE(fileExists(path + ".bak"));   // damaged bytes are no backup
    EXPECT_EQ(KeyValueStore::load(path).map["eggs"].number(), 5);
}

TEST(KeyValueStore, FailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string path = dir.file("SAVE.bin");
    ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 7}}));
    const std::string before = readFile(path);

    // the temporary file cannot be created: a directory is in its place
    std::filesystem::create_directory(path + ".tmp");
    // Content in the directory keeps a plain remove from clearing it out of the way.
    writeFile(path + ".tmp/keep", "x");
    std::string why;
    EXPECT_FALSE(KeyValueStore::save(path, {{"eggs", 8}}, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(readFile(path), before);
    // No backup appears either: the failure comes before the old file's state on disk is changed.
    EXPECT_FALSE(fileExists(path + ".bak"));

    // the target itself is a directory
    const std::string dirPath = dir.file("folder");
    std::filesystem::create_directory(dirPath);
    EXPECT_FALSE(KeyValueStore::save(dirPath, {{"eggs", 1}}, &why));
    EXPECT_TRUE(std::filesystem::is_directory(dirPath));
    // Here the temporary file could be written and only the last step failed, so it must be
    // cleaned up.
    EXPECT_FALSE(fileExists(dirPath + ".tmp"));

    // the folder does not exist
    EXPECT_FALSE(KeyValueStore::save(dir.file("missing/SAVE.bin"), {{"eggs", 1}}, &why));
}

TEST(KeyValueStore, ASaveThatRunsOutOfSpaceLeavesTheSaveAndItsBackupAsTheyWere) {
    // The long text makes the file several thousand bytes, so that half of it is a real partial
    // write.
    const KeyValueMap next{{"eggs", 3}, {"language", std::string(5000, 'x')}};
    const std::size_t whole = KeyValueStore::encode(next).size();
    // no room at all, a few bytes, half the file, all but its last byte
    for (std::size_t room : {std::size_t(0), std::size_t(7), whole / 2, whole - 1}) {
        TempDir dir;
        const std::string path = dir.file("SAVE.bin");
        ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 1}}));
        ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 2}}));
        const std::string save = readFile(path), backup = readFile(path + ".bak");
        std::string why;
        {
            test_support::FullDisk full(room);
            EXPECT_FALSE(KeyValueStore::save(path, next, &why)) << room;
        }
        // The system's own reason must reach the caller, not just a general failure.
        EXPECT_NE(why.find("No space left on device"), std::string::npos) << why;
        EXPECT_EQ(readFile(path), save) << room;
        EXPECT_EQ(readFile(path + ".bak"), backup) << room;
        EXPECT_FALSE(fileExists(path + ".tmp")) << room;
        const auto loaded = KeyValueStore::load(path);
        EXPECT_EQ(loaded.status, LoadStatus::Loaded);
        EXPECT_EQ(loaded.map.at("eggs").number(), 2);

        // room again: the same save goes through and the old file becomes the backup
        ASSERT_TRUE(KeyValueStore::save(path, next, &why)) << why;
        EXPECT_EQ(readFile(path + ".bak"), save);
        EXPECT_EQ(KeyValueStore::load(path).map.at("eggs").number(), 3);
    }
}

TEST(KeyValueStore, SavedFileIsPrivateToTheUser) {
    TempDir dir;
    const std::string path = dir.file("SAVE.bin");
    ASSERT_TRUE(KeyValueStore::save(path, {{"eggs", 1}}));
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask keeps only the permission bits: read and write for the owner, nothing for others.
    // With a usual umask a plainly created file would be readable by others, so the mode must be
    // set on purpose.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
