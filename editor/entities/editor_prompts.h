#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace rt {
struct AsyncEvent;
}

namespace editor::entities {

// The editor's integer prompts. A question's answer arrives frames later as a "dialog"
// event; the handler given with the question then gets the number, or nothing when the
// prompt was cancelled (or no dialog service exists). A handler may ask the next question.
class EditorPrompts {
public:
    using Handler = std::function<void(std::optional<long long>)>;

    void ask(const std::string& caption, long long initial, Handler then);
    // Hands an answer to its question's handler; false for events that answer none of ours.
    bool deliver(const rt::AsyncEvent& e);

private:
    std::map<long long, Handler> waiting_;
};

}  // namespace editor::entities
