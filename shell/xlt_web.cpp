/*
 * Fetches translations and language files over the web and stores them in the module's records.
 * Two queues, one for translations and one for downloads, each have at most one request under way,
 * always for the front entry; its answer settles the entry or sends it again, and then the next
 * one goes out. Single texts bypass the queues and go to a routine. Every answer comes in through
 * `deliver` and is matched by its identifier, so answers to replaced requests are ignored.
 */
#include "shell/xlt_web.h"

#include <cctype>
#include <deque>

#include <nlohmann/json.hpp>

#include "platform/text_files.h"
#include "platform/web_request.h"
#include "shell/lang_file.h"
#include "shell/run_context.h"

namespace game {

namespace {

// never reset: an answer to a request of an earlier state is ignored
long long nextRequestId() { return run().xltWeb.nextRequestId++; }

// Declared ahead because `deliver` calls it, while its body needs the queue functions further
// down.
void handleAnswer(int maxRetries, long long id, long status, const std::string& body);

void deliver(int maxRetries, long long id, long status, std::string body) {
    XltWebQueue& q = run().xltWeb;
    q.pending.push_back({maxRetries, id, status, std::move(body)});
    // An answer that comes in while another is being handled only joins the list, and the loop
    // already running picks it up. Without this, a missing web client would make each retry nest
    // one call deeper, since `issue` then delivers at once.
    if (q.handling) return;
    q.handling = true;
    while (!q.pending.empty()) {
        XltWebQueue::Answer a = std::move(q.pending.front());
        q.pending.pop_front();
        handleAnswer(a.maxRetries, a.id, a.status, a.body);
    }
    q.handling = false;
}

// Sends a GET under an identifier the caller has already stored.
void issue(long long id, const std::string& url) {
    platform::WebClient* web = xlt_config().web;
    // Without a client the request counts as answered with status 0, so it takes the usual way
    // through retries to an entry in the error list.
    if (!web) {
        deliver(xlt_config().maxRetries, id, 0, "");
        return;
    }
    // The identifier is captured by value, so the answer still carries it after the stored one has
    // moved on.
    web->get(url, [id](const platform::WebResponse& r) { deliver(xlt_config().maxRetries, id, r.status, r.body); });
}

bool arrived(long status) { return status >= 200 && status < 300; }

std::string lowerAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The host of the service's base address, for error texts.
std::string serviceDomain() {
    std::string url = xlt_config().translationBaseUrl;
    const auto scheme = url.find("://");
    // The scheme goes first, since its colon would otherwise end the host. After that the host
    // stops at a port, path, query or fragment: "host:8080/v1" gives "host".
    if (scheme != std::string::npos) url.erase(0, scheme + 3);
    const auto end = url.find_first_of("/:?#");
    return end == std::string::npos ? url : url.substr(0, end);
}

// The cleaned translation of a JSON answer; no value when it is none.
std::optional<std::string> translationOf(const std::string& body) {
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value
    // instead. Each level's type is checked before the next is read.
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto data = j.find("responseData");
    if (data == j.end() || !data->is_object()) return std::nullopt;
    auto text = data->find("translatedText");
    if (text == data->end() || !text->is_string()) return std::nullopt;
    std::string out;
    // Line breaks are removed without a replacement: "a", a line feed and "b" give "ab".
    for (char c : text->get<std::string>())
        if (c != '\n' && c != '\r') out += c;
    return out;
}

void sendFirstTranslation() {
    XltState& s = xlt_state();
    // The identifier is stored before sending because the answer may arrive inside `issue`. A
    // retry gets a new one too, so a late answer to the earlier attempt no longer matches. The
    // queue must not be empty here.
    s.XLT_REQUEST_ID = nextRequestId();
    issue(s.XLT_REQUEST_ID, s.XLT_REQUESTS_QUERY.front());
}

void sendFirstDownload() {
    XltState& s = xlt_state();
    s.XLT_DOWNLOAD_ID = nextRequestId();
    issue(s.XLT_DOWNLOAD_ID, s.XLT_DOWNLOADS_URL.front());
}

void popTranslation() {
    XltState& s = xlt_state();
    // All four lists drop their front together, or later texts would land under the wrong key or
    // record.
    s.XLT_REQUESTS_QUERY.pop_front();
    s.XLT_REQUESTS_MAP.pop_front();
    s.XLT_REQUESTS_KEY.pop_front();
    s.XLT_REQUESTS_ATTEMPTS.pop_front();
}

void popDownload() {
    XltState& s = xlt_state();
    s.XLT_DOWNLOADS_URL.pop_front();
    s.XLT_DOWNLOADS_LANG.pop_front();
    s.XLT_DOWNLOADS_ATTEMPTS.pop_front();
}

void nextTranslation() {
    XltState& s = xlt_state();
    if (!s.XLT_REQUESTS_QUERY.empty()) {
        sendFirstTranslation();
        return;
    }
    // Marked idle before the routine runs, so that a translation queued by the routine is sent at
    // once.
    s.XLT_REQUEST_ID = -1;
    if (s.XLT_CALLBACK_TRANSLATE) {
        auto done = s.XLT_CALLBACK_TRANSLATE;   // the routine may set a new one
        done();
    }
}

void nextDownload() {
    XltState& s = xlt_state();
    if (!s.XLT_DOWNLOADS_URL.empty()) {
        sendFirstDownload();
        return;
    }
    s.XLT_DOWNLOAD_ID = -1;
    if (s.XLT_CALLBACK_DOWNLOAD) {
        // The copy keeps the running routine alive if it sets another callback.
        auto done = s.XLT_CALLBACK_DOWNLOAD;
        done();
    }
}

void translationAnswer(int maxRetries, long status, const std::string& body) {
    XltState& s = xlt_state();
    if (s.XLT_REQUESTS_QUERY.empty()) return;
    std::optional<std::string> text;
    // A successful status is not enough: an answer without a readable translation is retried like
    // a failed request.
    if (arrived(status)) text = translationOf(body);
    if (text) {
        // the target may have been freed meanwhile: then the translation has nowhere to go
        if (LanguageRecord* rec = xlt_lang_find(s.XLT_REQUESTS_MAP.front()))
            rec->map[s.XLT_REQUESTS_KEY.front()] = *text;
        // The entry is settled even when its record was freed, so the queue moves on.
        popTranslation();
    } else if (s.XLT_REQUESTS_ATTEMPTS.front() < maxRetries) {
        // Attempts start at 0. With `maxRetries` 2, failures at 0 and 1 send again and the failure
        // at 2 gives up, which makes three requests in all.
        ++s.XLT_REQUESTS_ATTEMPTS.front();
        sendFirstTranslation();
        return;
    } else {
        s.XLT_ERROR_LIST.push_back("Impossible to translate with " + serviceDomain() + ": " +
                                   s.XLT_REQUESTS_KEY.front());
        popTranslation();
    }
    nextTranslation();
}

void downloadAnswer(int maxRetries, long status, const std::string& body) {
    XltState& s = xlt_state();
    if (s.XLT_DOWNLOADS_URL.empty()) return;
    // For a download the status alone decides. Invalid keys in the text are listed as errors but
    // do not cause a retry.
    if (arrived(status)) {
        const std::string url = s.XLT_DOWNLOADS_URL.front();
        LanguageRecord* rec = xlt_lang_find(s.XLT_DOWNLOADS_LANG.front());
        readLanguageText(
            body, LineSplit::Download,
            [rec](std::string key, std::string text) {
                if (rec) rec->map[std::move(key)] = std::move(text);
            },
            [&](std::size_t line) {
                s.XLT_ERROR_LIST.push_back("invalid key in downloaded file " + url + " at line " +
                                           std::to_string(line));
            });
        popDownload();
    } else if (s.XLT_DOWNLOADS_ATTEMPTS.front() < maxRetries) {
        ++s.XLT_DOWNLOADS_ATTEMPTS.front();
        sendFirstDownload();
        return;
    } else {
        // The address is read for the message before the entry is dropped.
        s.XLT_ERROR_LIST.push_back("Impossible to download translation from: " + s.XLT_DOWNLOADS_URL.front());
        popDownload();
    }
    nextDownload();
}

}  // namespace

std::string xlt_url_encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Each byte becomes at most three characters, so the output never has to grow.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Read as unsigned, so bytes above 127 give valid indexes into the digit table.
        const auto b = static_cast<unsigned char>(ch);
        // Control bytes and everything outside ASCII are encoded byte by byte: the UTF-8 bytes C3
        // A9 become "%C3%A9". The switch adds the printable characters that need it, "%" among
        // them. Letters, digits and ! ' ( ) * - . _ pass unchanged.
        bool encode = b < 32 || b > 126;
        switch (b) {
            case 32: case 34: case 35: case 36: case 37: case 38: case 43: case 44: case 47: case 58: case 59:
            case 60: case 61: case 62: case 63: case 64: case 91: case 92: case 93: case 94: case 96: case 123:
            case 124: case 125: case 126:
                encode = true;
                break;
            default: break;
        }
        if (encode) {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string xlt_translation_address(const std::string& text, const std::string& sourceCode,
                                    const std::string& targetCode) {
    // Lowercasing comes before encoding, so the hex digits keep their upper case.
    return xlt_config().translationBaseUrl + "/api/get?q=" + xlt_url_encode(lowerAscii(text)) + "&langpair=" +
           sourceCode + "|" + targetCode;
}

void xlt_lang_load_sentences_url(XltHandle record, const std::string& url) {
    XltState& s = xlt_state();
    s.XLT_DOWNLOADS_URL.push_back(url);
    s.XLT_DOWNLOADS_LANG.push_back(record);
    s.XLT_DOWNLOADS_ATTEMPTS.push_back(0);
    // When a download is already under way the entry just waits; `nextDownload` reaches it in
    // turn.
    if (s.XLT_DOWNLOAD_ID == -1) sendFirstDownload();
}

void xlt_lang_translate(XltHandle source, XltHandle target, bool overwrite) {
    XltState& s = xlt_state();
    const LanguageRecord* src = xlt_lang_find(source);
    LanguageRecord* dst = xlt_lang_find(target);
    if (!src || !dst) return;
    for (const auto& [key, text] : src->map) {
        if (!overwrite && dst->map.count(key)) continue;
        // The source text stands in until the translation arrives, and stays if that fails. It
        // also makes the key present, so a second call without `overwrite` does not queue it
        // again.
        dst->map[key] = text;
        s.XLT_REQUESTS_QUERY.push_back(xlt_translation_address(text, src->code, dst->code));
        s.XLT_REQUESTS_MAP.push_back(target);
        s.XLT_REQUESTS_KEY.push_back(key);
        s.XLT_REQUESTS_ATTEMPTS.push_back(0);
    }
    // Sending waits until the loop is done, because an answer may arrive inside the call and would
    // then work on a half-filled queue. The queue can be empty when every key was skipped.
    if (s.XLT_REQUEST_ID == -1 && !s.XLT_REQUESTS_QUERY.empty()) sendFirstTranslation();
}

void xlt_translate_text(const std::string& sourceCode, const std::string& targetCode, const std::string& text,
                        std::function<void(const std::string&)> routine) {
    XltState& s = xlt_state();
    // There is one slot for single texts: a second call before the answer replaces the identifier
    // and the routine, and the first answer is then ignored.
    s.XLT_TRANSLATE_TEXT_ID = nextRequestId();
    s.XLT_TRANSLATE_TEXT_SCRIPT = std::move(routine);
    issue(s.XLT_TRANSLATE_TEXT_ID, xlt_translation_address(text, sourceCode, targetCode));
}

void xlt_http_event(int maxRetries, long long id, long status, const std::string& body) {
    // Answers handed in from outside share the list with the module's own, so they too are handled
    // one at a time.
    deliver(maxRetries, id, status, body);
}

namespace {

void handleAnswer(int maxRetries, long long id, long status, const std::string& body) {
    XltState& s = xlt_state();
    // Idle identifiers are -1, so a negative one would otherwise match a queue that is waiting for
    // nothing.
    if (id < 0) return;
    if (id == s.XLT_REQUEST_ID) {
        translationAnswer(maxRetries, status, body);
    } else if (id == s.XLT_DOWNLOAD_ID) {
        downloadAnswer(maxRetries, status, body);
    } else if (id == s.XLT_TRANSLATE_TEXT_ID) {
        // Cleared before the routine runs; clearing it afterwards would wipe the identifier of a
        // new request made by the routine.
        s.XLT_TRANSLATE_TEXT_ID = -1;
        std::optional<std::string> text;
        if (arrived(status)) text = translationOf(body);
        // A single text is not retried, and on failure its routine is not called.
        if (!text) {
            s.XLT_ERROR_LIST.push_back("Impossible to translate the given text [" + std::to_string(id));
            return;
        }
        if (s.XLT_TRANSLATE_TEXT_SCRIPT) {
            auto routine = s.XLT_TRANSLATE_TEXT_SCRIPT;
            routine(*text);
        }
    }
}

}  // namespace

// An entry leaves its queue only once settled, so the request under way counts as work. By the
// time a finished-queue callback runs, that queue already reads as idle.
bool xlt_is_downloading() { return !xlt_state().XLT_DOWNLOADS_URL.empty(); }
bool xlt_is_translating() { return !xlt_state().XLT_REQUESTS_QUERY.empty(); }
bool xlt_is_working() { return xlt_is_downloading() || xlt_is_translating(); }

std::string xlt_lang_text(XltHandle record) {
    const LanguageRecord* rec = xlt_lang_find(record);
    return rec ? writeLanguageText(rec->map) : std::string();
}

bool xlt_lang_save(XltHandle record, const std::string& fileName) {
    XltState& s = xlt_state();
    // Checked first because `xlt_lang_text` gives an empty text for a freed record, which would
    // overwrite the file.
    if (!xlt_lang_find(record)) {
        s.XLT_ERROR_LIST.push_back("cannot save file " + fileName + ": the language record was freed");
        return false;
    }
    platform::TextFiles* files = xlt_config().files;
    // This reason stands in the message when no file area is configured; a failed write can
    // replace it.
    std::string why = "no file area";
    if (files && files->write(fileName, xlt_lang_text(record), &why)) return true;
    s.XLT_ERROR_LIST.push_back("cannot save file " + fileName + ": " + why);
    return false;
}

void xlt_lang_copy(XltHandle source, XltHandle target, bool overwrite) {
    const LanguageRecord* src = xlt_lang_find(source);
    LanguageRecord* dst = xlt_lang_find(target);
    // Copying a record onto itself would change nothing, so it is skipped along with freed
    // records.
    if (!src || !dst || src == dst) return;
    for (const auto& [key, text] : src->map)
        if (overwrite || !dst->map.count(key)) dst->map[key] = text;
}

void xlt_lang_add_sentence(XltHandle record, const std::string& key, const std::string& text) {
    // A freed record is passed over silently, without an entry in the error list.
    if (LanguageRecord* rec = xlt_lang_find(record)) rec->map[key] = text;
}

void xlt_lang_delete_sentence(XltHandle record, const std::string& key) {
    if (LanguageRecord* rec = xlt_lang_find(record)) rec->map.erase(key);
}

std::string xlt_lang_get_name(XltHandle record) {
    const LanguageRecord* rec = xlt_lang_find(record);
    return rec ? rec->code : std::string();
}

}  // namespace game
