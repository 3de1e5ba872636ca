/*
 * Records each event in the trace and, outside a dry run, appends it to a file as one JSON line.
 * init() sets the flag that event() checks, so without that call events do go to the file. The
 * file is opened and closed for each event, and a failure is not returned to the caller.
 */
#include "platform/analytics.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/trace_record.h"

namespace platform {

FileAnalytics::FileAnalytics(rt::World& world, std::string filePath, const Device* device)
    : world_(world), path_(std::move(filePath)), device_(device) {}

void FileAnalytics::init(const std::string& trackingId, bool dryRun) {
    dryRun_ = dryRun;
    // the tracking id is account configuration: only whether one was given is recorded
    record(world_, "analytics", {{"call", "init"}, {"dry_run", dryRun ? 1 : 0}, {"id_set", trackingId.empty() ? 0 : 1}});
}

void FileAnalytics::event(const std::string& category, const std::string& action) {
    record(world_, "analytics", {{"category", category}, {"action", action}});
    if (dryRun_) return;
    nlohmann::ordered_json line;
    line["time"] = device_ ? device_->now() : 0;
    line["category"] = category;
    line["action"] = action;
    // The replace handler substitutes invalid UTF-8; the default one would throw out of event().
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered bytes may reach the disk only here, so a failing close counts as a lost event.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok && !warned_) {
        // analytics must never stop the game; say it once
        warned_ = true;
        std::fprintf(stderr, "quillop: cannot append to %s; analytics events are not kept\n", path_.c_str());
    }
}

}  // namespace platform
