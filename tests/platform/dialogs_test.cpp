/*
 * Drives the desktop dialogs and links in headless mode, where actions are recorded in the world's
 * trace for the tests to read. askInteger returns an id at once and opens a prompt that takes key
 * presses through the world; confirming or cancelling closes it and posts an "integer" dialog
 * event with that id, a status and a value. Tests run a frame before collecting those events.
 * Messages, shares and link requests are checked through their trace entries.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include "platform/integer_prompt.h"
#include "platform/links.h"
#include "platform/notice.h"
#include "test_world.h"

using platform::DesktopDialogs;
using platform::DesktopLinks;
using platform::DesktopMode;
using platform_test::TestWorld;

namespace {
// One prompt result: id matches what askInteger returned, status is 1 for confirmed and 0 for
// cancelled.
struct Answer {
    long long id, status, value;
};
// Lists the results in the order the world holds them. The three fields are read without a check,
// so an event lacking one of them breaks the helper itself.
std::vector<Answer> answers(const TestWorld& t) {
    std::vector<Answer> out;
    for (const auto& e : t.events("dialog", "integer"))
        out.push_back({e.event.get("id")->integer(), e.event.get("status")->integer(), e.event.get("value")->integer()});
    return out;
}
}  // namespace

TEST(IntegerPrompt, TypedDigitsReplaceTheSuggestionAndEnterConfirms) {
    TestWorld t;
    DesktopDialogs d(t.world, DesktopMode::Headless);
    const long long id = d.askInteger("Level number", 7);
    ASSERT_TRUE(d.promptOpen());
    EXPECT_EQ(d.openPrompt()->typed(), "7");
    // The first digit replaces the suggested 7, later ones append: "1", "12", "123", Backspace
    // gives "12", then "124".
    for (rt::Key k : {rt::Key::Num1, rt::Key::Num2, rt::Key::Num3, rt::Key::Backspace, rt::Key::Num4}) t.type(k);
    EXPECT_EQ(d.openPrompt()->typed(), "124");
    t.type(rt::Key::Enter);
    EXPECT_FALSE(d.promptOpen());
    t.frames(1);
    auto a = answers(t);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].id, id);
    EXPECT_EQ(a[0].status, 1);
    EXPECT_EQ(a[0].value, 124);
}

TEST(IntegerPrompt, EscapeCancelsWithTheSuggestedValue) {
    TestWorld t;
    DesktopDialogs d(t.world, DesktopMode::Headless);
    d.askInteger("How many?", 3);
    t.type(rt::Key::Num9);
    t.type(rt::Key::Escape);
    t.frames(1);
    auto a = answers(t);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].status, 0);
    // The typed 9 is dropped; a cancelled prompt reports the suggestion.
    EXPECT_EQ(a[0].value, 3);
}

TEST(IntegerPrompt, NegativeNumbersLimitsAndEmptyInput) {
    TestWorld t;
    DesktopDialogs d(t.world, DesktopMode::Headless);
    d.askInteger("Offset", 0);
    t.type(rt::Key::Minus);
    t.type(rt::Key::Enter);   // "-" alone is not a number: the prompt stays
    EXPECT_TRUE(d.promptOpen());
    // Twelve nines are typed but nine digits are kept after the sign, so the value still fits a
    // 32-bit integer.
    for (int i = 0; i < 12; ++i) t.type(rt::Key::Num9);
    EXPECT_EQ(d.openPrompt()->typed(), "-999999999");
    t.type(rt::Key::Enter);
    t.frames(1);
    ASSERT_EQ(answers(t).size(), 1u);
    EXPECT_EQ(answers(t)[0].value, -999999999);

    d.askInteger("Again", 5);
    // Backspace edits the suggestion instead of replacing it, so the single "5" leaves an empty
    // field.
    t.type(rt::Key::Backspace);
    t.type(rt::Key::Enter);   // nothing typed: nothing to confirm
    EXPECT_TRUE(d.promptOpen());
}

TEST(IntegerPrompt, ANewPromptCancelsTheOpenOne) {
    TestWorld t;
    DesktopDialogs d(t.world, DesktopMode::Headless);
    const long long first = d.askInteger("First", 1);
    // Opening the second prompt ends the first with status 0. Each question thus gets exactly one
    // answer, and the cancelled one comes first.
    const long long second = d.askInteger("Second", 2);
    EXPECT_EQ(t.world.count<platform::IntegerPrompt>(), 1);
    EXPECT_EQ(d.openPrompt()->caption(), "Second");
    t.type(rt::Key::Enter);
    t.frames(1);
    auto a = answers(t);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].id, first);
    EXPECT_EQ(a[0].status, 0);
    EXPECT_EQ(a[1].id, second);
    EXPECT_EQ(a[1].status, 1);
    EXPECT_EQ(a[1].value, 2);
}

TEST(Dialogs, HeadlessMessageAndShareAreRecordedAndShareShowsANotice) {
    TestWorld t;
    DesktopDialogs d(t.world, DesktopMode::Headless);
    d.message("LEVEL NEEDS AN EXIT");
    d.share("https://quillop.example/store/android");
    auto dialog = t.traced("dialog");
    ASSERT_EQ(dialog.size(), 1u);
    EXPECT_EQ(dialog[0].fields.at("text").text(), "LEVEL NEEDS AN EXIT");
    auto share = t.traced("share");
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0].fields.at("text").text(), "https://quillop.example/store/android");
    auto* notice = t.world.first<platform::Notice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Copied to the clipboard");
    // The notice lives for a limited number of frames, and 200 is enough to outlast it.
    t.frames(200);
    EXPECT_EQ(t.world.count<platform::Notice>(), 0);   // it goes away by itself
}

TEST(Links, OnlyWebAddressesAreOpened) {
    TestWorld t;
    DesktopLinks links(t.world, DesktopMode::Headless);
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://quillop.example/privacy", true},
        {"HTTP://quillop.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://quillop.example/a b", false},
        {"https://quillop.example/\n--flag", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(links.open(c.url), c.opened) << c.url;
    auto traced = t.traced("link");
    // Refused addresses are traced too, so there is one entry per case and indexes match the
    // table: entry 2 is the file: address.
    ASSERT_EQ(traced.size(), std::size(cases));
    EXPECT_EQ(traced[2].fields.at("refused").integer(), 1);
}
