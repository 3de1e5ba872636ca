// The shipped language files: every text the game looks up, in every language.
#include <set>

#include "platform/text_files.h"
#include "shell/lang_file.h"
#include "shell/languages.h"
#include "shell_fixture.h"

namespace {

using namespace game;

// Both ends are included: range("ach", 1, 4) gives ach1, ach2, ach3 and ach4.
std::set<std::string> range(const std::string& prefix, int from, int to) {
    std::set<std::string> out;
    for (int i = from; i <= to; ++i) out.insert(prefix + std::to_string(i));
    return out;
}

// Written from the list of looked-up keys, not from the files.
std::set<std::string> lookedUpKeys() {
    // The keys that stand alone or do not fit an unbroken range. set6 and set7 are here because
    // the set range below ends at 4; set5 is in neither place, so a file that has it fails as
    // unknown.
    std::set<std::string> keys{"ach0", "achT", "lang", "on", "off", "pause", "push", "push2", "set",
                               "set6", "set7", "title", "title2", "err1", "err2"};
    for (const auto& part : {range("ach", 1, 4), range("achT", 0, 65), range("achD", 0, 65), range("cred", 0, 3),
                             range("lang", 0, 11), range("men", 1, 19), range("over", 0, 2), range("set", 1, 4),
                             range("shop", 0, 17), range("skin", 0, 5), range("skip", 0, 2), range("stat", 0, 3),
                             range("stats", 0, 13), range("tut", 0, 14)})
        keys.insert(part.begin(), part.end());
    return keys;
}

// A repeated key keeps its last text, and invalid counts the calls of the reader's second
// callback.
struct Parsed {
    std::map<std::string, std::string> entries;
    std::size_t invalid = 0;
};

// A file that cannot be read records a failure and gives an empty result, so the caller goes on to
// its other files. EXPECT is needed here, as the ASSERT macros only work in functions that return
// void.
Parsed parse(const std::string& folder, const std::string& name) {
    platform::FolderTextFiles files(folder);
    Parsed p;
    auto text = files.read(name);
    EXPECT_TRUE(text) << name;
    if (!text) return p;
    readLanguageText(
        *text, LineSplit::File, [&](std::string k, std::string t) { p.entries[k] = t; },
        [&](std::size_t) { ++p.invalid; });
    return p;
}

TEST(LanguageFiles, EnglishHasEveryKeyTheGameLooksUp) {
    const Parsed ui = parse(QUILLOP_LANG_DIR, "english.lang");
    const Parsed ach = parse(QUILLOP_LANG_DIR, "englishAch.lang");
    EXPECT_EQ(ui.invalid, 0u);
    EXPECT_EQ(ach.invalid, 0u);
    // The keys of both English files together are compared with the list in both directions, so a
    // missing text fails and so does a leftover one that is not on the list.
    std::set<std::string> have;
    for (const auto& [k, t] : ui.entries) {
        have.insert(k);
        EXPECT_FALSE(t.empty()) << k;
    }
    for (const auto& [k, t] : ach.entries) {
        have.insert(k);
        EXPECT_FALSE(t.empty()) << k;
    }
    const std::set<std::string> want = lookedUpKeys();
    for (const std::string& k : want) EXPECT_TRUE(have.count(k)) << "missing " << k;
    for (const std::string& k : have) EXPECT_TRUE(want.count(k)) << "unknown " << k;
    // the achievement pop-up shows the titles outside the achievements screen too
    for (const std::string& k : range("achT", 0, 65)) EXPECT_TRUE(ui.entries.count(k)) << k;
    EXPECT_EQ(ui.entries.at("lang6"), "Frysk");
}

TEST(LanguageFiles, EveryLanguageHasBothFilesWithTheSameKeys) {
    const Parsed ui = parse(QUILLOP_LANG_DIR, "english.lang");
    const Parsed ach = parse(QUILLOP_LANG_DIR, "englishAch.lang");
    for (const LanguageInfo& info : languageTable()) {
        // English is the yardstick for the key sets. Since the test above ties English to the
        // looked-up keys, equal sets here carry that over to the other languages. The pairs hold
        // pointers so the English maps are not copied for each language.
        for (const auto& [file, english] : {std::pair{info.file, &ui}, std::pair{info.achFile, &ach}}) {
            const Parsed p = parse(QUILLOP_LANG_DIR, file);
            EXPECT_EQ(p.invalid, 0u) << file;
            std::set<std::string> keys, englishKeys;
            for (const auto& e : p.entries) keys.insert(e.first);
            for (const auto& e : english->entries) englishKeys.insert(e.first);
            EXPECT_EQ(keys, englishKeys) << file;
        }
    }
}

}  // namespace
