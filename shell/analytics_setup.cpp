/*
 * Starts the analytics service, if there is one; without settings it still starts, with an empty
 * tracking id.
 */
#include "shell/analytics_setup.h"

#include "platform/analytics.h"
#include "platform/service_settings.h"
#include "shell/services.h"

namespace game {

void initAnalytics() {
    if (!services().analytics) return;
    const std::string id = services().settings ? services().settings->analyticsTrackingId : std::string();
    services().analytics->init(id, false);
}

}  // namespace game
