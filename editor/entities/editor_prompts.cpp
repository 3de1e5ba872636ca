/*
 * Holds each question's handler under the id the dialog service gave it, until deliver meets that
 * id in an event.
 */
#include "editor/entities/editor_prompts.h"

#include "platform/dialogs.h"
#include "runtime/async_event.h"
#include "shell/services.h"

namespace editor::entities {

void EditorPrompts::ask(const std::string& caption, long long initial, Handler then) {
    platform::Dialogs* d = game::services().dialogs;
    if (!d) {
        then(std::nullopt);
        return;
    }
    waiting_[d->askInteger(caption, initial)] = std::move(then);
}

bool EditorPrompts::deliver(const rt::AsyncEvent& e) {
    if (e.kind != "dialog") return false;
    const rt::Value* type = e.get("type");
    const rt::Value* id = e.get("id");
    if (!type || !id || !type->isText() || type->textRef() != "integer") return false;
    const auto it = waiting_.find(id->integer());
    if (it == waiting_.end()) return false;
    // Moved out and erased before the call, because the handler may ask again and so change the
    // map.
    Handler then = std::move(it->second);
    waiting_.erase(it);
    const rt::Value* status = e.get("status");
    const rt::Value* value = e.get("value");
    // A status other than 1, or a missing value, counts as a cancel.
    if (status && status->integer() == 1 && value) then(value->integer());
    else then(std::nullopt);
    return true;
}

}  // namespace editor::entities
