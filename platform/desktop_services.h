#pragma once
#include <string>

#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/curl_web_client.h"
#include "platform/data_dir.h"
#include "platform/desktop_mode.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/frame_scheduler.h"
#include "platform/links.h"
#include "platform/mobile_app_sdk.h"
#include "platform/notifications.h"
#include "platform/online_service.h"
#include "platform/service_settings.h"
#include "platform/text_files.h"

namespace platform {

// Every desktop service of one run, built from the settings and the user data folder.
// Create it after the world and destroy it before the world. The game hands each
// asynchronous event it receives to deliver() so web answers reach their callbacks.
class DesktopServices {
public:
    DesktopServices(rt::World& world, ServiceSettings settings, const DataDir& dataDir, DesktopMode mode);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    bool deliver(const rt::AsyncEvent& e) { return web.deliver(e); }

    const ServiceSettings settings;
    DesktopDevice device;
    FolderTextFiles userFiles;
    FrameScheduler scheduler;
    SimulatedAdNetwork ads;
    SimulatedOnlineService online;
    LocalNotifications notifications;
    FileAnalytics analytics;
    DesktopMobileAppSdk appSdk;
    DesktopLinks links;
    DesktopDialogs dialogs;
    CurlWebClient web;
};

}  // namespace platform
