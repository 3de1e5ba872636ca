/*
 * Builds one run's services in member order: settings comes first because later members read it
 * rather than the moved-from s, and device and scheduler precede the services that are built on
 * them.
 */
#include "platform/desktop_services.h"

namespace platform {

DesktopServices::DesktopServices(rt::World& world, ServiceSettings s, const DataDir& dataDir, DesktopMode mode)
    : settings(std::move(s)),
      device(world, settings.networkConnected),
      userFiles(dataDir.path),
      scheduler(world),
      ads(scheduler, settings.ads),
      online(scheduler, settings.online, &device),
      notifications(scheduler, settings.notificationsEnabled, device, &userFiles),
      analytics(world, inDataDir(dataDir, FileAnalytics::kFileName), &device),
      appSdk(world),
      links(world, mode),
      dialogs(world, mode),
      web(world) {}

}  // namespace platform
