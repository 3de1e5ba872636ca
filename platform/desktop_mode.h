#pragma once

namespace platform {

// Windowed runs talk to the desktop (opener, message boxes, clipboard); headless runs
// only record what they would have done.
enum class DesktopMode { Windowed, Headless };

}  // namespace platform
