/*
 * Composes two looping tunes as note text and hands them to the loop renderer. A chord list drives
 * both the bass and the arpeggio, while lead and drums are written out by hand. Each part must add
 * up to exactly 128 steps, eight bars of sixteen, or rendering throws. The finished mix is then
 * scaled to a fixed peak.
 */
#include "music.h"

#include <string>
#include <vector>

#include "song.h"

namespace sfx {

namespace {

struct Chord {
    std::string root;               // bass note
    std::vector<std::string> tones; // arpeggio notes
};

// Bass in eighths: root, root an octave up, alternating; one bar per chord.
std::string bassLine(const std::vector<Chord>& chords) {
    std::string out;
    for (const Chord& c : chords) {
        std::string up = c.root;
        // Raises the octave by bumping the last character, "C3" to "C4", so a root must end in its
        // octave digit and be no higher than 7.
        up.back() = static_cast<char>(up.back() + 1);
        // Four pairs of 2 + 2 steps fill the 16 steps of a bar; eight chords give the 128 the song
        // needs.
        for (int i = 0; i < 4; ++i) out += c.root + ":2 " + up + ":2 ";
    }
    return out;
}

// Sixteenth arpeggio over the chord tones, up and down.
std::string arpeggio(const std::vector<Chord>& chords) {
    std::string out;
    for (const Chord& c : chords) {
        const std::vector<std::string>& t = c.tones;
        // Needs at least three tones per chord. C4, E4, G4 plays as C4 E4 G4 E4, four times in a
        // bar.
        const std::vector<std::string> order = {t[0], t[1], t[2], t[1]};
        for (int i = 0; i < 16; ++i) out += order[static_cast<std::size_t>(i % 4)] + ":1 ";
    }
    return out;
}

std::string repeat(const std::string& bar, int times) {
    std::string out;
    // The space keeps the last token of one bar apart from the first of the next.
    for (int i = 0; i < times; ++i) out += bar + " ";
    return out;
}

// Leaves start, length and pitch alone, because the renderer sets them for each note.
Note voice(Wave w, double volume, double duty, Envelope e) {
    Note n;
    n.wave = w;
    n.volume = volume;
    n.duty = duty;
    n.env = e;
    return n;
}

}  // namespace

Buffer menuMusic() {
    const std::vector<Chord> chords = {
        {"C3", {"C4", "E4", "G4"}}, {"A2", {"A3", "C4", "E4"}}, {"F2", {"F3", "A3", "C4"}}, {"G2", {"G3", "B3", "D4"}},
        {"C3", {"C4", "E4", "G4"}}, {"A2", {"A3", "C4", "E4"}}, {"F2", {"F3", "A3", "C4"}}, {"G2", {"G3", "B3", "D4"}},
    };
    Song song;
    song.bpm = 128;
    // At 128 bpm a step lasts 60 / 128 / 4 = 0.1171875 s, so the loop is exactly 15 s long.
    song.steps = 128;
    // Each group of 16 steps lies over one chord, so changing a note's length means making up for
    // it within the bar. The space ending the first literal separates tokens across the join.
    Track lead{"E5:4 G5:4 C6:6 B5:2  A5:4 E5:4 C5:4 E5:4  F5:4 A5:4 C6:4 A5:4  G5:6 F5:2 E5:4 D5:4 "
               "E5:4 G5:4 C6:4 E6:4  D6:4 C6:4 A5:8  F5:4 A5:4 G5:4 F5:4  E5:4 D5:4 G4:4 -:4",
               voice(Wave::Square, 0.22, 0.25, {0.005, 0.12, 0.55, 0.06}), 0.9};
    lead.voice.vibratoHz = 5.5;
    lead.voice.vibratoSemitones = 0.12;
    song.tracks.push_back(lead);
    song.tracks.push_back({bassLine(chords), voice(Wave::Triangle, 0.42, 0.5, {0.004, 0.1, 0.7, 0.03}), 0.8});
    song.tracks.push_back({arpeggio(chords), voice(Wave::Square, 0.07, 0.125, {0.002, 0.05, 0.3, 0.02}), 0.7});
    // In "KS:2" both drums hit together and share one length. The bar adds up to 16 steps,
    // repeated 8 times.
    song.drums.push_back({repeat("K:2 H:2 -:2 H:2 KS:2 H:2 -:2 H:2", 8), 0.45});
    Buffer b = renderLoop(song);
    b.normalise(0.7);
    return b;
}

Buffer gameplayMusic() {
    const std::vector<Chord> chords = {
        {"A2", {"A3", "C4", "E4"}}, {"F2", {"F3", "A3", "C4"}}, {"C3", {"C4", "E4", "G4"}}, {"G2", {"G3", "B3", "D4"}},
        {"A2", {"A3", "C4", "E4"}}, {"F2", {"F3", "A3", "C4"}}, {"C3", {"C4", "E4", "G4"}}, {"G2", {"G3", "B3", "D4"}},
    };
    Song song;
    song.bpm = 136;
    song.steps = 128;
    // Rests count towards the 128 steps like notes do.
    song.tracks.push_back({"A4:2 C5:2 E5:4 -:4 D5:2 C5:2  A4:6 -:2 C5:2 A4:2 G4:4  G4:2 C5:2 E5:4 -:4 G5:2 E5:2  "
                           "D5:8 -:4 B4:4  A4:2 C5:2 E5:4 A5:4 G5:2 E5:2  F5:6 E5:2 C5:4 A4:4  "
                           "G4:2 C5:2 E5:2 G5:2 E5:4 C5:4  D5:4 B4:4 G4:4 E4:4",
                           voice(Wave::Square, 0.18, 0.5, {0.004, 0.09, 0.45, 0.05}), 0.85});
    song.tracks.push_back({bassLine(chords), voice(Wave::Triangle, 0.45, 0.5, {0.003, 0.08, 0.6, 0.03}), 0.7});
    song.tracks.push_back({arpeggio(chords), voice(Wave::Square, 0.065, 0.25, {0.002, 0.04, 0.25, 0.02}), 0.6});
    song.drums.push_back({repeat("K:2 H:2 S:2 H:2 K:2 K:2 S:2 H:1 H:1", 8), 0.5});
    Buffer b = renderLoop(song);
    // The parts add up in the mix, so their volumes are a balance and this sets the final level.
    b.normalise(0.7);
    return b;
}

}  // namespace sfx
