/*
 * Keeps the run's service table and fills one from a desktop run. The table holds plain addresses
 * and its web handler captures the desktop object by reference, so that object must outlive every
 * copy of the table.
 */
#include "shell/services.h"

#include "platform/desktop_services.h"
#include "shell/run_context.h"

namespace game {

Services& services() { return run().services; }
void setServices(const Services& s) { run().services = s; }

Services servicesOf(platform::DesktopServices& d) {
    Services s;
    s.ads = &d.ads;
    s.online = &d.online;
    s.analytics = &d.analytics;
    s.notifications = &d.notifications;
    s.device = &d.device;
    s.appSdk = &d.appSdk;
    s.links = &d.links;
    s.dialogs = &d.dialogs;
    s.web = &d.web;
    s.userFiles = &d.userFiles;
    s.settings = &d.settings;
    s.deliverWeb = [&d](const rt::AsyncEvent& e) { return d.deliver(e); };
    return s;
}

}  // namespace game
