// Feeds arbitrary bytes to the reader of the simulated device's notification store (the
// data folder's notifications.json): it must refuse or accept, never crash or hit undefined
// behaviour, and every id it accepts leaves room for the next one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/notifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto kept = platform::readNotificationStore(text, &why);
    if (!kept) {
        if (why.empty()) std::abort();
        return 0;
    }
    for (const platform::Notification& n : *kept)
        if (n.id < 1 || n.id > (1LL << 53)) std::abort();
    return 0;
}
