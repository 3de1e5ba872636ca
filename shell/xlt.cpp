#include "shell/xlt.h"

#include "platform/text_files.h"
#include "shell/lang_file.h"

namespace game {

namespace {
XltState g_state;
XltConfig g_config;
XltHandle g_nextHandle = 1;   // never reset, so an old handle never names a new record
}  // namespace

XltState& xlt_state() { return g_state; }

void xlt_configure(const XltConfig& config) { g_config = config; }
const XltConfig& xlt_config() { return g_config; }

void xlt_init() { g_state = XltState{}; }

LanguageRecord* xlt_lang_find(XltHandle record) {
    auto it = g_state.records.find(record);
    return it == g_state.records.end() ? nullptr : &it->second;
}

std::optional<std::string> xlt(const std::string& key) {
    const LanguageRecord* rec = xlt_lang_find(g_state.XLT_LANGUAGE_MAP);
    if (!rec) return std::nullopt;
    auto it = rec->map.find(key);
    if (it == rec->map.end()) return std::nullopt;
    return it->second;
}

XltHandle xlt_lang_create(const std::string& code) {
    const XltHandle h = g_nextHandle++;
    g_state.records[h] = LanguageRecord{code, {}};
    if (!xlt_lang_find(g_state.XLT_LANGUAGE)) xlt_set_language(h);
    return h;
}

int xlt_lang_load_sentences(XltHandle record, const std::string& fileName) {
    if (!g_config.files || !g_config.files->exists(fileName)) return 0;
    std::string why;
    std::optional<std::string> text = g_config.files->read(fileName, &why);
    if (!text) {
        g_state.XLT_ERROR_LIST.push_back("cannot read file " + fileName + ": " + why);
        return 0;
    }
    LanguageRecord* rec = xlt_lang_find(record);
    readLanguageText(
        *text, LineSplit::File,
        [rec](std::string key, std::string value) {
            if (rec) rec->map[std::move(key)] = std::move(value);
        },
        [&fileName](std::size_t) { g_state.XLT_ERROR_LIST.push_back("invalid key in file " + fileName); });
    return 1;
}

void xlt_set_language(XltHandle record) {
    g_state.XLT_LANGUAGE = record;
    g_state.XLT_LANGUAGE_MAP = record;
}

void xlt_lang_destroy(XltHandle record) {
    g_state.records.erase(record);
    if (g_state.XLT_LANGUAGE == record) g_state.XLT_LANGUAGE = kXltNone;
    if (g_state.XLT_LANGUAGE_MAP == record) g_state.XLT_LANGUAGE_MAP = kXltNone;
}

}  // namespace game
