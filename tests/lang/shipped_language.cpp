/*
 * Loads the language files named in the game's table through the game's own line reader, once per
 * program, and keeps the irregularities that reader lets through so the tests can report them.
 */
#include "shipped_language.h"

#include <set>

#include "platform/text_files.h"
#include "shell/lang_file.h"

namespace lang_test {

LanguageFile readShippedFile(const std::string& name) {
    LanguageFile f;
    f.name = name;
    const platform::FolderTextFiles files(QUILLOP_LANG_DIR);
    const auto bytes = files.read(name);
    // found stays false here, which tells a missing file from an empty one.
    if (!bytes) return f;
    f.found = true;
    std::set<std::string> seen;
    game::readLanguageText(
        *bytes, game::LineSplit::File,
        [&](std::string key, std::string text) {
            // A key given three times is listed twice, and its last text is kept.
            if (!seen.insert(key).second) f.repeatedKeys.push_back(key);
            f.texts[key] = std::move(text);
        },
        [&](std::size_t) { ++f.invalidLines; });
    return f;
}

const std::vector<ShippedLanguage>& shippedLanguages() {
    static const std::vector<ShippedLanguage> all = [] {
        std::vector<ShippedLanguage> out;
        for (const game::LanguageInfo& info : game::languageTable())
            out.push_back({&info, readShippedFile(info.file), readShippedFile(info.achFile)});
        return out;
    }();
    return all;
}

const ShippedLanguage& english() { return shippedLanguages().front(); }

// Whole names are compared, so "lang" and "lang01" give -1.
int namedLanguage(const std::string& key) {
    for (int n = 0; n < game::kLanguages; ++n)
        if (key == "lang" + std::to_string(n)) return n;
    return -1;
}

}  // namespace lang_test
