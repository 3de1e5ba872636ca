// Every translation against English: the same keys, the same fixed parts (numbers,
// numerals, placeholders, symbols, the game's name; see text_marks.h), the languages'
// names in their own scripts, and texts the game can draw.
#include <gtest/gtest.h>

#include <set>

#include "runtime/text_layout.h"
#include "shipped_language.h"
#include "text_marks.h"

namespace {

using namespace lang_test;

// A separator goes in only once out holds something, so {"a", "b"} gives "a, b". An empty list
// gives "(none)", which keeps a failure message readable when there is nothing to list.
std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "(none)" : out;
}

// the two files of a language, each with English's file of the same kind
struct FilePair {
    // Both pointers are borrowed. They lead into the static table of languages, which lives until
    // the program ends.
    const LanguageFile* file;
    const LanguageFile* english;
};

// Pairs interface file with interface file and achievement file with achievement file. The result
// points into lang, so the argument must be an element of shippedLanguages() and not a temporary
// copy.
std::vector<FilePair> filesOf(const ShippedLanguage& lang) {
    return {{&lang.ui, &english().ui}, {&lang.ach, &english().ach}};
}

TEST(LanguageFiles, EveryFileReadsCleanly) {
    for (const ShippedLanguage& lang : shippedLanguages())
        for (const LanguageFile* f : {&lang.ui, &lang.ach}) {
            // A file that was not found has no invalid lines and no repeated keys, so the two
            // checks below would pass on it. The assertion ends the whole test at the first such
            // file.
            ASSERT_TRUE(f->found) << f->name << " is missing";
            EXPECT_EQ(f->invalidLines, 0u) << f->name << ": lines without \"=\"";
            EXPECT_TRUE(f->repeatedKeys.empty()) << f->name << ": keys given twice: " << joined(f->repeatedKeys);
        }
}

TEST(LanguageFiles, EveryFileHoldsExactlyTheKeysOfEnglish) {
    for (const ShippedLanguage& lang : shippedLanguages()) {
        for (const FilePair& p : filesOf(lang)) {
            std::vector<std::string> missing, unknown;
            // Keys are compared in both directions because equal sizes prove nothing: a misspelt
            // key is one missing and one unknown at the same time.
            for (const auto& [key, text] : p.english->texts)
                if (!p.file->texts.count(key)) missing.push_back(key);
            for (const auto& [key, text] : p.file->texts)
                if (!p.english->texts.count(key)) unknown.push_back(key);
            EXPECT_TRUE(missing.empty()) << p.file->name << " lacks " << joined(missing);
            EXPECT_TRUE(unknown.empty()) << p.file->name << " holds keys English lacks: " << joined(unknown);
        }
    }
}

TEST(LanguageFiles, NumbersNumeralsPlaceholdersAndSymbolsAgreeWithEnglish) {
    for (const ShippedLanguage& lang : shippedLanguages()) {
        for (const FilePair& p : filesOf(lang)) {
            for (const auto& [key, englishText] : p.english->texts) {
                // The loop walks English's keys, so a key found only in the translation is left to
                // the key test.
                const auto it = p.file->texts.find(key);
                if (it == p.file->texts.end()) continue;   // reported by the key test
                const std::string& text = it->second;
                if (!hasLetter(englishText)) {
                    EXPECT_EQ(text, englishText) << p.file->name << " " << key << ": a text without letters is copied";
                    continue;
                }
                // Both lists come sorted, so plain equality ignores word order but not a lost or
                // doubled part: "Make 150 moves" gives "number 150", and "Haz 15 movimientos"
                // gives "number 15".
                EXPECT_EQ(textMarks(text), textMarks(englishText))
                    << p.file->name << " " << key << ": \"" << text << "\" against English \"" << englishText
                    << "\"\n  its marks: " << joined(textMarks(text))
                    << "\n  English's: " << joined(textMarks(englishText));
            }
        }
    }
}

TEST(LanguageFiles, LanguageNamesAreTheSameInEveryFile) {
    for (const ShippedLanguage& lang : shippedLanguages())
        for (const auto& [key, text] : lang.ui.texts)
            if (namedLanguage(key) >= 0) {
                const auto it = english().ui.texts.find(key);
                // Must be an assertion, since the next line dereferences the iterator.
                ASSERT_NE(it, english().ui.texts.end()) << key;
                EXPECT_EQ(text, it->second) << lang.ui.name << " " << key << ": each name is written in its own language";
            }
}

TEST(LanguageFiles, TextsAreValidUtf8WithoutEdgeSpaces) {
    for (const ShippedLanguage& lang : shippedLanguages())
        for (const LanguageFile* f : {&lang.ui, &lang.ach})
            for (const auto& [key, text] : f->texts) {
                // An expectation lets the test go on, so the empty text is skipped by hand:
                // front() and back() are undefined on an empty string.
                EXPECT_FALSE(text.empty()) << f->name << " " << key;
                if (text.empty()) continue;
                // the text is centred or aligned as a whole, so a blank at an end shifts it
                EXPECT_NE(text.front(), ' ') << f->name << " " << key;
                EXPECT_NE(text.back(), ' ') << f->name << " " << key;
                // nextCodePoint moves i forward itself, which is why the loop has no step. It
                // gives U+FFFD for bytes it cannot decode; one report per text is enough, hence
                // the break.
                for (std::size_t i = 0; i < text.size();)
                    if (rt::nextCodePoint(text, i) == 0xFFFD) {
                        ADD_FAILURE() << f->name << " " << key << ": not UTF-8 at byte " << i;
                        break;
                    }
            }
}

// tools/copy_english_lang.sh fills untranslated languages with English; a shipped
// language is translated
TEST(LanguageFiles, NoLanguageIsAPlainCopyOfEnglish) {
    for (const ShippedLanguage& lang : shippedLanguages()) {
        // Comparing addresses works because english() returns a reference to an element of the
        // same static vector.
        if (&lang == &english()) continue;
        for (const FilePair& p : filesOf(lang)) {
            // Single equal texts are legitimate, such as language names and texts without letters,
            // so they are only counted.
            std::size_t same = 0;
            for (const auto& [key, text] : p.file->texts) {
                const auto it = p.english->texts.find(key);
                if (it != p.english->texts.end() && it->second == text) ++same;
            }
            // One differing text is enough to pass, and each file of a language is judged by
            // itself. An empty file fails too, as 0 is not less than 0.
            EXPECT_LT(same, p.file->texts.size()) << p.file->name << " is English";
        }
    }
}

}  // namespace
