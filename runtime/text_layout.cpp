/*
 * Decodes UTF-8 and wraps text to a width. Each paragraph is cut into pieces that must not be
 * split, and the pieces are then joined into lines for as long as the caller's measuring function
 * says they fit. Decoding serves only to choose the break points; the pieces keep the original
 * bytes, malformed ones included.
 */
#include "runtime/text_layout.h"

namespace rt {

// Needs i < s.size(), and moves i by at least one byte, so a loop over the text ends. The bytes E3
// 81 82 have two continuation bytes: the mask 0x3F >> 2 leaves 3, and adding six bits twice gives
// 0x3042.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call reads it afresh as a possible first
        // byte.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

namespace {

// Chinese and Japanese may break between any two characters. Korean separates its words
// with spaces, so Hangul (0x1100-0x11FF, 0xAC00-0xD7AF) breaks only at spaces, like Latin.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation and small kana never start a line.
bool noBreakBefore(char32_t c) {
    static const std::u32string closers =
        U"、。，．・：；？！）」』】〕〉》’”ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
    return closers.find(c) != std::u32string::npos;
}

// A katakana word (loanwords: ショップ) is kept whole, like a Latin word.
bool isKatakana(char32_t c) { return c >= 0x30A0 && c <= 0x30FF; }

struct Piece {
    std::string text;
    bool spaceBefore;
};

// Pieces between break opportunities: words (split at spaces) and single CJK characters.
std::vector<Piece> splitPieces(std::string_view para) {
    std::vector<Piece> out;
    std::string cur;
    // Whether a space stood before the piece being built; when a word splits, its first piece
    // alone carries it.
    bool space = false, curCjk = false;
    char32_t prev = 0;
    auto flush = [&] {
        if (!cur.empty()) out.push_back({cur, space});
        cur.clear();
        space = false;
    };
    for (std::size_t i = 0; i < para.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(para, i);
        if (c == ' ') {
            flush();
            // Leading spaces are dropped and a run of spaces counts as one.
            space = !out.empty();
            prev = c;
            continue;
        }
        const bool cjk = isCjk(c);
        const bool glued = noBreakBefore(c) || (isKatakana(c) && isKatakana(prev));
        prev = c;
        // A break needs a CJK character on at least one side: "A日本、語" becomes "A", "日", "本、" and
        // "語", the comma staying with the character before it.
        if (!cur.empty() && (cjk || curCjk) && !glued) {
            const bool keepSpace = space;
            out.push_back({cur, keepSpace});
            cur.clear();
            space = false;
        }
        cur.append(para.substr(start, i - start));
        curCjk = cjk;
    }
    flush();
    return out;
}

}  // namespace

std::vector<std::string> breakLines(std::string_view utf8, double maxWidth,
                                    const std::function<double(const std::string&)>& width) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (true) {
        const std::size_t nl = utf8.find('\n', pos);
        std::string_view para = utf8.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth <= 0) {
            // Without a width limit the paragraph keeps its spaces as they are.
            lines.emplace_back(para);
        } else {
            std::vector<Piece> pieces = splitPieces(para);
            std::string line;
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                if (k == 0) {
                    // The first piece is taken unmeasured, so an overlong word never leaves an
                    // empty line before it.
                    line = pieces[k].text;
                    continue;
                }
                std::string candidate = line + (pieces[k].spaceBefore ? " " : "") + pieces[k].text;
                if (width(candidate) <= maxWidth) {
                    line = std::move(candidate);
                } else {
                    lines.push_back(std::move(line));
                    // The space at a break is dropped, as the line change replaces it.
                    line = pieces[k].text;
                }
            }
            // An empty paragraph has no pieces and still gives one empty line, as does the end of
            // a text that closes with '\n'.
            lines.push_back(std::move(line));
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return lines;
}

}  // namespace rt
