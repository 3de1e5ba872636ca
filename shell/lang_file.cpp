/*
 * Converts between language-file bytes and key/text pairs. Reading cuts the bytes at line feeds,
 * drops carriage returns, finds the separator in the still escaped line and only then unescapes
 * the two halves, handing them to the caller's callbacks. Writing runs the other way, escaping
 * each key and text so that neither can break the line form.
 */
#include "shell/lang_file.h"

namespace game {

namespace {

std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash that ends the string, or stands before a character outside the four pairs,
        // falls through and is copied as it is.
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char next = s[i + 1];
            if (next == '\\' || next == '=') { out += next; ++i; continue; }
            if (next == 'n') { out += '\n'; ++i; continue; }
            if (next == 'r') { out += '\r'; ++i; continue; }
        }
        out += s[i];
    }
    return out;
}

// the first "=" that is not escaped
std::size_t separator(std::string_view line) {
    // Steps over the character after a backslash, so in "a\=b=c" the second "=" separates and the
    // key is "a=b". In "a\\=c" the two backslashes form a pair and the "=" after them separates.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) { ++i; continue; }
        if (line[i] == '=') return i;
    }
    return std::string_view::npos;
}

void readLine(std::string_view raw, std::size_t index, const LanguageEntry& entry, const LanguageError& invalid) {
    std::string line;
    line.reserve(raw.size());
    // Carriage returns go wherever they stand in the line. An escaped one is still a backslash and
    // an "r" here, so it survives until unescape.
    for (char c : raw)
        if (c != '\r') line += c;
    // The split must come before unescaping, which would make an "=" belonging to the key look
    // like the separator.
    const std::size_t eq = separator(line);
    if (eq == std::string_view::npos) {
        if (invalid) invalid(index);
        return;
    }
    if (entry) entry(unescape(std::string_view(line).substr(0, eq)), unescape(std::string_view(line).substr(eq + 1)));
}

std::string escape(std::string_view s, bool key) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            // Reading splits at the first unescaped "=", so later ones in the text need no
            // backslash; one in a key does.
            case '=':
                if (key) out += "\\=";
                else out += '=';
                break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

void readLanguageText(std::string_view bytes, LineSplit split, const LanguageEntry& entry,
                      const LanguageError& invalid) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::size_t index = 0;
    std::size_t start = 0;
    // "a=1\nb=2\n" gives two lines as a File. As a Download it gives a third, empty line, which
    // has no "=" and is reported as invalid with index 2. Empty input gives no line as a File and
    // one as a Download.
    while (true) {
        const std::size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            // what follows the last line feed: a line of its own, unless a file simply ends there
            if (split == LineSplit::Download || start < bytes.size()) readLine(bytes.substr(start), index, entry, invalid);
            return;
        }
        readLine(bytes.substr(start, lf - start), index++, entry, invalid);
        start = lf + 1;
    }
}

std::string escapeLanguageKey(std::string_view key) { return escape(key, true); }
std::string escapeLanguageText(std::string_view text) { return escape(text, false); }

std::string writeLanguageText(const std::map<std::string, std::string>& entries) {
    std::string out;
    for (const auto& [key, text] : entries) {
        out += escapeLanguageKey(key);
        out += '=';
        out += escapeLanguageText(text);
        out += '\n';
    }
    // a first key that starts like a byte-order mark would lose it on reading
    if (out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.insert(0, "\xEF\xBB\xBF");
    return out;
}

}  // namespace game
