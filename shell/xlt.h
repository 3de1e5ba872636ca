#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class TextFiles;
class WebClient;
}  // namespace platform

namespace game {

// The translation module. Records are owned by the module and named by handles that are
// never reused, so a handle kept after its record was freed finds nothing instead of freed
// memory: lookups then give no value and writes into it are dropped.
using XltHandle = long long;
constexpr XltHandle kXltNone = -1;

// A language record: the two-letter code and the map from text key to text.
struct LanguageRecord {
    std::string code;
    std::map<std::string, std::string> map;
};

// The module state (globals with the XLT prefix). The four (three) lists of a web queue
// are parallel: entry i of each describes the same request.
struct XltState {
    XltHandle XLT_LANGUAGE = kXltNone;       // the current record
    XltHandle XLT_LANGUAGE_MAP = kXltNone;   // the record whose map the lookup reads
    std::vector<std::string> XLT_ERROR_LIST;

    std::deque<std::string> XLT_REQUESTS_QUERY;
    std::deque<XltHandle> XLT_REQUESTS_MAP;
    std::deque<std::string> XLT_REQUESTS_KEY;
    std::deque<int> XLT_REQUESTS_ATTEMPTS;
    long long XLT_REQUEST_ID = -1;

    std::deque<std::string> XLT_DOWNLOADS_URL;
    std::deque<XltHandle> XLT_DOWNLOADS_LANG;
    std::deque<int> XLT_DOWNLOADS_ATTEMPTS;
    long long XLT_DOWNLOAD_ID = -1;

    long long XLT_TRANSLATE_TEXT_ID = -1;
    std::function<void(const std::string& translation)> XLT_TRANSLATE_TEXT_SCRIPT;

    // run when a queue has been worked off; empty for none
    std::function<void()> XLT_CALLBACK_TRANSLATE;
    std::function<void()> XLT_CALLBACK_DOWNLOAD;

    std::map<XltHandle, LanguageRecord> records;
};

XltState& xlt_state();

// Where the module reads and writes its files, and how it reaches the translation service.
// Kept across xlt_init.
struct XltConfig {
    platform::TextFiles* files = nullptr;   // language files by bare name
    platform::WebClient* web = nullptr;
    std::string translationBaseUrl;          // e.g. "https://translate.example"
    int maxRetries = 2;                      // what answers routed by the module pass to xlt_http_event
};
void xlt_configure(const XltConfig& config);
const XltConfig& xlt_config();

// Creates the module state afresh (frees every record, empties the queues and the error list).
void xlt_init();

// The current language's text for a key; no value when the key or a current language is missing.
std::optional<std::string> xlt(const std::string& key);

// A new record with the code and an empty map; it becomes current when none is.
XltHandle xlt_lang_create(const std::string& code);
// Reads a language file (a bare name in the module's file area) into the record's map:
// 0 when the file does not exist or cannot be read (nothing changes), else 1.
int xlt_lang_load_sentences(XltHandle record, const std::string& fileName);
void xlt_set_language(XltHandle record);
// Frees the record. When it was current, the lookup has no language until another is set.
void xlt_lang_destroy(XltHandle record);

// The record behind a handle; nullptr once it was freed.
LanguageRecord* xlt_lang_find(XltHandle record);

}  // namespace game
