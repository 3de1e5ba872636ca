/*
 * Checks a store of text files confined to one folder, often from outside it: tests plant or
 * inspect files with the plain helpers and compare that with what the store reports. The name
 * check is tested alone first, then through the store's methods. New text goes through a
 * neighbouring file with .tmp added to its name; two tests block that name to force a failure and
 * then look at what is left under the real one.
 */
#include "platform/text_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_world.h"

using platform::FolderTextFiles;
using platform::isSafeFileName;
using platform_test::fileExists;
using platform_test::TempDir;

TEST(TextFiles, FileNameChecks) {
    struct Case {
        std::string name;
        bool ok;
    };
    // A name must be a single path component, and even a harmless-looking double dot inside it is
    // refused. Its length may reach 255 but not 256. The NUL case passes its length of 5, because
    // a string built from the literal alone would stop after "nul" and test an acceptable name.
    const Case cases[] = {
        {"levelCreator1.txt", true},
        {"levelInfo12.txt", true},
        {"English.txt", true},
        {"日本語.txt", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../SAVE.bin", false},
        {"a/../../b", false},
        {"sub/file.txt", false},
        {"/etc/passwd", false},
        {"..\\evil", false},
        {"a\\b", false},
        {"name..txt", false},
        {"line\nbreak", false},
        {std::string("nul\0x", 5), false},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafeFileName(c.name), c.ok) << '"' << c.name << '"';
}

TEST(TextFiles, WriteReadExistsRemove) {
    TempDir dir;
    FolderTextFiles files(dir.path());
    EXPECT_FALSE(files.exists("levelCreator1.txt"));
    EXPECT_FALSE(files.read("levelCreator1.txt").has_value());

    const std::string text = "1\n2\n-4\nü=ß\n";
    ASSERT_TRUE(files.write("levelCreator1.txt", text));
    EXPECT_TRUE(files.exists("levelCreator1.txt"));
    EXPECT_EQ(files.read("levelCreator1.txt").value_or(""), text);
    EXPECT_FALSE(fileExists(dir.file("levelCreator1.txt.tmp")));

    ASSERT_TRUE(files.write("levelCreator1.txt", "replaced"));
    EXPECT_EQ(files.read("levelCreator1.txt").value_or(""), "replaced");

    EXPECT_TRUE(files.remove("levelCreator1.txt"));
    EXPECT_FALSE(files.exists("levelCreator1.txt"));
    EXPECT_TRUE(files.remove("levelCreator1.txt"));   // already gone is fine
}

TEST(TextFiles, ByteOrderMarkIsDropped) {
    TempDir dir;
    // EF BB BF is the UTF-8 byte order mark. The last escape ends before "key" only because k is
    // not a hex digit; text starting with a to f would be drawn into it.
    platform_test::writeFile(dir.file("French.txt"), "\xEF\xBB\xBFkey=texte\n");
    FolderTextFiles files(dir.path());
    EXPECT_EQ(files.read("French.txt").value_or(""), "key=texte\n");
}

TEST(TextFiles, UnsafeNamesNeverReachTheDisk) {
    TempDir outer;
    std::filesystem::create_directory(outer.file("data"));
    platform_test::writeFile(outer.file("secret.txt"), "outside");
    // The store is rooted in data, one level below the secret file, so ../secret.txt leads to a
    // file that does exist and a refusal cannot be mistaken for a missing file.
    FolderTextFiles files(outer.file("data"));

    std::string why;
    EXPECT_FALSE(files.read("../secret.txt", &why).has_value());
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(files.exists("../secret.txt"));
    EXPECT_FALSE(files.write("../secret.txt", "overwritten", &why));
    EXPECT_FALSE(files.remove("../secret.txt", &why));
    EXPECT_FALSE(files.write("/tmp/quillop-escape.txt", "x"));
    EXPECT_EQ(platform_test::readFile(outer.file("secret.txt")), "outside");
    EXPECT_FALSE(fileExists("/tmp/quillop-escape.txt"));
}

TEST(TextFiles, FailedWriteKeepsTheOldText) {
    TempDir dir;
    FolderTextFiles files(dir.path());
    ASSERT_TRUE(files.write("levelInfo0.txt", "old"));
    std::filesystem::create_directory(dir.file("levelInfo0.txt.tmp"));
    // With something inside, the folder cannot be cleared away by a plain remove, so the temporary
    // file cannot be made and the write has to fail.
    platform_test::writeFile(dir.file("levelInfo0.txt.tmp/x"), "x");
    std::string why;
    EXPECT_FALSE(files.write("levelInfo0.txt", "new", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(files.read("levelInfo0.txt").value_or(""), "old");
}

TEST(TextFiles, CreateNeverReplaces) {
    TempDir dir;
    FolderTextFiles files(dir.path());
    ASSERT_TRUE(files.create("levelInfo0.txt", "first\n"));
    EXPECT_EQ(files.read("levelInfo0.txt").value_or(""), "first\n");
    std::string why;
    EXPECT_FALSE(files.create("levelInfo0.txt", "second\n", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(files.read("levelInfo0.txt").value_or(""), "first\n");
    // A refused create must not leave its temporary file behind either.
    EXPECT_FALSE(fileExists(dir.file("levelInfo0.txt.tmp")));
    EXPECT_FALSE(files.create("../levelInfo1.txt", "x"));
}

TEST(TextFiles, FailedCreateLeavesNoFile) {
    TempDir dir;
    FolderTextFiles files(dir.path());
    // the temporary file cannot be made: a folder stands in its place
    std::filesystem::create_directory(dir.file("levelCreator1.txt.tmp"));
    platform_test::writeFile(dir.file("levelCreator1.txt.tmp/x"), "x");
    std::string why;
    EXPECT_FALSE(files.create("levelCreator1.txt", "18\n34\n", &why));
    EXPECT_FALSE(why.empty());
    // A half-made file under this name would make the next create() refuse it, so a failure has to
    // leave the name free.
    EXPECT_FALSE(files.exists("levelCreator1.txt"));
}
