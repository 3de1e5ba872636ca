// Every looked-up text against the box its screen draws it into, in all twelve languages,
// measured with the game's own fonts after the box's scale-down; and the fit itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_files.h"
#include "runtime/backend.h"
#include "runtime/text_box.h"
#include "save/key_rules.h"
#include "save/save_keys.h"
#include "screens/text_boxes.h"
#include "shell/game_fonts.h"
#include "shell/languages.h"
#include "shell/run_context.h"
#include "shell/save_info.h"
#include "shell/shell_hooks.h"
#include "shell/xlt.h"

namespace {

class TextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::BackendOptions o;
        o.assetRoot = QUILLOP_ASSETS;
        std::string error;
        backend_ = rt::makeHeadlessBackend(o, &error);
        ASSERT_TRUE(backend_) << error;
        game::loadGameFonts(backend_->graphics());
    }
    static void TearDownTestSuite() { backend_.reset(); }

    void SetUp() override {
        run_.emplace();
        game::shellHooks().setFont = [](int slot) { backend_->graphics().setFont(slot); };
        files_ = std::make_unique<platform::FolderTextFiles>(QUILLOP_ASSETS "/lang");
        game::XltConfig cfg;
        cfg.files = files_.get();
        game::xlt_configure(cfg);
        game::saveInfo().map() = save::firstLaunchMap("en", 0);
    }
    void TearDown() override { run_.reset(); }

    // the language as the achievements screen has it: interface and achievement texts
    static void speak(const game::LanguageInfo& l) {
        game::saveInfo().set(save::kLanguage, rt::Value(std::string(l.code)));
        game::language(l.code);
        game::languageAch();
    }

    static rt::Graphics& graphics() { return backend_->graphics(); }

    static std::unique_ptr<rt::Backend> backend_;
    std::unique_ptr<platform::FolderTextFiles> files_;
    std::optional<game::RunContext> run_;   // the test's own globals, save map, hooks and texts
};

std::unique_ptr<rt::Backend> TextFit::backend_;

std::string describe(const rt::TextBox& box, const rt::TextFit& f, const std::string& text) {
    char buf[200];
    std::snprintf(buf, sizeof buf, " at x %.2f y %.2f: %.0f x %.0f in %.0f x %.0f", f.xscale, f.yscale, f.width,
                  f.height, box.width(), box.height());
    return std::string(box.name) + ": \"" + text + "\"" + buf;
}

TEST_F(TextFit, EveryTextFitsItsBoxInEveryLanguage) {
    rt::Graphics& g = graphics();
    int measured = 0;
    for (const game::LanguageInfo& l : game::languageTable()) {
        speak(l);
        for (const rt::TextBox* box : screens::box::all()) {
            ASSERT_TRUE(box->texts) << box->name;
            // one message per language and box: the first text that fails, and how many do
            std::string first;
            int failing = 0;
            for (const rt::BoxText& t : box->texts()) {
                g.setFont(t.font >= 0 ? t.font : l.fontSlot);
                const rt::TextFit f = rt::fitText(g, *box, t.text);
                ++measured;
                if (f.fits) continue;
                if (failing++ == 0) first = describe(*box, f, t.text);
            }
            if (failing > 0) ADD_FAILURE() << l.code << " " << first << (failing > 1 ? " (and " + std::to_string(failing - 1) + " more)" : "");
        }
    }
    // the language files were read: a box lacking its texts would pass unmeasured
    EXPECT_GT(measured, 12 * 300);
}

// The fit: room to spare keeps the designed scale; a longer single line narrows, its height
// kept; a wrapped text shrinks both ways; below the legible share, or a line too many for a
// single line's room, it does not fit.
TEST_F(TextFit, TextsNarrowOrShrinkToTheirBoxDownToALegibleShare) {
    rt::Graphics& g = graphics();
    g.setFont(0);
    const std::string word = "Overslaan";
    const double w = g.textWidth(word), h = g.textHeight(word);
    const double twoLines = h + g.fontSize();   // the first line's letters to the second's
    struct Case {
        const char* what;
        std::string text;
        double width, height, scale;
        bool both;
        double wrap;
        double xscale, yscale;
        bool fits;
    };
    const std::vector<Case> cases{
        {"room to spare", word, w, h, 0.75, false, -1, 0.75, 0.75, true},
        {"a fifth too long", word, 0.8 * w, h, 1, false, -1, 0.8, 1, true},
        {"at the legible share", word, 0.6 * w, h, 1, false, -1, 0.6, 1, true},
        {"below it", word, 0.5 * w, h, 1, false, -1, 0.6, 1, false},
        {"a second line in a single line's room", word + "\n" + word, w, h, 1, false, -1, 1, 1, false},
        {"two wrapped lines in three quarters of their height", word + " " + word, w, 0.75 * twoLines, 1, true, w,
         0.75, 0.75, true},
    };
    for (const Case& c : cases) {
        const rt::TextBox box{.name = c.what, .left = -c.width / 2, .top = -c.height / 2, .right = c.width / 2,
                              .bottom = c.height / 2, .scale = c.scale, .shrinkBoth = c.both, .wrap = c.wrap};
        const rt::TextFit f = rt::fitText(g, box, c.text);
        EXPECT_NEAR(f.xscale, c.xscale, 1e-9) << c.what;
        EXPECT_NEAR(f.yscale, c.yscale, 1e-9) << c.what;
        EXPECT_EQ(f.fits, c.fits) << c.what;
    }
}

}  // namespace
