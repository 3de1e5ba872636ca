#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 22050;

enum class Wave { Square, Triangle, Sine, Saw, Noise };

// Attack to full level, decay toward the sustain level while the gate is open, then release.
struct Envelope {
    double attack = 0.003;
    double decay = 0.08;    // time constant of the fall toward sustain, seconds
    double sustain = 0.6;
    double release = 0.03;
};

// One voice: a tone or noise burst placed at a time in a buffer.
struct Note {
    Wave wave = Wave::Square;
    double start = 0;        // seconds
    double length = 0.1;     // gate, seconds; the release follows
    double freq = 440;       // Hz; for noise the sample-and-hold rate
    double freqEnd = 0;      // > 0: exponential glide to this over the gate
    double volume = 0.5;
    double duty = 0.5;       // square waves only
    double vibratoHz = 0;
    double vibratoSemitones = 0;
    double lowpassHz = 0;    // > 0: one-pole low-pass on the voice
    Envelope env;
};

// A mono mix. add() grows the buffer to hold the whole note; addWrapped() keeps the length
// and mixes what runs past the end into the start, for seamless loops.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(double seconds);
    void add(const Note& note) { mix(note, false); }
    void addWrapped(const Note& note) { mix(note, true); }
    void normalise(double peak);
    double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    std::vector<std::int16_t> pcm() const;

private:
    void mix(const Note& note, bool wrapAround);
    double noise();
    std::vector<double> samples_;
    std::uint32_t noiseState_ = 0x1234567u;
};

// "A4", "C#5", "Bb3" -> Hz (A4 = 440). Throws std::invalid_argument on anything else.
double noteFrequency(std::string_view name);

}  // namespace sfx
