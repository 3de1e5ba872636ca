/*
 * Checks the translation module's local half: reading and writing language files, looking up
 * texts, and the handling of records and the current language. Most tests write small files into
 * the fixture's language folder, load them into a record and look at the outcome through xlt(),
 * the record's map and the shared error list. Loading adds to a record, while lookups go to the
 * current one, so the order of create, load and destroy matters throughout. The last two tests
 * call the text reader and writer directly, without the fixture.
 */
#include "shell/globals.h"
#include "shell/lang_file.h"
#include "shell/languages.h"
#include "shell/save_info.h"
#include "shell/xlt.h"
#include "shell/xlt_web.h"
#include "shell_fixture.h"

namespace {

using namespace game;
using shell_test::ShellTest;

class XltTest : public ShellTest {};

// Covers the line rules in one file: a leading byte order mark and a carriage return at the end of
// a line are dropped, the first "=" splits the line, blanks are kept, and a repeated key takes its
// last text. The key and the text may each be empty, but a line without "=" is an error.
TEST_F(XltTest, LookupFollowsTheLineForm) {
    writeLang("english.lang",
              "\xEF\xBB\xBF"
              "k1=a=b\r\n"
              "k2=x\n"
              "k2=y\n"
              "\n"
              "\n"
              "\r\n"
              "empty=\n"
              "=no key\n"
              "spaced key = text with blanks \n"
              "no separator here\n"
              "utf=Zoë 日本\n"
              "last=without line feed");
    const XltHandle rec = xlt_lang_create("en");
    // The first record created is already current, so xlt() below reads from it without a call to
    // xlt_set_language.
    ASSERT_EQ(xlt_lang_load_sentences(rec, "english.lang"), 1);
    const std::pair<const char*, const char*> found[] = {
        {"k1", "a=b"}, {"k2", "y"}, {"empty", ""}, {"", "no key"}, {"spaced key ", " text with blanks "},
        {"utf", "Zoë 日本"}, {"last", "without line feed"},
    };
    for (const auto& [key, text] : found) EXPECT_EQ(xlt(key), text) << key;
    // An unknown key gives nullopt, which differs from "empty", whose text is an empty string.
    EXPECT_EQ(xlt("nokey"), std::nullopt);
    EXPECT_EQ(xlt("no separator here"), std::nullopt);
    // three empty lines (one with CRLF) and the line without "="
    const std::vector<std::string> errors(4, "invalid key in file english.lang");
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST, errors);
}

TEST_F(XltTest, ThreeEmptyLinesGiveThreeErrors) {
    writeLang("a.lang", "\n\n\n");
    EXPECT_EQ(xlt_lang_load_sentences(xlt_lang_create("en"), "a.lang"), 1);
    // Files count the line feeds here: the end of the file after the third one is not a fourth
    // line.
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST, std::vector<std::string>(3, "invalid key in file a.lang"));
}

TEST_F(XltTest, AMissingFileLoadsNothingAndRecordsNothing) {
    const XltHandle rec = xlt_lang_create("de");
    xlt_lang_add_sentence(rec, "kept", "still here");
    // The return value is the only sign of a missing file. Texts already in the record stay as
    // they were.
    EXPECT_EQ(xlt_lang_load_sentences(rec, "german.lang"), 0);
    EXPECT_EQ(xlt("kept"), "still here");
    EXPECT_TRUE(xlt_state().XLT_ERROR_LIST.empty());
}

TEST_F(XltTest, ANameThatIsAPathIsNotRead) {
    writeLang("english.lang", "k=v\n");
    // The path leads back to a file that exists, so the 0 comes from refusing the form of the name
    // and not from a missing file.
    EXPECT_EQ(xlt_lang_load_sentences(xlt_lang_create("en"), "../" + lang.path() + "/english.lang"), 0);
    EXPECT_EQ(xlt("k"), std::nullopt);
}

TEST_F(XltTest, OnlyTheFirstRecordBecomesCurrentByItself) {
    const XltHandle a = xlt_lang_create("en");
    const XltHandle b = xlt_lang_create("fr");
    xlt_lang_add_sentence(a, "k", "A");
    xlt_lang_add_sentence(b, "k", "B");
    // Creating the second record leaves the first one current; switching takes an explicit call.
    EXPECT_EQ(xlt_state().XLT_LANGUAGE, a);
    EXPECT_EQ(xlt("k"), "A");
    xlt_set_language(b);
    EXPECT_EQ(xlt("k"), "B");
}

TEST_F(XltTest, FreeingTheCurrentRecordLeavesNoLanguageRatherThanAFreedOne) {
    const XltHandle a = xlt_lang_create("en");
    xlt_lang_add_sentence(a, "k", "A");
    // Destroying the current record does not pick another one, so lookups find nothing until a new
    // record is created or chosen.
    xlt_lang_destroy(a);
    EXPECT_EQ(xlt("k"), std::nullopt);
    EXPECT_EQ(xlt_lang_find(a), nullptr);
    // writes through the stale handle go nowhere; a new record takes over as current
    xlt_lang_add_sentence(a, "k", "again");
    const XltHandle b = xlt_lang_create("fr");
    // Handles are not reused at once. Otherwise the write through a above would show up in b.
    EXPECT_NE(a, b);
    EXPECT_EQ(xlt_state().XLT_LANGUAGE, b);
    EXPECT_EQ(xlt("k"), std::nullopt);
}

TEST_F(XltTest, SwitchingToAnIndexOutsideTheTableIsSafe) {
    writeLang("english.lang", "men1=Version\n");
    language("en");
    // the language list's switch: free, turn the row into a code, build it
    xlt_lang_destroy(globals().language);
    // Rows run from 0 to 11, so 12 is the first one past the end.
    const auto code = languageSelect(12);
    EXPECT_EQ(code, std::nullopt);
    language(code.value_or(""));
    // The old record is gone and no new one was built, so the lookup has to come back empty
    // instead of reaching the freed record.
    EXPECT_EQ(xlt("men1"), std::nullopt);
}

// language() builds a record from the file for the code, makes it current, stores it in globals
// and chooses a font slot. The cases cover the slots 0 to 4.
TEST_F(XltTest, LanguageSetsTheRecordAndTheFontSlot) {
    struct Case {
        const char* code;
        const char* file;
        int font;
    };
    const Case cases[] = {{"en", "english.lang", 0}, {"fy", "frisian.lang", 0}, {"ru", "russian.lang", 1},
                          {"zh", "chinese.lang", 4}, {"ko", "korean.lang", 2},  {"ja", "japanese.lang", 3}};
    for (const Case& c : cases) writeLang(c.file, std::string("men1=") + c.code + "\n");
    for (const Case& c : cases) {
        // language() is given a fresh start each time: the caller frees the old record first, as
        // the language list does.
        if (globals().language != kXltNone) xlt_lang_destroy(globals().language);
        fonts.clear();
        language(c.code);
        EXPECT_EQ(xlt("men1"), c.code);
        EXPECT_EQ(globals().fontBig, c.font);
        // Exactly one font change per switch; fonts was cleared just before.
        EXPECT_EQ(fonts, std::vector<int>{c.font});
        EXPECT_EQ(xlt_state().XLT_LANGUAGE, globals().language);
        EXPECT_EQ(xlt_lang_get_name(globals().language), c.code);
    }
    // outside the table only the drawing font is set again
    const XltHandle before = globals().language;
    fonts.clear();
    language("xx");
    EXPECT_EQ(globals().language, before);
    // Slot 3 is left over from "ja", the last case. An unknown code keeps the record and the slot.
    EXPECT_EQ(fonts, std::vector<int>{3});
}

TEST_F(XltTest, AchievementTextsComeAndGoWithTheScreen) {
    writeLang("german.lang", "men1=Version\nachT3=Titel\n");
    writeLang("germanAch.lang", "achD3=Beschreibung\nachT3=Titel Ach\n");
    // languageAch() is called without a code, so the saved language has to agree with the one just
    // loaded.
    saveInfo().set("language", "de");
    language("de");
    EXPECT_EQ(xlt("achD3"), std::nullopt);
    languageAch();
    EXPECT_EQ(xlt("achD3"), "Beschreibung");
    // Both files define achT3. The achievement file is loaded later into the same record, so its
    // text replaces the first one, while men1 stays.
    EXPECT_EQ(xlt("achT3"), "Titel Ach");
    EXPECT_EQ(xlt("men1"), "Version");
    // leaving the screen
    xlt_lang_destroy(globals().language);
    // A rebuild from the main file is what brings the first achT3 text back, since the replaced
    // text is not kept anywhere.
    language(saveInfo().text("language"));
    EXPECT_EQ(xlt("achD3"), std::nullopt);
    EXPECT_EQ(xlt("achT3"), "Titel");
    languageAch();
    EXPECT_EQ(xlt("achD3"), "Beschreibung");
}

TEST_F(XltTest, LanguageRowsAndCodes) {
    const char* codes[] = {"en", "es", "pt", "fr", "it", "nl", "fy", "de", "ru", "zh", "ko", "ja"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(languageSelect(i), codes[i]);
        saveInfo().set("language", codes[i]);
        // getLangNum() is the inverse of languageSelect(): row 7 gives "de", and a saved "de"
        // gives 7.
        EXPECT_EQ(getLangNum(), i);
    }
    EXPECT_EQ(languageSelect(-1), std::nullopt);
    EXPECT_EQ(languageSelect(12), std::nullopt);
    saveInfo().set("language", "pl");
    EXPECT_EQ(getLangNum(), std::nullopt);
}

TEST_F(XltTest, SavedRecordsReadBackUnchanged) {
    const XltHandle rec = xlt_lang_create("en");
    // Entries that would break a plain key=text line: "=" in a key, line breaks, lone carriage
    // returns, and backslashes that must not be mistaken for the start of an escape.
    const std::pair<const char*, const char*> entries[] = {
        {"eq", "a=b==c"},          {"lines", "first\nsecond\r\nthird"}, {"key=with=eq", "v"},
        {"back\\slash", "\\n is not a line break\\"}, {"", "empty key"}, {"trail\\", "="},
        {"cr\rkey", "\r"},         {"plain", "Zoë 日本"},               {"empty", ""},
    };
    for (const auto& [k, t] : entries) xlt_lang_add_sentence(rec, k, t);
    ASSERT_TRUE(xlt_lang_save(rec, "saved.lang"));
    const XltHandle back = xlt_lang_create("en");
    ASSERT_EQ(xlt_lang_load_sentences(back, "saved.lang"), 1);
    EXPECT_EQ(xlt_lang_find(back)->map, xlt_lang_find(rec)->map);
    EXPECT_TRUE(xlt_state().XLT_ERROR_LIST.empty());
    // one line per entry
    const std::string text = shell_test::readFile(lang.file("saved.lang"));
    // Nine entries give nine line feeds, so the breaks inside "lines" must have been written in
    // escaped form.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
}

TEST_F(XltTest, SavingToAPathIsRefused) {
    const XltHandle rec = xlt_lang_create("en");
    EXPECT_FALSE(xlt_lang_save(rec, "../escape.lang"));
    // A refused save is recorded as an error, unlike a refused load, which only returns 0.
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST.size(), 1u);
}

TEST_F(XltTest, CopyAddDeleteAndName) {
    const XltHandle a = xlt_lang_create("en");
    const XltHandle b = xlt_lang_create("es");
    xlt_lang_add_sentence(a, "k1", "one");
    xlt_lang_add_sentence(a, "k2", "two");
    xlt_lang_add_sentence(b, "k1", "uno");
    // Without overwrite only missing keys are copied: k2 arrives and k1 keeps "uno". With
    // overwrite, k1 becomes "one".
    xlt_lang_copy(a, b, false);
    EXPECT_EQ(xlt_lang_find(b)->map, (std::map<std::string, std::string>{{"k1", "uno"}, {"k2", "two"}}));
    xlt_lang_copy(a, b, true);
    EXPECT_EQ(xlt_lang_find(b)->map.at("k1"), "one");
    xlt_lang_delete_sentence(b, "k1");
    EXPECT_EQ(xlt_lang_find(b)->map.count("k1"), 0u);
    EXPECT_EQ(xlt_lang_get_name(b), "es");
    xlt_lang_destroy(b);
    // A freed handle gives an empty name, not an error.
    EXPECT_EQ(xlt_lang_get_name(b), "");
}

TEST(LanguageFileForm, DownloadSplitKeepsTheEmptyLastLine) {
    std::vector<std::size_t> bad;
    std::map<std::string, std::string> got;
    auto entry = [&](std::string k, std::string t) { got[k] = t; };
    auto invalid = [&](std::size_t i) { bad.push_back(i); };
    readLanguageText("a=1\nb=2\n", LineSplit::Download, entry, invalid);
    // Pieces count from zero. Splitting at two line feeds leaves "a=1", "b=2" and an empty third
    // piece, number 2, which the download form reports and the file form below does not.
    EXPECT_EQ(bad, std::vector<std::size_t>{2});
    bad.clear();
    readLanguageText("a=1\nb=2\n", LineSplit::File, entry, invalid);
    EXPECT_TRUE(bad.empty());
    readLanguageText("c=3\r\nd=4", LineSplit::Download, entry, invalid);
    EXPECT_TRUE(bad.empty());
    EXPECT_EQ(got, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}));
}

TEST(LanguageFileForm, AKeyThatStartsLikeAByteOrderMarkSurvivesSaving) {
    // The reader drops a byte order mark at the start of a file, so the writer has to protect a
    // first key that begins with the same bytes.
    const std::map<std::string, std::string> entries{{"\xEF\xBB\xBFkey", "v"}};
    std::map<std::string, std::string> back;
    readLanguageText(writeLanguageText(entries), LineSplit::File, [&](std::string k, std::string t) { back[k] = t; },
                     {});
    EXPECT_EQ(back, entries);
}

}  // namespace
