#pragma once
#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

// A melodic line: tokens "NOTE:STEPS" or "-:STEPS" (a rest), one step a sixteenth note.
// Several notes sounding together are joined by '+': "C4+E4+G4:8".
struct Track {
    std::string notes;
    Note voice;              // wave, volume, duty, envelope; start, length and pitch are set per note
    double gate = 0.85;      // part of each note's steps that the gate stays open
};

// A drum line: tokens "K" kick, "S" snare, "H" hat, "-" rest, each with ":STEPS".
struct DrumTrack {
    std::string hits;
    double volume = 0.5;
};

struct Song {
    double bpm = 120;
    int steps = 128;         // loop length in sixteenths
    std::vector<Track> tracks;
    std::vector<DrumTrack> drums;
};

// Renders one seamless loop: what rings past the end is mixed into the start.
// Throws std::invalid_argument when a track does not fill the loop exactly.
Buffer renderLoop(const Song& song);

}  // namespace sfx
