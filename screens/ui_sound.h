#pragma once
#include <string_view>

namespace rt {
class World;
}

namespace screens {

// Button and navigation sounds of the menus and the level screen, with their priorities.
void playClick(rt::World& world);    // a button that acts: snd_menuClick, 6
void playEscape(rt::World& world);   // closing, cancelling, going back: snd_escape, 3
void playSound(rt::World& world, std::string_view name, int priority, bool loop = false);
void stopSound(rt::World& world, std::string_view name);
bool soundPlaying(rt::World& world, std::string_view name);

}  // namespace screens
