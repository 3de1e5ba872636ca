/*
 * Reduces a text to a sorted list of tagged strings, one for each part a translation has to keep,
 * so that two texts agree when their lists are equal. The UTF-8 is first decoded to code points,
 * since the scan looks ahead and behind by index. At each position it tries the name, digits,
 * numerals, placeholders and symbols in that order, and a match uses up its characters, so nothing
 * is marked twice.
 */
#include "text_marks.h"

#include <algorithm>

#include "runtime/text_layout.h"

namespace lang_test {

namespace {

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) out += rt::nextCodePoint(s, i);
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 and 6 bits: "×", U+00D7, becomes 0xC3 0x97.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// letters of the alphabetic scripts, which glue a run of I/V/X into a word
bool isWordLetter(char32_t c) {
    if (isAsciiLetter(c)) return true;
    // U+00D7 and U+00F7 are the signs "×" and "÷", which sit among the accented Latin letters.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    return (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F);
}

// From U+1100 on everything counts as a letter except the listed blocks of symbols, CJK
// punctuation and full-width signs and digits. Chinese and kana are letters here but not in
// isWordLetter, so "XIIの" still yields the numeral XII.
bool isLetterOfAnyScript(char32_t c) {
    if (isWordLetter(c)) return true;
    return c >= 0x1100 && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) &&
           !(c >= 0xFF00 && c <= 0xFF20) && !(c >= 0xFF3B && c <= 0xFF40) && !(c >= 0xFF5B && c <= 0xFF65);
}

bool isRoman(char32_t c) { return c == 'I' || c == 'V' || c == 'X'; }

constexpr std::u32string_view kSymbols = U"%/+=×#@&*<>|~^_$\\[]{}";
constexpr std::u32string_view kGameName = U"Quillop";

bool isPlaceholderName(char32_t c) { return isAsciiLetter(c) || isDigit(c) || c == '_'; }

// a printf-style placeholder starting at i ("%d", "%1$s", "%%"): its length, else 0
std::size_t printfPlaceholder(const std::u32string& t, std::size_t i) {
    // For "%1$s" j passes the digit, the "$" and the "s", giving 4. In "100% done" a space follows
    // the sign, so the result is 0 and the caller records a symbol.
    std::size_t j = i + 1;
    if (j < t.size() && t[j] == '%') return 2;
    while (j < t.size() && isDigit(t[j])) ++j;
    if (j < t.size() && t[j] == '$') ++j;
    if (j < t.size() && isAsciiLetter(t[j])) return j + 1 - i;
    return 0;
}

// a braced placeholder starting at i ("{count}"): its length, else 0
std::size_t bracedPlaceholder(const std::u32string& t, std::size_t i) {
    std::size_t j = i + 1;
    while (j < t.size() && isPlaceholderName(t[j])) ++j;
    // The first condition turns down "{}", whose braces then count as two symbols.
    if (j > i + 1 && j < t.size() && t[j] == '}') return j + 1 - i;
    return 0;
}

}  // namespace

std::vector<std::string> textMarks(std::string_view utf8) {
    const std::u32string t = decode(utf8);
    std::vector<std::string> marks;
    for (std::size_t i = 0; i < t.size();) {
        const char32_t c = t[i];
        // Comes first because the word skip at the end of the loop would otherwise swallow the
        // name.
        if (t.compare(i, kGameName.size(), kGameName) == 0) {
            marks.push_back("name " + encode(kGameName));
            i += kGameName.size();
            continue;
        }
        if (isDigit(c)) {
            std::size_t j = i;
            while (j < t.size() && isDigit(t[j])) ++j;
            marks.push_back("number " + encode(t.substr(i, j - i)));
            i = j;
            continue;
        }
        // A numeral needs a non-word character or an end of the text on both sides. In "IJs" the
        // run "I" is followed by "J", so control falls through to the word skip.
        if (isRoman(c) && (i == 0 || !isWordLetter(t[i - 1]))) {
            std::size_t j = i;
            while (j < t.size() && isRoman(t[j])) ++j;
            if (j == t.size() || !isWordLetter(t[j])) {
                marks.push_back("numeral " + encode(t.substr(i, j - i)));
                i = j;
                continue;
            }
        }
        std::size_t placeholder = 0;
        if (c == '%') placeholder = printfPlaceholder(t, i);
        if (c == '{') placeholder = bracedPlaceholder(t, i);
        // Using up the whole placeholder keeps the 1 of "%1$s" from also being listed as a number.
        if (placeholder > 0) {
            marks.push_back("placeholder " + encode(t.substr(i, placeholder)));
            i += placeholder;
            continue;
        }
        if (kSymbols.find(c) != std::u32string_view::npos) marks.push_back("symbol " + encode(std::u32string(1, c)));
        // skip the rest of a word so that a later I/V/X inside it is not a numeral
        if (isWordLetter(c)) {
            while (i < t.size() && isWordLetter(t[i]) && t.compare(i, kGameName.size(), kGameName) != 0) ++i;
            // The skip has moved on by at least one character, as the name was ruled out above. It
            // stops before a name, so "Quillop" joined to a preceding word is still found.
            continue;
        }
        ++i;
    }
    // "Level 1 of 3" and a translation naming 3 first both end as "number 1", "number 3".
    // Duplicates stay, so a repeated number must be repeated in the translation.
    std::sort(marks.begin(), marks.end());
    return marks;
}

bool hasLetter(std::string_view utf8) {
    const std::u32string t = decode(utf8);
    return std::any_of(t.begin(), t.end(), isLetterOfAnyScript);
}

}  // namespace lang_test
