/*
 * Hands the editor's messages to the dialog service and shows no box when there is none.
 */
#include "editor/entities/editor_messages.h"

#include <cctype>
#include <cstdio>

#include "platform/dialogs.h"
#include "shell/services.h"

namespace editor::entities {

void notice(const std::string& text) {
    if (platform::Dialogs* d = game::services().dialogs) d->notify(text);
}

void failure(const std::string& text, const std::string& why) {
    std::string shown = text;
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char& ch : shown) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    notice(shown);
    if (!why.empty()) std::fprintf(stderr, "quillop: %s: %s\n", text.c_str(), why.c_str());
}

void waitingMessage(const std::string& text) {
    if (platform::Dialogs* d = game::services().dialogs) d->alert(text);
}

}  // namespace editor::entities
