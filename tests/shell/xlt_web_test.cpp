/*
 * Checks the translation module's web half without a network. A fake client either keeps the
 * callbacks until the test answers them, or answers inside get(). Downloads and record
 * translations each have a queue with one request in flight; a failed request is sent again up to
 * the retry limit, then reported, and the queue moves on. The tests follow this through the
 * requested addresses, the error list, the finish callbacks and the record's map.
 */
#include <deque>

#include "platform/web_request.h"
#include "shell/xlt.h"
#include "shell/xlt_web.h"
#include "shell_fixture.h"

namespace {

using namespace game;
using shell_test::ShellTest;

// Keeps every request; the test answers them in order.
class FakeWeb : public platform::WebClient {
public:
    void get(const std::string& url, Callback done) override {
        urls.push_back(url);
        pending.push_back(std::move(done));
    }
    bool answer(long status, const std::string& body) {
        if (pending.empty()) return false;
        // The callback leaves the queue before it runs, because it may call get() again and append
        // the next request to the same deque.
        Callback cb = std::move(pending.front());
        pending.pop_front();
        cb(platform::WebResponse{status, body, ""});
        return true;
    }
    std::vector<std::string> urls;
    std::deque<Callback> pending;
};

// Answers inside get(), always with the same reply.
class InstantWeb : public platform::WebClient {
public:
    void get(const std::string& url, Callback done) override {
        urls.push_back(url);
        done(platform::WebResponse{status, body, ""});
    }
    // Failing is the default; a test changes status and body to let later requests succeed.
    long status = 500;
    std::string body;
    std::vector<std::string> urls;
};

std::string translated(const std::string& text) {
    return R"({"responseData":{"translatedText":")" + text + R"("},"responseStatus":200})";
}

class XltWebTest : public ShellTest {
protected:
    // Starts from the present configuration and changes just these three fields. The client is not
    // owned and has to outlive its requests.
    void useWeb(platform::WebClient* client, int maxRetries = 2) {
        XltConfig cfg = xlt_config();
        cfg.web = client;
        cfg.translationBaseUrl = "https://mt.example:8443";
        cfg.maxRetries = maxRetries;
        xlt_configure(cfg);
    }
    FakeWeb web;
};

// Works on the UTF-8 bytes: é is two bytes and becomes %C3%A9. Letters, digits and -_.!*'() stay,
// while "~" is encoded.
TEST(XltUrlEncode, EncodesByteByByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"a b", "a%20b"},
        {" \"#$%&+,/:;<=>?@[\\]^`{|}~", "%20%22%23%24%25%26%2B%2C%2F%3A%3B%3C%3D%3E%3F%40%5B%5C%5D%5E%60%7B%7C%7D%7E"},
        {"-_.!*'()", "-_.!*'()"},
        {"é", "%C3%A9"},
        {"日", "%E6%97%A5"},
        {std::string("\x01\x1f\x7f", 3), "%01%1F%7F"},
        {"a b&é~", "a%20b%26%C3%A9%7E"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(xlt_url_encode(in), out) << in;
}

TEST_F(XltWebTest, TranslationAddressLowersAndEncodes) {
    useWeb(&web);
    // The text is lowered before encoding, but "!" is left alone. The "|" between the languages is
    // part of the address and is not encoded.
    EXPECT_EQ(xlt_translation_address("Hello World!", "en", "es"),
              "https://mt.example:8443/api/get?q=hello%20world!&langpair=en|es");
}

TEST_F(XltWebTest, DownloadReadsTheBodyIntoTheRecord) {
    useWeb(&web);
    const XltHandle rec = xlt_lang_create("es");
    int done = 0;
    xlt_state().XLT_CALLBACK_DOWNLOAD = [&] { ++done; };
    xlt_lang_load_sentences_url(rec, "https://files.example/es.lang");
    EXPECT_TRUE(xlt_is_downloading());
    EXPECT_TRUE(xlt_is_working());
    ASSERT_EQ(web.urls, std::vector<std::string>{"https://files.example/es.lang"});
    // Of the four pieces, numbered from zero, the one without "=" is number 2 and the empty one
    // after the last line feed is number 3. Both are reported, yet the good lines are still taken.
    web.answer(200, "a=1\r\nb=x=y\nnot a line\n");
    EXPECT_EQ(xlt_lang_find(rec)->map, (std::map<std::string, std::string>{{"a", "1"}, {"b", "x=y"}}));
    const std::vector<std::string> errors{
        "invalid key in downloaded file https://files.example/es.lang at line 2",
        "invalid key in downloaded file https://files.example/es.lang at line 3"};
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST, errors);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(xlt_is_downloading());
    // -1 marks the download queue as idle.
    EXPECT_EQ(xlt_state().XLT_DOWNLOAD_ID, -1);
}

TEST_F(XltWebTest, RetriesThenFailsAndMovesOn) {
    // sends is the first attempt plus the retries: a limit of 2 gives 3 requests, a limit of 0
    // gives 1.
    struct Case {
        int maxRetries;
        long status;
        int sends;
    };
    // a 404 page and a dropped connection are failures like a 500
    const Case cases[] = {{2, 500, 3}, {0, 500, 1}, {3, 404, 4}, {1, 0, 2}};
    for (const Case& c : cases) {
        // Resets the module, so errors and queues from the previous case do not leak into this
        // one.
        xlt_init();
        FakeWeb w;
        useWeb(&w, c.maxRetries);
        const XltHandle rec = xlt_lang_create("es");
        xlt_lang_add_sentence(rec, "kept", "yes");
        int done = 0;
        xlt_state().XLT_CALLBACK_DOWNLOAD = [&] { ++done; };
        xlt_lang_load_sentences_url(rec, "https://files.example/a.lang");
        xlt_lang_load_sentences_url(rec, "https://files.example/b.lang");
        for (int i = 0; i < c.sends; ++i) {
            // Failed attempts stay silent; the error is recorded only when the last one has
            // failed.
            EXPECT_TRUE(xlt_state().XLT_ERROR_LIST.empty());
            ASSERT_TRUE(w.answer(c.status, "<html><body class=err>Not here</body></html>"));
        }
        EXPECT_EQ(xlt_state().XLT_ERROR_LIST,
                  std::vector<std::string>{"Impossible to download translation from: https://files.example/a.lang"});
        EXPECT_EQ(done, 0);   // b.lang is on its way
        ASSERT_EQ(w.urls.size(), static_cast<std::size_t>(c.sends + 1));
        EXPECT_EQ(w.urls.back(), "https://files.example/b.lang");
        ASSERT_TRUE(w.answer(200, "b=2"));
        EXPECT_EQ(done, 1);
        // The failed file changed nothing in the record, and b.lang was added beside the existing
        // key.
        EXPECT_EQ(xlt_lang_find(rec)->map, (std::map<std::string, std::string>{{"b", "2"}, {"kept", "yes"}}));
    }
}

TEST_F(XltWebTest, TranslatingARecordQueuesTheMissingKeys) {
    useWeb(&web);
    const XltHandle en = xlt_lang_create("en");
    const XltHandle es = xlt_lang_create("es");
    xlt_lang_add_sentence(en, "bye", "Bye");
    xlt_lang_add_sentence(en, "hi", "Hi there");
    xlt_lang_add_sentence(en, "yes", "Yes");
    xlt_lang_add_sentence(es, "yes", "Sí");
    int done = 0;
    xlt_state().XLT_CALLBACK_TRANSLATE = [&] { ++done; };
    // "yes" already has a text in the target and is left out, so two keys are queued, in key
    // order.
    xlt_lang_translate(en, es, false);
    // the target shows the source text at once; only the first request is in flight
    EXPECT_EQ(xlt_lang_find(es)->map.at("hi"), "Hi there");
    EXPECT_EQ(xlt_state().XLT_REQUESTS_KEY, (std::deque<std::string>{"bye", "hi"}));
    ASSERT_EQ(web.urls.size(), 1u);
    EXPECT_EQ(web.urls[0], "https://mt.example:8443/api/get?q=bye&langpair=en|es");
    // The answer ends in a line break, which must not reach the stored text: "Adiós" is expected
    // below.
    web.answer(200, translated("Adi\\u00f3s\\r\\n"));
    ASSERT_EQ(web.urls.size(), 2u);
    EXPECT_EQ(web.urls[1], "https://mt.example:8443/api/get?q=hi%20there&langpair=en|es");
    // not JSON, then JSON without the translation: both failures, then the retry limit
    web.answer(200, "<html>");
    web.answer(200, R"({"responseData":{}})");
    // A number in place of the text counts as a failure too. This is the third one for "hi", which
    // uses up the limit of 2 retries.
    web.answer(200, R"({"responseData":{"translatedText":7}})");
    EXPECT_EQ(done, 1);
    const auto& map = xlt_lang_find(es)->map;
    EXPECT_EQ(map.at("bye"), "Adiós");
    // The source text put in at the start remains when a translation fails, so the key still shows
    // something.
    EXPECT_EQ(map.at("hi"), "Hi there");
    EXPECT_EQ(map.at("yes"), "Sí");
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST, std::vector<std::string>{"Impossible to translate with mt.example: hi"});
    EXPECT_FALSE(xlt_is_translating());
    EXPECT_EQ(xlt_state().XLT_REQUEST_ID, -1);

    // a second batch after the first was worked off starts at once; overwrite takes every key
    xlt_lang_translate(en, es, true);
    // Four requests came before, one for "bye" and three for "hi"; the fifth is the first of the
    // new batch.
    EXPECT_EQ(web.urls.size(), 5u);
    EXPECT_EQ(xlt_state().XLT_REQUESTS_KEY.size(), 3u);
    // Overwriting puts the source text in at once, even over the finished translation "Sí".
    EXPECT_EQ(xlt_lang_find(es)->map.at("yes"), "Yes");
}

// A record may be freed while requests for it are under way. Late answers must neither bring it
// back nor leave a queue waiting.
TEST_F(XltWebTest, AnswersForAFreedRecordGoNowhere) {
    useWeb(&web);
    const XltHandle en = xlt_lang_create("en");
    const XltHandle es = xlt_lang_create("es");
    xlt_lang_add_sentence(en, "k", "Key");
    xlt_lang_translate(en, es, false);
    xlt_lang_load_sentences_url(es, "https://files.example/es.lang");
    xlt_lang_destroy(es);
    // The translation was requested first and so is answered first; the download is next in the
    // fake's queue.
    web.answer(200, translated("Llave"));
    web.answer(200, "k=Llave");
    EXPECT_FALSE(xlt_is_working());
    EXPECT_EQ(xlt_lang_find(es), nullptr);
}

TEST_F(XltWebTest, SingleTextTranslation) {
    useWeb(&web);
    std::vector<std::string> got;
    xlt_translate_text("en", "fr", "Good Day", [&](const std::string& t) { got.push_back("1:" + t); });
    EXPECT_EQ(web.urls.back(), "https://mt.example:8443/api/get?q=good%20day&langpair=en|fr");
    // a second call replaces the first: the first answer is ignored
    xlt_translate_text("en", "fr", "Night", [&](const std::string& t) { got.push_back("2:" + t); });
    // The newest request's id is what decides whether an answer counts. "Bonjour" belongs to the
    // replaced request, so it reaches neither callback and is not an error.
    const long long second = xlt_state().XLT_TRANSLATE_TEXT_ID;
    web.answer(200, translated("Bonjour"));
    web.answer(200, translated("Nuit\\n"));
    EXPECT_EQ(got, std::vector<std::string>{"2:Nuit"});
    EXPECT_TRUE(xlt_state().XLT_ERROR_LIST.empty());
    // no retry: one failure is final
    xlt_translate_text("en", "fr", "x", [&](const std::string& t) { got.push_back(t); });
    const long long third = xlt_state().XLT_TRANSLATE_TEXT_ID;
    EXPECT_NE(third, second);
    // The limit of 2 retries applies to the queues, not to single texts, so nothing is pending
    // afterwards. The message names the request's id, not its text.
    web.answer(503, "");
    EXPECT_EQ(web.pending.size(), 0u);
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST,
              std::vector<std::string>{"Impossible to translate the given text [" + std::to_string(third)});
}

// With answers arriving inside get(), each failure asks for the next attempt while the first call
// is still running. The module has to work this off without mixing up its queue.
TEST_F(XltWebTest, AClientThatAnswersAtOnceDoesNotNest) {
    InstantWeb instant;
    useWeb(&instant, 2);
    const XltHandle rec = xlt_lang_create("es");
    int done = 0;
    xlt_state().XLT_CALLBACK_DOWNLOAD = [&] { ++done; };
    for (int i = 0; i < 50; ++i) xlt_lang_load_sentences_url(rec, "https://files.example/" + std::to_string(i));
    // 50 files with three attempts each, the first and two retries.
    EXPECT_EQ(instant.urls.size(), 150u);
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST.size(), 50u);
    EXPECT_EQ(done, 50);   // each queued into an idle queue and was worked off at once
    EXPECT_FALSE(xlt_is_downloading());

    instant.status = 200;
    instant.body = "k=v";
    xlt_lang_load_sentences_url(rec, "https://files.example/ok");
    EXPECT_EQ(xlt_lang_find(rec)->map.at("k"), "v");
    // The earlier failures left the queue usable: one more file gives one more finish callback.
    EXPECT_EQ(done, 51);
}

// A missing client counts as a failed request. The error is there as soon as the call returns, and
// the queue is idle again instead of waiting for an answer that cannot come.
TEST_F(XltWebTest, NoClientMeansEveryRequestFails) {
    useWeb(nullptr, 1);
    xlt_lang_load_sentences_url(xlt_lang_create("es"), "https://files.example/x");
    EXPECT_EQ(xlt_state().XLT_ERROR_LIST,
              std::vector<std::string>{"Impossible to download translation from: https://files.example/x"});
    EXPECT_FALSE(xlt_is_working());
}

TEST_F(XltWebTest, UnknownIdentifiersAreIgnored) {
    useWeb(&web);
    xlt_lang_load_sentences_url(xlt_lang_create("es"), "https://files.example/x");
    // Neither id belongs to the request in flight, and -1 is also the idle value. The download
    // must go on waiting, with no error recorded and no retry used up by a foreign answer.
    xlt_http_event(2, 999999, 200, "k=v");
    xlt_http_event(2, -1, 200, "k=v");
    EXPECT_TRUE(xlt_is_downloading());
    EXPECT_TRUE(xlt_state().XLT_ERROR_LIST.empty());
}

}  // namespace
