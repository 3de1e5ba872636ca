/*
 * Generates samples from notes and converts them to 16-bit values. Each note runs through an
 * oscillator, a low-pass filter and an envelope, and is added to what the buffer already holds. A
 * note either lengthens the buffer or wraps round its fixed length. Sums may exceed full scale
 * while mixing; scaling and clamping come afterwards.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace sfx {

Buffer::Buffer(double seconds) : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0) {}

double Buffer::noise() {
    // a fixed LCG so every run writes the same bytes
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // The top 24 bits of a 32-bit state, 0 to 2^24 - 1, divided by 2^23 and shifted, give values
    // from -1 up to just below 1. The state carries over between notes, so adding a noise note
    // changes the noise after it.
    return static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// Release fades from whatever level the gate closed at, even in mid-attack, so there is no jump.
// An attack or release of zero never reaches its division, but decay must be above zero.
static double envelopeAt(const Envelope& e, double t, double gate) {
    auto held = [&](double u) {
        if (u < e.attack) return u / e.attack;
        return e.sustain + (1.0 - e.sustain) * std::exp(-(u - e.attack) / e.decay);
    };
    if (t < gate) return held(t);
    double r = t - gate;
    if (r >= e.release) return 0.0;
    return held(gate) * (1.0 - r / e.release);
}

void Buffer::mix(const Note& n, bool wrapAround) {
    const double total = n.length + n.env.release;
    const auto count = static_cast<std::size_t>(total * kSampleRate);
    const auto first = static_cast<std::size_t>(std::lround(n.start * kSampleRate));
    // Grows once up front, so an unwrapped note never reaches the modulo below.
    if (!wrapAround && samples_.size() < first + count) samples_.resize(first + count, 0.0);
    double phase = 0, held = 0, filtered = 0;
    // One-pole filter coefficient; 1.0 makes the filter pass its input unchanged.
    const double lpAlpha = n.lowpassHz > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * n.lowpassHz / kSampleRate) : 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double f = n.freq;
        // The ratio stops at 1 when the gate closes, so the release holds the end pitch. freq must
        // not be zero here.
        if (n.freqEnd > 0) f *= std::pow(n.freqEnd / n.freq, std::min(1.0, t / n.length));
        if (n.vibratoSemitones > 0)
            f *= std::pow(2.0, n.vibratoSemitones / 12.0 * std::sin(2 * std::numbers::pi * n.vibratoHz * t));
        // A phase lower than before means a cycle has just wrapped, the cue for a new noise value.
        const double before = phase;
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        double v = 0;
        switch (n.wave) {
            case Wave::Square: v = phase < n.duty ? 1.0 : -1.0; break;
            case Wave::Triangle: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case Wave::Sine: v = std::sin(2 * std::numbers::pi * phase); break;
            case Wave::Saw: v = 2 * phase - 1; break;
            case Wave::Noise:
                if (i == 0 || phase < before) held = noise();   // new value once per cycle
                v = held;
                break;
        }
        filtered += lpAlpha * (v - filtered);
        const double s = filtered * n.volume * envelopeAt(n.env, t, n.length);
        std::size_t at = first + i;
        if (at >= samples_.size()) {
            if (samples_.empty()) break;
            // A tail past the end lands at the start: in 100 samples, index 105 becomes 5. The
            // empty check above avoids a modulo by zero.
            at %= samples_.size();
        }
        samples_[at] += s;
    }
}

void Buffer::normalise(double peak) {
    double top = 0;
    for (double s : samples_) top = std::max(top, std::abs(s));
    // Silence has no peak to scale by, and dividing would fail.
    if (top <= 0) return;
    const double k = peak / top;
    for (double& s : samples_) s *= k;
}

std::vector<std::int16_t> Buffer::pcm() const {
    std::vector<std::int16_t> out;
    out.reserve(samples_.size());
    for (double s : samples_) {
        const double c = std::clamp(s, -1.0, 1.0);
        // Scaling by 32767 on both sides keeps the range symmetric: -1.0 becomes -32767.
        out.push_back(static_cast<std::int16_t>(std::lround(c * 32767.0)));
    }
    return out;
}

double noteFrequency(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note: " + std::string(name));
    int semi = kSemitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') { ++semi; ++i; }
    else if (name[i] == 'b') { --semi; ++i; }
    // The octave must be the last character. The length test comes first, so "C#" throws before
    // anything past its end is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw std::invalid_argument("bad note: " + std::string(name));
    const int octave = name[i] - '0';
    // Semitones from A4: "Bb3" has semi 10, so -12 + 10 - 9 = -11, about 233.1 Hz. "Cb4" has semi
    // -1 and comes out equal to B3.
    const int fromA4 = (octave - 4) * 12 + semi - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

}  // namespace sfx
