#pragma once

namespace screens {

// Makes the menu what the start-up opens, and answers the shell's questions about it
// (the quit popup, the banner-bearing popups). Called once before the run starts.
void registerScreens();

}  // namespace screens
