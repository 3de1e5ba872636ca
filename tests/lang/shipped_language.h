#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "shell/languages.h"

namespace lang_test {

// One language file of assets/lang as the game reads it.
struct LanguageFile {
    std::string name;
    bool found = false;
    std::map<std::string, std::string> texts;
    std::vector<std::string> repeatedKeys;   // a later line silently replaces an earlier one
    std::size_t invalidLines = 0;            // lines without "="
};

LanguageFile readShippedFile(const std::string& name);

// The interface file and the achievement file of a language of the table.
struct ShippedLanguage {
    const game::LanguageInfo* info;
    LanguageFile ui;
    LanguageFile ach;
};

const std::vector<ShippedLanguage>& shippedLanguages();   // in table order, English first
const ShippedLanguage& english();

// "lang<n>": the name of language n, drawn in that language's font; -1 for other keys
int namedLanguage(const std::string& key);

}  // namespace lang_test
