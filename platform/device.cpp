/*
 * Answers the game's device queries from the locale variables, SDL and the world's display and
 * clock services, with a fallback where a service is absent. Background, power-saving and quit
 * requests become flags and trace records; only a background change also posts an event.
 */
#include "platform/device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "platform/trace_record.h"

namespace platform {

std::string languageOfLocale(const std::string& locale) {
    if (locale.size() < 2) return {};
    std::string code;
    for (std::size_t i = 0; i < 2; ++i) {
        // isalpha and tolower need a value in the unsigned char range; a negative char would be
        // undefined behaviour.
        auto c = static_cast<unsigned char>(locale[i]);
        if (!std::isalpha(c)) return {};
        code.push_back(static_cast<char>(std::tolower(c)));
    }
    // "de", "de_AT", "de-AT", "de.UTF-8", "de@euro"; not "deu" nor "C"
    if (locale.size() > 2 && std::string("_-.@").find(locale[2]) == std::string::npos) return {};
    return code;
}

DesktopDevice::DesktopDevice(rt::World& world, bool networkConnected) : world_(world), network_(networkConnected) {}

std::optional<std::string> languageOfEnvironment(const std::function<const char*(const char*)>& getenv) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(var);
        // The first non-empty variable decides even when it names no language: LC_ALL=C with
        // LANG=de_DE gives "", and SDL is then not asked.
        if (v && *v) return languageOfLocale(v);
    }
    return std::nullopt;
}

std::string DesktopDevice::preferredLanguage() const {
    // SDL reads LANG before LC_ALL; the locale variables go first, in their own order
    if (auto code = languageOfEnvironment([](const char* var) { return std::getenv(var); })) return *code;
    std::string code;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // The list runs from most to least preferred and ends with a null language, so an empty
        // list leaves code empty.
        if (list[0].language) code = languageOfLocale(list[0].language);
        SDL_free(list);
    }
    return code;
}

int DesktopDevice::screenWidth() const {
    const rt::Display* d = world_.services().display;
    return d ? d->screenWidth() : 0;
}

int DesktopDevice::screenHeight() const {
    const rt::Display* d = world_.services().display;
    return d ? d->screenHeight() : 0;
}

double DesktopDevice::pixelDensity() const {
    const rt::Display* d = world_.services().display;
    return d ? d->pixelDensity() : 0;
}

std::int64_t DesktopDevice::clockSeconds() const {
    const rt::Clock* c = world_.services().clock;
    return c ? c->unixSeconds() : static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t DesktopDevice::now() const { return clockSeconds() + offset_; }

// Stores a difference, so time keeps running: at clock 1000, a start time of 5000 stores 4000, and
// ten seconds later now() gives 5010.
void DesktopDevice::setStartTime(std::int64_t unixSeconds) { offset_ = unixSeconds - clockSeconds(); }

void DesktopDevice::setBackground(bool on) {
    // Repeated reports of the same state stop here, so the game gets one event for each change.
    if (on == background_) return;
    background_ = on;
    record(world_, "device", {{"call", "background"}, {"on", on ? 1 : 0}});
    world_.postAsync(rt::AsyncEvent{"system", {{"type", on ? "background" : "foreground"}}});
}

void DesktopDevice::setPowerSaving(bool on) {
    // a desktop has no power-saving mode to switch; kept so the call can be checked
    powerSaving_ = on;
    record(world_, "device", {{"call", "powerSaving"}, {"on", on ? 1 : 0}});
}

void DesktopDevice::endApplication() {
    quit_ = true;
    record(world_, "device", {{"call", "endApplication"}});
}

}  // namespace platform
