#pragma once
#include <deque>
#include <functional>
#include <string>

#include "shell/xlt.h"

namespace game {

// The network half's own state in the run: the request ids it hands out, and the answers
// that arrive while one is being handled (a client that answers inside get()), which wait so
// that handling never nests.
struct XltWebQueue {
    struct Answer {
        int maxRetries;
        long long id;
        long status;
        std::string body;
    };
    long long nextRequestId = 1;
    std::deque<Answer> pending;
    bool handling = false;
};

// The translation module's network half: language downloads into records, machine
// translation of whole records or single texts, and saving, copying and editing records.
// Requests go through the configured web client (xlt_configure); their answers are routed
// to xlt_http_event with the configured maximum of retries. Only answers with an HTTP
// success status count as arrived.

// Queues a download of a language file into the record; starts it when none is in flight.
void xlt_lang_load_sentences_url(XltHandle record, const std::string& url);
// Queues a translation of every source key the target lacks (every key when overwrite is
// set); the target shows the source text until its translation arrives.
void xlt_lang_translate(XltHandle source, XltHandle target, bool overwrite);
// One translation, sent at once; a later call replaces the pending one.
void xlt_translate_text(const std::string& sourceCode, const std::string& targetCode, const std::string& text,
                        std::function<void(const std::string& translation)> routine);

// The answer handler: the answer's identifier, its HTTP status (0: no answer) and its body.
void xlt_http_event(int maxRetries, long long id, long status, const std::string& body);

bool xlt_is_downloading();
bool xlt_is_translating();
bool xlt_is_working();

// Writes the record as a language file (a bare name in the module's file area), escaped
// so that it reads back unchanged; false (error list entry, old file intact) on failure.
bool xlt_lang_save(XltHandle record, const std::string& fileName);
// The record in the file form, as xlt_lang_save writes it.
std::string xlt_lang_text(XltHandle record);

void xlt_lang_copy(XltHandle source, XltHandle target, bool overwrite);
void xlt_lang_add_sentence(XltHandle record, const std::string& key, const std::string& text);
void xlt_lang_delete_sentence(XltHandle record, const std::string& key);
// The record's code; "" once it was freed.
std::string xlt_lang_get_name(XltHandle record);

// Percent-encoding for a query string, byte by byte over the UTF-8 form.
std::string xlt_url_encode(const std::string& text);

// The request address of a translation of `text` from one language code to another.
std::string xlt_translation_address(const std::string& text, const std::string& sourceCode,
                                    const std::string& targetCode);

}  // namespace game
