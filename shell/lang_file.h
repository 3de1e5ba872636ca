#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

// The language-file line form: the key before the line's first "=", the text after it.
// Files are UTF-8; a leading byte-order mark is dropped and carriage returns are not part
// of any line, so CRLF files read like LF files.
//
// Our saved form escapes with a backslash what the line form cannot carry: "\\" is a
// backslash, "\n" a line feed, "\r" a carriage return, and "\=" an "=" inside a key. A
// backslash before any other character stays as it is, so hand-written files read as
// written unless they use one of those four pairs.

enum class LineSplit {
    File,       // a final line feed ends the last line
    Download,   // every line feed starts a new line, so a final one leaves an empty last line
};

using LanguageEntry = std::function<void(std::string key, std::string text)>;
using LanguageError = std::function<void(std::size_t lineIndex)>;   // a line without "="

void readLanguageText(std::string_view bytes, LineSplit split, const LanguageEntry& entry,
                      const LanguageError& invalid);

// One "key=text" line per entry, in the map's order, each ending with a line feed; reads
// back to the same map.
std::string writeLanguageText(const std::map<std::string, std::string>& entries);

std::string escapeLanguageKey(std::string_view key);
std::string escapeLanguageText(std::string_view text);

}  // namespace game
