// Feeds arbitrary bytes to the reader of the services' settings file (`--settings FILE`): it
// must refuse or accept, never crash, hang or read out of bounds. A refusal names the file;
// what it accepts holds frame counts in their range and only web addresses as links.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/service_settings.h"
#include "platform/web_address.h"

namespace {

void checkFrames(int frames) {
    if (frames < 0 || frames > 60 * 60 * 10) std::abort();
}

void checkAddress(const std::string& address) {
    if (!address.empty() && !platform::isWebAddress(address)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto settings = platform::ServiceSettings::parse(text, "fuzz.json", &error);
    if (!settings) {
        if (error.rfind("fuzz.json: ", 0) != 0) std::abort();
        return 0;
    }
    for (int frames : {settings->ads.latencyFrames, settings->ads.closeAfterFrames, settings->ads.retryFrames,
                       settings->online.latencyFrames})
        checkFrames(frames);
    const platform::LinkSettings& l = settings->links;
    for (const std::string* a : {&l.storeAndroid, &l.storeIos, &l.makerPage, &l.gamePage, &l.makerMicroblog,
                                 &l.privacyPolicy, &settings->translationBaseUrl})
        checkAddress(*a);
    return 0;
}
