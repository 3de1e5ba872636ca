// What the translation check treats as fixed: a table of English texts and translations.
#include <gtest/gtest.h>

#include "text_marks.h"

namespace {

using lang_test::textMarks;

// agree is the expected result of comparing the two mark lists. It says nothing about the wording,
// which the marks ignore.
struct MarkCase {
    const char* english;
    const char* translation;
    bool agree;
};

// In "Finish 10 levels with three stars" only "number 10" is marked, so a translation that writes
// the three as a digit adds "number 3" and disagrees. "Stars: 3/45" gives "number 3", "number 45"
// and "symbol /", so "3 de 45" fails for the lost slash alone.
const MarkCase kCases[] = {
    {"Make 150 moves", "Haz 150 movimientos", true},
    {"Make 150 moves", "Haz 15 movimientos", false},
    {"Make 150 moves", "Haz ciento cincuenta movimientos", false},
    {"Make 2000 moves", "移動 ２０００ 回", false},                  // full-width digits are not the number
    {"Finish 10 levels with three stars", "10개 레벨을 별 세 개로 클리어하세요", true},
    {"Finish 10 levels with three stars", "별 3개로 10개 레벨 클리어", false},
    {"Episode IV", "Episodio IV", true},
    {"Episode IV", "Episodio VI", false},
    {"Episode IV", "Episodio 4", false},
    {"Finish the last level of episode XII", "完成章节 XII 的最后一关", true},
    {"Finish the last level of episode XII", "エピソード XIIの最後", true},
    {"Episode X", "Эпизод X", true},
    {"Episode X", "Эпизод Х", false},                               // Cyrillic Ha is not a numeral
    {"Ice", "IJs", true},                                          // I inside a word
    {"Levels", "I livelli", false},                                // a standalone I reads as a numeral
    {"Visit Quillop", "Besuche Quillop", true},
    {"Visit Quillop", "Besuche Quilop", false},
    {"Quillop team", "Quillop-Team", true},
    {"Thank you!", "¡Gracias!", true},
    {"Thank you!", "ありがとう！", true},
    {"Sure?", "Sûr ?", true},
    {"Stars: 3/45", "Étoiles : 3/45", true},
    {"Stars: 3/45", "Étoiles : 3 de 45", false},
    {"Got %d eggs", "%d aaien", true},
    {"Got %d eggs", "%s aaien", false},
    {"Got {count} eggs", "{count} Eier", true},
    {"Got {count} eggs", "{anzahl} Eier", false},
    {"100% done", "100 % fait", true},
    {"100% done", "100 pour cent", false},
    {"Level 1 of 3", "3 中的第 1 关", true},                         // order may change
    {"Spin!", "Draai!", true},
};

TEST(TextMarks, AgreeExactlyWhereTheFixedPartsMatch) {
    // The equality itself is compared with agree, so a false row fails when the marks match by
    // mistake. This guards against a scan that finds too little.
    for (const MarkCase& c : kCases)
        EXPECT_EQ(textMarks(c.english) == textMarks(c.translation), c.agree)
            << '"' << c.english << "\" / \"" << c.translation << '"';
}

TEST(TextMarks, TextsWithoutLettersAreCopiedAsTheyAre) {
    EXPECT_FALSE(lang_test::hasLetter("???"));
    // The full-width question mark is U+FF1F, inside the excluded range U+FF00 to U+FF20; digits
    // and "/" lie below every letter range.
    EXPECT_FALSE(lang_test::hasLetter("？？？ 1/2"));
    // These characters lie above U+1100 and outside the excluded blocks, so they count although
    // isWordLetter rejects them.
    EXPECT_TRUE(lang_test::hasLetter("秘密"));
    // One letter anywhere is enough.
    EXPECT_TRUE(lang_test::hasLetter("ok?"));
}

}  // namespace
