/*
 * Holds the translation records in the run's state and answers text lookups from the current one.
 * Callers create a record, load sentences into it and make it current; every access goes through
 * the handle, so a freed record is simply not found. The configuration and the handle counter are
 * kept apart from the state and outlive a reset of it.
 */
#include "shell/xlt.h"

#include "platform/text_files.h"
#include "shell/lang_file.h"
#include "shell/run_context.h"

namespace game {

XltState& xlt_state() { return run().xlt; }

void xlt_configure(const XltConfig& config) { run().xltConfig = config; }
const XltConfig& xlt_config() { return run().xltConfig; }

// the handle counter is not reset, so an old handle never names a new record
void xlt_init() { run().xlt = XltState{}; }

LanguageRecord* xlt_lang_find(XltHandle record) {
    auto it = xlt_state().records.find(record);
    return it == xlt_state().records.end() ? nullptr : &it->second;
}

std::optional<std::string> xlt(const std::string& key) {
    const LanguageRecord* rec = xlt_lang_find(xlt_state().XLT_LANGUAGE_MAP);
    if (!rec) return std::nullopt;
    auto it = rec->map.find(key);
    if (it == rec->map.end()) return std::nullopt;
    return it->second;
}

XltHandle xlt_lang_create(const std::string& code) {
    const XltHandle h = run().xltNextHandle++;
    xlt_state().records[h] = LanguageRecord{code, {}};
    // This covers the first record as well as the first one made after the current record was
    // freed.
    if (!xlt_lang_find(xlt_state().XLT_LANGUAGE)) xlt_set_language(h);
    return h;
}

int xlt_lang_load_sentences(XltHandle record, const std::string& fileName) {
    // A missing file is a quiet 0, while one that exists but can't be read also adds to the error
    // list.
    if (!xlt_config().files || !xlt_config().files->exists(fileName)) return 0;
    std::string why;
    std::optional<std::string> text = xlt_config().files->read(fileName, &why);
    if (!text) {
        xlt_state().XLT_ERROR_LIST.push_back("cannot read file " + fileName + ": " + why);
        return 0;
    }
    LanguageRecord* rec = xlt_lang_find(record);
    readLanguageText(
        *text, LineSplit::File,
        [rec](std::string key, std::string value) {
            // With a freed record the file is still parsed and its invalid keys listed, but no
            // text is stored.
            if (rec) rec->map[std::move(key)] = std::move(value);
        },
        [&fileName](std::size_t) { xlt_state().XLT_ERROR_LIST.push_back("invalid key in file " + fileName); });
    return 1;
}

void xlt_set_language(XltHandle record) {
    xlt_state().XLT_LANGUAGE = record;
    xlt_state().XLT_LANGUAGE_MAP = record;
}

void xlt_lang_destroy(XltHandle record) {
    xlt_state().records.erase(record);
    // Both handles are cleared so that neither keeps naming a record that is gone.
    if (xlt_state().XLT_LANGUAGE == record) xlt_state().XLT_LANGUAGE = kXltNone;
    if (xlt_state().XLT_LANGUAGE_MAP == record) xlt_state().XLT_LANGUAGE_MAP = kXltNone;
}

}  // namespace game
