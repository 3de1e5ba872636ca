#pragma once
#include <string>

#include "platform/device.h"
#include "runtime/world.h"

namespace platform {

// The analytics service: named events of a category and an action.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init(const std::string& trackingId, bool dryRun) = 0;
    virtual void event(const std::string& category, const std::string& action) = 0;
};

// The desktop sink: each event becomes one JSON line {"time", "category", "action"} appended
// to a file (normally "analytics.jsonl" in the user data folder), and a trace entry of kind
// "analytics". A dry run records in the trace only.
class FileAnalytics : public Analytics {
public:
    // device gives the time; may be null (time 0)
    FileAnalytics(rt::World& world, std::string filePath, const Device* device);
    void init(const std::string& trackingId, bool dryRun) override;
    void event(const std::string& category, const std::string& action) override;
    static constexpr const char* kFileName = "analytics.jsonl";

private:
    rt::World& world_;
    std::string path_;
    const Device* device_;
    bool dryRun_ = false;
    bool warned_ = false;
};

}  // namespace platform
