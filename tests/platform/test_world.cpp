/*
 * Runs a world by hand for tests, frame by frame without drawing, and hands back copies of the
 * events and trace entries gathered so far; small file helpers stand beside it. The recorder
 * collects events while frames run, so a test must run frames before it asks for them.
 */
#include "test_world.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform_test {
namespace {
// Only addresses are taken here, before the world exists. Clock, trace and input must therefore be
// declared ahead of world in TestWorld, which builds them earlier and destroys them later.
rt::Services servicesFor(TestWorld& t) {
    rt::Services s;
    s.clock = &t.clock;
    s.trace = &t.trace;
    s.input = &t.input;
    return s;
}
}  // namespace

TestWorld::TestWorld() : world(servicesFor(*this)) { recorder = world.create<EventRecorder>(); }

void TestWorld::frames(int n) {
    for (int i = 0; i < n; ++i) {
        world.runFrame(false);
        input.beginFrame();
    }
}

void TestWorld::type(rt::Key k) {
    input.keyDown(k);
    frames(1);
    // The release is fed in after the frame has run, so only a later frame can see it.
    input.keyUp(k);
}

std::vector<ReceivedEvent> TestWorld::events(const std::string& kind, const std::string& type) const {
    std::vector<ReceivedEvent> out;
    for (const auto& r : recorder->got) {
        if (r.event.kind != kind) continue;
        if (!type.empty()) {
            const rt::Value* t = r.event.get("type");
            if (!t || t->text() != type) continue;
        }
        out.push_back(r);
    }
    return out;
}

std::vector<rt::TraceEntry> TestWorld::traced(const std::string& kind) const {
    std::vector<rt::TraceEntry> out;
    for (const auto& e : trace.entries())
        if (e.kind == kind) out.push_back(e);
    return out;
}

TempDir::TempDir() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/quillop-platform-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path) {
    // lstat does not follow links, so a link to nowhere counts as existing, and so does a folder.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace platform_test
