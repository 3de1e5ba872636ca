#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/app.h"
#include "test_files.h"

namespace rttest {

// A game folder of the test's own (its assets under `dir / "assets"`), the app started over
// it, and the app's shots written into it.
struct AppFolder : testing::Test {
    TempDir dir;

    // The app on these options with this folder's assets; a failed start fails the test.
    std::unique_ptr<rt::App> startApp(rt::AppOptions o) {
        o.backend.assetRoot = dir / "assets";
        std::string err;
        auto app = rt::App::create(o, &err);
        EXPECT_TRUE(app) << err;
        return app;
    }

    // The current frame as a PNG in the folder; its path.
    std::string shot(rt::App& app, const std::string& name) {
        const std::string path = dir / name;
        std::string err;
        EXPECT_TRUE(app.savePng(path, &err)) << err;
        return path;
    }
};

}  // namespace rttest
