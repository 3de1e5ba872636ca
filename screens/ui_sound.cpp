/*
 * Plays, stops and queries sounds by name. Each call has the world's audio look the name up again,
 * so callers hold no sound handles.
 */
#include "screens/ui_sound.h"

#include "runtime/world.h"

namespace screens {

void playSound(rt::World& world, std::string_view name, int priority, bool loop) {
    rt::Audio& audio = world.audio();
    audio.play(audio.sound(name), priority, loop);
}

void stopSound(rt::World& world, std::string_view name) {
    rt::Audio& audio = world.audio();
    audio.stop(audio.sound(name));
}

bool soundPlaying(rt::World& world, std::string_view name) {
    rt::Audio& audio = world.audio();
    return audio.isPlaying(audio.sound(name));
}

// With no loop argument the default of false applies, so the click plays once.
void playClick(rt::World& world) { playSound(world, "snd_menuClick", 6); }
void playEscape(rt::World& world) { playSound(world, "snd_escape", 3); }

}  // namespace screens
