/*
 * Turns the save map and the registered board dump into JSON text for the headless driver.
 */
#include "shell/run_dumps.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "shell/run_context.h"
#include "shell/save_info.h"

namespace game {

std::string saveDumpJson() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : saveInfo().map()) {
        if (value.isText()) {
            out[key] = value.textRef();
            continue;
        }
        const double d = value.number();
        // Whole values print as integers, 3 rather than 3.0, while 2.5 stays a fraction. The
        // 9.0e15 limit lies below 2^53, so the cast neither overflows nor loses digits.
        if (!std::isfinite(d))
            out[key] = nullptr;   // JSON has no such number
        else if (d == std::trunc(d) && std::fabs(d) < 9.0e15)
            out[key] = static_cast<long long>(d);
        else
            out[key] = d;
    }
    // a hand-edited file may hold bytes that are no UTF-8
    return out.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void setBoardDump(std::function<std::string()> dump) { run().boardDump = std::move(dump); }

std::string boardDumpJson() {
    const auto& dump = run().boardDump;
    // Calling an empty std::function would throw, hence the test.
    return dump ? dump() : std::string("{}");
}

}  // namespace game
