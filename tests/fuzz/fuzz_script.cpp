// Feeds arbitrary bytes to the driver's script reader, as `--script FILE` reaches it: it must
// refuse or accept, never crash, hang or read out of bounds. A refusal names a line of the
// text; what it accepts is one command per line, in the text's order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/script_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const long long lines = 1 + std::count(text.begin(), text.end(), '\n');
    std::string error;
    const auto commands = rt::parseScript(text, {"log", "save", "board"}, &error);
    if (!commands) {
        const std::string prefix = "script:";
        if (error.rfind(prefix, 0) != 0) std::abort();
        const long long line = std::strtoll(error.c_str() + prefix.size(), nullptr, 10);
        if (line < 1 || line > lines) std::abort();
        return 0;
    }
    int last = 0;
    for (const rt::ScriptCommand& c : *commands) {
        if (c.line <= last || c.line > lines) std::abort();
        last = c.line;
        if (c.frames < 0) std::abort();
        if (c.op == rt::ScriptCommand::Op::Swipe && (c.direction < 0 || c.direction > 3)) std::abort();
    }
    return 0;
}
