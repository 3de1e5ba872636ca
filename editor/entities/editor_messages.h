#pragma once
#include <string>

// The editor's messages: upper-case English in a box over the editor. A refusal or a failure
// does not wait; the cell code that Space shows waits until it is closed.

namespace editor::entities {

void notice(const std::string& text);
// The text in upper case; the reason, when there is one, also goes to the terminal.
void failure(const std::string& text, const std::string& why);
void waitingMessage(const std::string& text);

}  // namespace editor::entities
