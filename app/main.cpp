// Entry point: options, the back end, the platform services, then the first instance.
#include <iostream>
#include <memory>

#include "platform/desktop_services.h"
#include "runtime/app.h"
#include "runtime/command_line.h"

namespace {

// Shown until the start-up sequence and the main menu take over.
class TitleScreen final : public rt::Instance {
public:
    const char* typeName() const override { return "TitleScreen"; }
    void onCreate() override { world().graphics().loadFont(0, "DejaVu Sans:bold", 64); }
    void onDraw() override {
        auto& g = world().graphics();
        g.clear(rt::Color::rgb(40, 44, 64));
        g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
        g.drawText(world().display().viewWidth() / 2, world().display().viewHeight() / 2, "Quillop");
    }
};

}  // namespace

int main(int argc, char** argv) {
    rt::OptionParser parser;
    rt::CommandLine cl;
    std::string error;
    switch (parser.parse(argc, argv, cl, &error)) {
        case rt::OptionParser::Result::Help: std::cout << parser.usage(argv[0]); return 0;
        case rt::OptionParser::Result::Error: std::cerr << "quillop: " << error << "\n"; return 2;
        case rt::OptionParser::Result::Run: break;
    }

    const std::string assets = rt::defaultAssetRoot();
    auto app = rt::App::create(rt::appOptionsFrom(cl, assets), &error);
    if (!app) {
        std::cerr << "quillop: " << error << "\n";
        return 1;
    }

    const std::string settingsPath = cl.settings.empty() ? assets + "/settings/services.json" : cl.settings;
    auto settings = platform::ServiceSettings::load(settingsPath, &error);
    if (!settings) {
        std::cerr << "quillop: " << error << "\n";
        return 1;
    }
    platform::DataDir dataDir = platform::resolveDataDir(cl.dataDir);
    if (!dataDir.ok) {
        std::cerr << "quillop: " << dataDir.error << "\n";
        return 1;
    }
    auto services = std::make_unique<platform::DesktopServices>(
        app->world(), *settings, dataDir,
        app->headless() ? platform::DesktopMode::Headless : platform::DesktopMode::Windowed);

    app->driver().registerDump("save", [] { return std::string("{}"); });
    app->driver().registerDump("board", [] { return std::string("{}"); });
    app->onForeground([&](bool fg) { services->device.setBackground(!fg); });
    app->onStart([](rt::World& w) { w.create<TitleScreen>(); });
    int status = app->run();
    services.reset();
    return status;
}
