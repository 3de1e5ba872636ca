/*
 * Lets only web addresses through, hands them to the desktop browser by way of SDL, and traces
 * refusals, failures and successes alike.
 */
#include "platform/links.h"

#include <SDL.h>

#include <cstdio>

#include "platform/trace_record.h"
#include "platform/web_address.h"

namespace platform {

bool DesktopLinks::open(const std::string& url) {
    if (!isWebAddress(url)) {
        record(world_, "link", {{"url", url}, {"opened", 0}, {"refused", 1}});
        std::fprintf(stderr, "quillop: refused to open a link that is not an http(s) address\n");
        return false;
    }
    bool ok = true;
    // Outside windowed mode SDL is skipped and ok stays true, so the trace shows opened 1.
    if (mode_ == DesktopMode::Windowed && SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "quillop: cannot open a link: %s\n", SDL_GetError());
        ok = false;
    }
    record(world_, "link", {{"url", url}, {"opened", ok ? 1 : 0}});
    return ok;
}

}  // namespace platform
