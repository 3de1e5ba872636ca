/*
 * Maps language codes to their files and font slots and switches the interface language. Choosing
 * a language looks its code up in the table, builds a translation record, loads the interface file
 * into it and makes it current; the achievement file can be merged in afterwards. The saved code
 * is the input for the achievement merge and the row lookup.
 */
#include "shell/languages.h"

#include "save/save_keys.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace game {

namespace {
// A row's position must equal its index: languageSelect goes by position while getLangNum returns
// the index field. The last column is the slot that loadGameFonts fills, so both tables must keep
// the same slot order.
const std::array<LanguageInfo, kLanguages> kTable{{
    {0, "en", "english.lang", "englishAch.lang", 0},
    {1, "es", "spanish.lang", "spanishAch.lang", 0},
    {2, "pt", "portuguese.lang", "portugueseAch.lang", 0},
    {3, "fr", "french.lang", "frenchAch.lang", 0},
    {4, "it", "italian.lang", "italianAch.lang", 0},
    {5, "nl", "dutch.lang", "dutchAch.lang", 0},
    {6, "fy", "frisian.lang", "frisianAch.lang", 0},
    {7, "de", "german.lang", "germanAch.lang", 0},
    {8, "ru", "russian.lang", "russianAch.lang", 1},
    {9, "zh", "chinese.lang", "chineseAch.lang", 4},
    {10, "ko", "korean.lang", "koreanAch.lang", 2},
    {11, "ja", "japanese.lang", "japaneseAch.lang", 3},
}};

void setDrawingFont() {
    if (shellHooks().setFont) shellHooks().setFont(globals().fontBig);
}
}  // namespace

const std::array<LanguageInfo, kLanguages>& languageTable() { return kTable; }

const LanguageInfo* languageByCode(std::string_view code) {
    for (const LanguageInfo& info : kTable)
        if (code == info.code) return &info;
    return nullptr;
}

void language(const std::string& code) {
    if (const LanguageInfo* info = languageByCode(code)) {
        const XltHandle rec = xlt_lang_create(info->code);
        globals().language = rec;
        // file names come from the table only, never from the saved text
        xlt_lang_load_sentences(rec, info->file);
        // The record becomes current only after its sentences were loaded into it.
        xlt_set_language(rec);
        globals().fontBig = info->fontSlot;
    }
    // Runs for unknown codes too: the record and fontBig then keep their old values, and the
    // drawing font is set again from that fontBig.
    setDrawingFont();
}

void languageAch() {
    const LanguageInfo* info = languageByCode(saveInfo().text(save::kLanguage));
    if (!info) return;
    // Loads into whichever record is current, so language() has to have run for the saved code
    // first, or the texts join another language's record.
    xlt_lang_load_sentences(xlt_state().XLT_LANGUAGE, info->achFile);
}

std::optional<std::string> languageSelect(int index) {
    // The range check has to precede the cast to an unsigned index, where -1 would become a huge
    // number.
    if (index < 0 || index >= kLanguages) return std::nullopt;
    return std::string(kTable[static_cast<std::size_t>(index)].code);
}

std::optional<int> getLangNum() {
    const LanguageInfo* info = languageByCode(saveInfo().text(save::kLanguage));
    if (!info) return std::nullopt;
    return info->index;
}

}  // namespace game
