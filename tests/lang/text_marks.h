#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lang_test {

// The parts of a text that every translation keeps exactly as English has them. Words,
// punctuation ("!" is "！" in Japanese, "¡...!" in Spanish), spacing and word order are
// the language's own; these are not:
//  - numbers: every run of ASCII digits ("150", "2000"); a number spelt in words or in
//    full-width digits does not count as one
//  - roman numerals: every run of I, V and X that is not part of a word ("Episode XII",
//    "章节 IV"; not the "I" of Dutch "IJs")
//  - placeholders: printf-style ("%d", "%1$s", "%%") and braced ("{count}")
//  - the symbols % / + = × # @ & * < > | ~ ^ _ $ \ [ ] { } outside placeholders
//  - the game's name, "Quillop"
// One entry per occurrence, sorted: a translation may reorder them, not drop or add any.
std::vector<std::string> textMarks(std::string_view utf8);

// A text without a letter ("???") is copied as it is.
bool hasLetter(std::string_view utf8);

}  // namespace lang_test
