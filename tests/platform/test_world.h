#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/world.h"

namespace platform_test {

// A wall clock the test sets by hand.
class FakeClock : public rt::Clock {
public:
    std::int64_t micros() const override { return micros_; }
    std::int64_t unixSeconds() const override { return seconds_; }
    std::int64_t seconds_ = 1'700'000'000;
    std::int64_t micros_ = 0;
};

struct ReceivedEvent {
    long long frame;
    rt::AsyncEvent event;
};

// Keeps every asynchronous event with the frame it arrived in.
class EventRecorder : public rt::Instance {
public:
    void onAsync(const rt::AsyncEvent& e) override { got.push_back({world().frameCount(), e}); }
    std::vector<ReceivedEvent> got;
};

// A world without graphics, audio or display: enough for services that only answer.
class TestWorld {
public:
    TestWorld();
    // runs n frames without drawing; keys typed before are seen in the first of them
    void frames(int n);
    void type(rt::Key k);
    long long frame() const { return world.frameCount(); }
    // events of a kind (and type, when given), in arrival order
    std::vector<ReceivedEvent> events(const std::string& kind, const std::string& type = "") const;
    std::vector<rt::TraceEntry> traced(const std::string& kind) const;

    FakeClock clock;
    rt::Trace trace;
    rt::Input input;
    rt::World world;
    EventRecorder* recorder;
};

// A fresh folder under /tmp, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

}  // namespace platform_test
