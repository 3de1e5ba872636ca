/*
 * Sets the initialised flag and traces the call; a repeated call just adds another record.
 */
#include "platform/mobile_app_sdk.h"

#include "platform/trace_record.h"

namespace platform {

void DesktopMobileAppSdk::init() {
    initialised_ = true;
    record(world_, "sdk", {{"call", "init"}});
}

}  // namespace platform
