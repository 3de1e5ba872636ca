/*
 * Builds short sound effects by summing a few synthesised notes each. Small helpers take a Note by
 * value, change one aspect and return it, so calls nest from the inside out, starting at the basic
 * tone. Each recipe draws into its own Buffer, which is then scaled to a chosen peak and stored
 * under its name. Times are in seconds and pitches in hertz, and many recipes depend on one note
 * ending as the next begins.
 */
#include "effects.h"

#include <functional>

namespace sfx {

namespace {

// Fields not set here keep the defaults of Note, so glide, filter and vibrato apply only when a
// helper adds them. The default envelope is a short pluck.
Note tone(Wave w, double start, double length, double freq, double volume, Envelope e = {0.002, 0.05, 0.0, 0.02}) {
    Note n;
    n.wave = w;
    n.start = start;
    n.length = length;
    n.freq = freq;
    n.volume = volume;
    n.env = e;
    return n;
}

// The pitch moves by equal ratios, not equal steps: 1250 to 900 Hz passes about 1061 Hz halfway.
// The target must be above zero, because the mixer takes zero or less as no glide.
Note glide(Note n, double to) {
    n.freqEnd = to;
    return n;
}

Note duty(Note n, double d) {
    n.duty = d;
    return n;
}

// The cutoff must be above zero to have an effect; the mixer skips the filter otherwise.
Note lowpass(Note n, double hz) {
    n.lowpassHz = hz;
    return n;
}

// The depth is the swing to either side: 0.3 semitones bends the pitch by about 1.7 percent up and
// down.
Note vibrato(Note n, double hz, double semitones) {
    n.vibratoHz = hz;
    n.vibratoSemitones = semitones;
    return n;
}

// Attack, decay, sustain and release. A sustain of 0 lets kPluck and kBell die away however long
// the note is; kBell, with decay 0.18, is still at about a quarter after 0.25 s. kHold settles at
// 0.7 until the gate closes.
const Envelope kPluck{0.002, 0.04, 0.0, 0.02};
const Envelope kBell{0.002, 0.18, 0.0, 0.05};
const Envelope kHold{0.004, 0.2, 0.7, 0.08};

double hz(const char* note) { return noteFrequency(note); }

// Scaling comes last, so the note volumes in a recipe only set the balance between its layers, and
// peak alone decides how loud the result is. Adding a layer therefore makes the others quieter.
Buffer make(const std::function<void(Buffer&)>& draw, double peak) {
    Buffer b;
    draw(b);
    b.normalise(peak);
    return b;
}

}  // namespace

// The order of the add calls becomes the order of the returned list, and the generator writes its
// group lines in that same order.
std::vector<Effect> soundEffects() {
    std::vector<Effect> out;
    auto add = [&](const char* name, Buffer b) { out.push_back({name, std::move(b)}); };

    // interface
    add("snd_menuClick", make([](Buffer& b) {
        b.add(duty(glide(tone(Wave::Square, 0, 0.035, 1250, 0.4, kPluck), 900), 0.25));
        // For noise the frequency is the rate at which new random values are drawn, so 9000 gives
        // a bright tick. It is over in 12 ms and marks the start of the click.
        b.add(tone(Wave::Noise, 0, 0.008, 9000, 0.25, {0.0005, 0.004, 0.0, 0.004}));
    }, 0.6));
    add("snd_escape", make([](Buffer& b) {
        b.add(duty(glide(tone(Wave::Square, 0, 0.09, 720, 0.35, {0.002, 0.06, 0.2, 0.02}), 360), 0.5));
    }, 0.55));

    // food, eggs and coins
    add("snd_item1", make([](Buffer& b) {
        b.add(duty(glide(tone(Wave::Square, 0, 0.05, 520, 0.4, kPluck), 1040), 0.5));
        // Starts 5 ms after the glide above reaches 1040 Hz and stays on that pitch, so the two
        // sound like one rising chirp.
        b.add(duty(tone(Wave::Square, 0.055, 0.06, 1040, 0.35, kPluck), 0.25));
    }, 0.6));
    add("snd_item2", make([](Buffer& b) {
        const char* notes[] = {"C5", "E5", "G5", "C6"};
        // Notes start 50 ms apart but last 55 ms plus release, so they overlap slightly and leave
        // no gap.
        for (int i = 0; i < 4; ++i)
            b.add(duty(tone(Wave::Square, 0.05 * i, 0.055, hz(notes[i]), 0.35, kPluck), 0.5));
    }, 0.65));
    add("snd_eggPickup", make([](Buffer& b) {
        b.add(tone(Wave::Sine, 0, 0.25, hz("E6"), 0.5, kBell));
        // A quiet octave above the E6 adds shimmer; the second bell gets an octave below instead.
        b.add(tone(Wave::Sine, 0, 0.25, hz("E7"), 0.15, kBell));
        b.add(tone(Wave::Sine, 0.11, 0.4, hz("B6"), 0.5, kBell));
        b.add(tone(Wave::Triangle, 0.11, 0.4, hz("B5"), 0.25, kBell));
    }, 0.7));
    add("snd_eggGet", make([](Buffer& b) {
        b.add(duty(tone(Wave::Square, 0, 0.03, hz("G6"), 0.3, kPluck), 0.25));
        b.add(duty(tone(Wave::Square, 0.03, 0.05, hz("C7"), 0.3, kPluck), 0.25));
    }, 0.45));
    add("snd_eggLeave", make([](Buffer& b) {
        // Six ticks 80 ms apart fall from 1500 to 900 Hz in steps of 120.
        for (int i = 0; i < 6; ++i)
            b.add(duty(tone(Wave::Square, 0.08 * i, 0.025, 1500 - 120 * i, 0.3, kPluck), 0.25));
    }, 0.45));

    // board
    add("snd_normHit", make([](Buffer& b) {
        b.add(glide(tone(Wave::Sine, 0, 0.12, 190, 0.7, {0.001, 0.05, 0.0, 0.03}), 70));
        // The filter takes the hiss out of the noise, leaving a dull knock on top of the falling
        // sine.
        b.add(lowpass(tone(Wave::Noise, 0, 0.03, 6000, 0.35, {0.001, 0.012, 0.0, 0.01}), 1500));
    }, 0.7));
    add("snd_moveBlockHit", make([](Buffer& b) {
        b.add(glide(tone(Wave::Triangle, 0, 0.06, 330, 0.6, kPluck), 250));
        b.add(lowpass(tone(Wave::Noise, 0, 0.012, 8000, 0.4, {0.0005, 0.005, 0.0, 0.005}), 3000));
    }, 0.65));
    add("snd_countBlock", make([](Buffer& b) {
        b.add(tone(Wave::Noise, 0, 0.05, 3200, 0.5, {0.0005, 0.018, 0.0, 0.02}));
        b.add(duty(glide(tone(Wave::Square, 0, 0.025, 900, 0.3, kPluck), 600), 0.5));
    }, 0.65));
    add("snd_blockBreak", make([](Buffer& b) {
        b.add(glide(tone(Wave::Noise, 0, 0.35, 2200, 0.6, {0.001, 0.12, 0.0, 0.05}), 300));
        // Three thumps start lower each time, at 160, 135 and 110 Hz, and all slide to 60.
        for (int i = 0; i < 3; ++i)
            b.add(glide(tone(Wave::Sine, 0.06 * i, 0.08, 160 - 25 * i, 0.5, {0.001, 0.04, 0.0, 0.02}), 60));
    }, 0.75));
    add("snd_reverse", make([](Buffer& b) {
        // The rise ends at 900 Hz at 0.12 s, exactly where the fall below starts. Change the two
        // lines together or the pitch jumps.
        b.add(vibrato(glide(tone(Wave::Square, 0, 0.12, 300, 0.3, {0.003, 0.2, 0.8, 0.01}), 900), 18, 0.3));
        b.add(vibrato(glide(tone(Wave::Square, 0.12, 0.14, 900, 0.3, {0.001, 0.1, 0.3, 0.03}), 300), 18, 0.3));
    }, 0.55));
    add("snd_death", make([](Buffer& b) {
        b.add(lowpass(tone(Wave::Noise, 0, 0.09, 5000, 0.7, {0.001, 0.04, 0.0, 0.03}), 900));
        b.add(glide(tone(Wave::Sine, 0, 0.15, 160, 0.7, {0.001, 0.08, 0.0, 0.03}), 45));
        // Enters 50 ms after the impact and drops three octaves, 440 to 55 Hz. It ends last, so it
        // sets the length: 0.05 + 0.5 + 0.06 = 0.61 s.
        b.add(duty(glide(tone(Wave::Square, 0.05, 0.5, 440, 0.3, {0.003, 0.3, 0.4, 0.06}), 55), 0.5));
    }, 0.8));
    add("snd_cut", make([](Buffer& b) {
        b.add(glide(tone(Wave::Noise, 0, 0.12, 7000, 0.45, {0.001, 0.05, 0.0, 0.03}), 1800));
        b.add(glide(tone(Wave::Sine, 0, 0.08, 1900, 0.45, kPluck), 500));
    }, 0.7));
    add("snd_portal", make([](Buffer& b) {
        // Reaches 1200 Hz at 0.16 s, the start and pitch of the second note. The 10 ms release
        // keeps the overlap at the seam short.
        Note up = vibrato(glide(tone(Wave::Triangle, 0, 0.16, 220, 0.5, {0.01, 0.3, 0.8, 0.01}), 1200), 12, 0.6);
        Note down = vibrato(glide(tone(Wave::Triangle, 0.16, 0.18, 1200, 0.5, {0.001, 0.12, 0.3, 0.04}), 420), 12, 0.6);
        b.add(up);
        b.add(down);
        b.add(glide(tone(Wave::Noise, 0, 0.3, 1500, 0.12, {0.05, 0.2, 0.3, 0.05}), 4000));
    }, 0.6));
    add("snd_exitOpen", make([](Buffer& b) {
        // Gate and release end at 0.18 + 0.02 = 0.2 s, the moment the chord below enters.
        b.add(duty(glide(tone(Wave::Square, 0, 0.18, 400, 0.25, {0.005, 0.2, 0.7, 0.02}), 800), 0.5));
        for (const char* n : {"G5", "B5", "D6"})
            b.add(duty(tone(Wave::Square, 0.2, 0.28, hz(n), 0.18, {0.003, 0.15, 0.4, 0.08}), 0.25));
    }, 0.65));
    add("snd_switchOn", make([](Buffer& b) {
        b.add(tone(Wave::Noise, 0, 0.01, 8000, 0.3, {0.0005, 0.004, 0.0, 0.004}));
        // Low then high; snd_switchOff swaps the two pitches and keeps everything else, so the
        // pair should be edited together.
        b.add(duty(tone(Wave::Square, 0, 0.025, 600, 0.35, kPluck), 0.5));
        b.add(duty(tone(Wave::Square, 0.035, 0.035, 900, 0.35, kPluck), 0.5));
    }, 0.6));
    add("snd_switchOff", make([](Buffer& b) {
        b.add(tone(Wave::Noise, 0, 0.01, 8000, 0.3, {0.0005, 0.004, 0.0, 0.004}));
        b.add(duty(tone(Wave::Square, 0, 0.025, 900, 0.35, kPluck), 0.5));
        b.add(duty(tone(Wave::Square, 0.035, 0.035, 600, 0.35, kPluck), 0.5));
    }, 0.6));

    // level end and rewards
    add("snd_levelPass", make([](Buffer& b) {
        const char* run[] = {"C5", "E5", "G5", "C6"};
        // The last run note starts at 0.255 s and is silent by 0.35 s, just before the held chord
        // at 0.36 s.
        for (int i = 0; i < 4; ++i)
            b.add(duty(tone(Wave::Square, 0.085 * i, 0.075, hz(run[i]), 0.3, {0.002, 0.06, 0.4, 0.02}), 0.5));
        for (const char* n : {"C6", "E6", "G6"})
            b.add(vibrato(duty(tone(Wave::Square, 0.36, 0.5, hz(n), 0.16, kHold), 0.25), 6, 0.15));
        b.add(tone(Wave::Triangle, 0.36, 0.5, hz("C4"), 0.4, kHold));
    }, 0.75));
    add("snd_over1", make([](Buffer& b) {
        b.add(duty(glide(tone(Wave::Square, 0, 0.03, 700, 0.2, kPluck), 1400), 0.5));
        b.add(tone(Wave::Sine, 0.03, 0.3, hz("C6"), 0.5, kBell));
        b.add(tone(Wave::Sine, 0.03, 0.3, hz("C7"), 0.18, kBell));
    }, 0.7));
    add("snd_over2", make([](Buffer& b) {
        const char* chord[] = {"C5", "E5", "G5", "C6"};
        // The chord is strummed: each note enters 40 ms after the one before and is held, so all
        // four sound together from 0.12 s.
        for (int i = 0; i < 4; ++i)
            b.add(duty(tone(Wave::Square, 0.04 * i, 0.5, hz(chord[i]), 0.16, kHold), 0.25));
        b.add(tone(Wave::Triangle, 0, 0.55, hz("C3"), 0.4, kHold));
    }, 0.75));
    add("snd_achievement", make([](Buffer& b) {
        const char* run[] = {"G5", "C6", "E6", "G6"};
        for (int i = 0; i < 4; ++i)
            b.add(duty(tone(Wave::Square, 0.07 * i, 0.06, hz(run[i]), 0.28, kPluck), 0.25));
        b.add(tone(Wave::Sine, 0.3, 0.35, hz("C7"), 0.4, kBell));
        b.add(tone(Wave::Sine, 0.38, 0.3, hz("G7"), 0.2, kBell));
    }, 0.7));
    add("snd_dailyGet", make([](Buffer& b) {
        const char* run[] = {"C6", "E6", "G6", "C7"};
        for (int i = 0; i < 4; ++i)
            b.add(tone(Wave::Sine, 0.06 * i, 0.12, hz(run[i]), 0.4, kBell));
        // Alternates C7 on even steps with G6 on odd ones, starting while the last bell of the run
        // still rings.
        for (int i = 0; i < 6; ++i)
            b.add(duty(tone(Wave::Square, 0.3 + 0.05 * i, 0.04, hz(i % 2 ? "G6" : "C7"), 0.15, kPluck), 0.25));
    }, 0.7));
    return out;
}

}  // namespace sfx
