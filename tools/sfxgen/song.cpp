/*
 * Turns the note and drum text of a song into one loop of samples. Text is split into tokens, each
 * token's position is counted in whole steps, and notes are mixed into a buffer of fixed length
 * whose end wraps to its start. Each track is checked against the loop length once it has been
 * read, and a mismatch throws and abandons the mix.
 */
#include "song.h"

#include <sstream>
#include <stdexcept>

namespace sfx {

namespace {

struct Token {
    std::string what;
    int steps = 0;
};

std::vector<Token> tokens(const std::string& text) {
    std::vector<Token> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const auto colon = word.find(':');
        // Rejects both "C4" and "C4:". A step count that does not start with a number makes
        // std::stoi throw instead.
        if (colon == std::string::npos || colon + 1 >= word.size())
            throw std::invalid_argument("token without steps: " + word);
        out.push_back({word.substr(0, colon), std::stoi(word.substr(colon + 1))});
    }
    return out;
}

std::vector<std::string> chordNotes(const std::string& what) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const auto plus = what.find('+', from);
        // For the last name plus is npos, and the huge count that results is cut off at the end of
        // the string. "C4+E4+G4" gives "C4", "E4" and "G4".
        out.push_back(what.substr(from, plus - from));
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    return out;
}

void checkLength(int total, int steps, const std::string& text) {
    // Too long fails as well as too short. The message quotes the first 40 characters to identify
    // the track.
    if (total != steps)
        throw std::invalid_argument("track fills " + std::to_string(total) + " of " + std::to_string(steps) +
                                    " steps: " + text.substr(0, 40));
}

// volume is the level of the whole track; the factors below balance the drums against the kick.
void addDrum(Buffer& b, char kind, double at, double volume) {
    Note n;
    n.start = at;
    switch (kind) {
        case 'K':
            n.wave = Wave::Sine; n.freq = 150; n.freqEnd = 42; n.length = 0.14; n.volume = volume;
            n.env = {0.001, 0.06, 0.0, 0.03};
            b.addWrapped(n);
            break;
        case 'S':
            n.wave = Wave::Noise; n.freq = 9000; n.lowpassHz = 4500; n.length = 0.12; n.volume = volume * 0.55;
            n.env = {0.001, 0.045, 0.0, 0.03};
            b.addWrapped(n);
            // Reuses the note for a second layer, so the filter must be switched off by hand;
            // start and envelope carry over from the noise.
            n.wave = Wave::Triangle; n.freq = 210; n.freqEnd = 150; n.lowpassHz = 0; n.length = 0.06;
            n.volume = volume * 0.35;
            b.addWrapped(n);
            break;
        case 'H':
            n.wave = Wave::Noise; n.freq = 11000; n.length = 0.03; n.volume = volume * 0.22;
            n.env = {0.001, 0.012, 0.0, 0.01};
            b.addWrapped(n);
            break;
        case '-':
            break;
        default:
            throw std::invalid_argument(std::string("unknown drum: ") + kind);
    }
}

}  // namespace

Buffer renderLoop(const Song& song) {
    // A quarter of a beat: 0.125 s at 120 bpm.
    const double step = 60.0 / song.bpm / 4.0;
    Buffer mix(song.steps * step);
    for (const Track& track : song.tracks) {
        int at = 0;
        for (const Token& t : tokens(track.notes)) {
            if (t.what != "-") {
                for (const std::string& name : chordNotes(t.what)) {
                    Note n = track.voice;
                    // Multiplying the whole step count, not adding up durations, keeps rounding
                    // errors from building up along the loop.
                    n.start = at * step;
                    // The gate closes before the next token: 4 steps of 0.125 s at gate 0.85 stay
                    // open for 0.425 s, then release.
                    n.length = t.steps * step * track.gate;
                    n.freq = noteFrequency(name);
                    mix.addWrapped(n);
                }
            }
            at += t.steps;
        }
        checkLength(at, song.steps, track.notes);
    }
    for (const DrumTrack& drums : song.drums) {
        int at = 0;
        for (const Token& t : tokens(drums.hits)) {
            // Each character is its own hit at the same moment, so "KS" sounds two drums.
            for (char kind : t.what) addDrum(mix, kind, at * step, drums.volume);
            at += t.steps;
        }
        checkLength(at, song.steps, drums.hits);
    }
    return mix;
}

}  // namespace sfx
