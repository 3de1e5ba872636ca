#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/globals.h"

namespace game {

// One of the twelve interface languages: its row in the language lists, its code, its two
// files in the application's language folder and its font slot (0 Latin, 1 Cyrillic,
// 2 Korean, 3 Japanese, 4 Chinese).
struct LanguageInfo {
    int index;
    const char* code;
    const char* file;
    const char* achFile;
    int fontSlot;
};

const std::array<LanguageInfo, kLanguages>& languageTable();
// nullptr for a code outside the table
const LanguageInfo* languageByCode(std::string_view code);

// `language`: builds the language of a code from its interface file and makes it current
// (the global `language`, `fontBig` and the drawing font). For a code outside the table
// only the drawing font is set again.
void language(const std::string& code);
// `languageAch`: merges the saved language's achievement file into the current record.
void languageAch();
// `languageSelect`: row index to code; no value outside 0 to 11.
std::optional<std::string> languageSelect(int index);
// `getLangNum`: the saved "language" code's row; no value for a code outside the table.
std::optional<int> getLangNum();

}  // namespace game
