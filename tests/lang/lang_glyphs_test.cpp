// Every character of every text is in the font it is drawn with: the font of the
// language's slot, and for the language names "lang<n>" the font of language n, since
// the language lists draw each name in its own script. The fonts are the game's own,
// loaded by its font set-up into the headless back end.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "runtime/backend.h"
#include "runtime/text_layout.h"
#include "shell/game_fonts.h"
#include "shipped_language.h"

namespace {

using namespace lang_test;

constexpr int kChineseSlot = 4;   // its font must hold every language name as well

std::string hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

class LanguageGlyphs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::BackendOptions o;
        o.assetRoot = QUILLOP_EMPTY_ASSETS;
        std::string error;
        backend_ = rt::makeHeadlessBackend(o, &error);
        ASSERT_TRUE(backend_) << error;
        fontProblems_ = game::loadGameFonts(backend_->graphics());
    }
    static void TearDownTestSuite() { backend_.reset(); }

    // characters of `text` that the font of `slot` lacks, with the file and key in front
    static std::vector<std::string> missing(int slot, const std::string& where, const std::string& text) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t at = i;
            const char32_t c = rt::nextCodePoint(text, i);
            if (c == '\n' || c == '\r') continue;   // line breaks are not drawn
            if (!backend_->graphics().fontHasGlyph(slot, c))
                out.push_back(where + ": \"" + text.substr(at, i - at) + "\" " + hex(c) + " in slot " +
                              std::to_string(slot));
        }
        return out;
    }

    static std::unique_ptr<rt::Backend> backend_;
    static std::vector<std::string> fontProblems_;
};

std::unique_ptr<rt::Backend> LanguageGlyphs::backend_;
std::vector<std::string> LanguageGlyphs::fontProblems_;

TEST_F(LanguageGlyphs, EverySlotHasItsOwnFont) {
    for (const std::string& p : fontProblems_) ADD_FAILURE() << p;
}

TEST_F(LanguageGlyphs, EveryTextIsInTheFontItIsDrawnWith) {
    std::vector<std::string> lacking;
    for (const ShippedLanguage& lang : shippedLanguages())
        for (const LanguageFile* f : {&lang.ui, &lang.ach})
            for (const auto& [key, text] : f->texts) {
                std::vector<int> slots{lang.info->fontSlot};
                if (const int n = namedLanguage(key); n >= 0)
                    slots = {game::languageTable()[static_cast<std::size_t>(n)].fontSlot, kChineseSlot};
                for (int slot : slots)
                    for (std::string& m : missing(slot, f->name + " " + key, text)) lacking.push_back(std::move(m));
            }
    EXPECT_TRUE(lacking.empty()) << lacking.size() << " characters without a glyph, the first:\n"
                                 << (lacking.empty() ? "" : lacking.front());
    for (std::size_t i = 0; i < lacking.size() && i < 40; ++i) ADD_FAILURE() << lacking[i];
}

// what the screens join to looked-up texts: numbers, numerals, "/45", "X" + reward, ": ",
// " - ", quotes around item names, "=" on the level-over panel
TEST_F(LanguageGlyphs, EverySlotDrawsWhatTheScreensAddToTexts) {
    for (int slot = 0; slot < game::kLanguageFontSlots; ++slot)
        for (const std::string& m : missing(slot, "added characters", "0123456789 IVX/:-'=")) ADD_FAILURE() << m;
}

}  // namespace
