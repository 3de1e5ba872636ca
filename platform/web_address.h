#pragma once
#include <string_view>

namespace platform {

// True for an "http://" or "https://" address with a host and no blanks or control
// characters. Everything handed to the desktop opener or to the web client passes this.
bool isWebAddress(std::string_view url);

}  // namespace platform
