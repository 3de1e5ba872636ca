#pragma once
#include <functional>

namespace rt {
struct AsyncEvent;
}

namespace platform {
class AdNetwork;
class Analytics;
class Device;
class Dialogs;
class Links;
class MobileAppSdk;
class Notifications;
class OnlineService;
class TextFiles;
class WebClient;
class DesktopServices;
struct ServiceSettings;
}  // namespace platform

namespace game {

// The platform services of the run, behind their interfaces. main sets them once from the
// run's DesktopServices; tests install fakes. An unset service is null: callers skip the call.
struct Services {
    platform::AdNetwork* ads = nullptr;
    platform::OnlineService* online = nullptr;
    platform::Analytics* analytics = nullptr;
    platform::Notifications* notifications = nullptr;
    platform::Device* device = nullptr;
    platform::MobileAppSdk* appSdk = nullptr;
    platform::Links* links = nullptr;
    platform::Dialogs* dialogs = nullptr;
    platform::WebClient* web = nullptr;
    platform::TextFiles* userFiles = nullptr;   // the user data folder
    const platform::ServiceSettings* settings = nullptr;
    // hands a web answer (asynchronous event of kind "http") to the web client
    std::function<bool(const rt::AsyncEvent&)> deliverWeb;
};

// The run's services (run().services).
Services& services();
void setServices(const Services& s);

// Every service of a desktop run.
Services servicesOf(platform::DesktopServices& desktop);

}  // namespace game
