/*
 * Synthesises sounds as mono samples, and adds them to a stereo track at their start time and pan.
 * Notes are sums of decaying sine waves; sweeps share one renderer that takes a sine or filtered
 * noise as its oscillator. The finishing methods then work on the whole mix, and setting the
 * loudness belongs last, since the others change what it measures.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace kestrine {
namespace {

using std::numbers::pi;

constexpr double kHighestPartial = 12000;
constexpr double kSweepAttack = 0.004;
constexpr double kLoudnessWindow = 0.1;
constexpr double kTailFade = 0.06;
// A share of the loudest frame's amplitude, about 50 dB down. It is squared where powers are
// compared.
constexpr double kInaudibleShare = 0.003;

double RadiansPerFrame(double hertz) { return 2 * pi * hertz / kSampleRate; }

// Eases from 0 to 1 with a level slope at both ends, so that a fade has no corners.
double SmoothStep(double x) { return x * x * (3 - 2 * x); }

/// Every sound starts and ends at zero; a sudden edge would click.
void SoftenEdges(std::vector<double>& samples, double attack, double release) {
  const std::size_t rise = std::min(FramesIn(attack), samples.size());
  const std::size_t fall = std::min(FramesIn(release), samples.size());
  for (std::size_t i = 0; i < rise; ++i) samples[i] *= SmoothStep(1.0 * i / rise);
  for (std::size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= SmoothStep(1.0 * i / fall);
}

/// Renders a sweep by asking `oscillator` for one sample at each frequency on the way.
std::vector<double> Render(const Sweep& sweep, auto oscillator) {
  std::vector<double> samples(FramesIn(sweep.length));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double progress = 1.0 * i / samples.size();
    // Moves by equal intervals in equal times, as the ear hears pitch: from 200 to 800 Hz the
    // midpoint is 400, not 500.
    const double hertz = sweep.fromHertz * std::pow(sweep.toHertz / sweep.fromHertz, progress);
    samples[i] = oscillator(RadiansPerFrame(hertz)) * (1 - progress) * (1 - progress);
  }
  // The squared fade above has already brought the end close to zero, so no release is needed.
  SoftenEdges(samples, kSweepAttack, 0);
  return samples;
}

double Power(const Frame& frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; }

void Scale(Frame& frame, double gain) {
  frame.left *= gain;
  frame.right *= gain;
}

}  // namespace

std::size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }

void Track::Play(const Instrument& instrument, const Note& note) {
  // The release is added to the written length, so a note rings on under the next one.
  std::vector<double> samples(FramesIn(note.length + instrument.release));
  for (const Partial& partial : instrument.partials) {
    const double hertz = note.hertz * partial.ratio;
    // Keeps partials well below half the sample rate, beyond which they would fold back as false
    // tones. The marimba's 9.9 partial is dropped at E6, for instance, where it would reach 13
    // kHz.
    if (hertz > kHighestPartial) continue;
    // A point that spirals inwards traces a fading sine wave.
    const auto step = std::polar(std::exp(-1 / (partial.decay * kSampleRate)), RadiansPerFrame(hertz));
    // Starts on the real axis, so the imaginary part, which is the sound, begins at zero.
    std::complex<double> point = partial.gain;
    for (double& sample : samples) {
      sample += point.imag();
      point *= step;
    }
  }
  SoftenEdges(samples, instrument.attack, instrument.release);
  Mix(samples, note.start, note.gain, note.pan);
}

void Track::Glide(const Sweep& sweep) {
  // Adding up the phase step by step keeps the wave unbroken while its frequency changes.
  const auto sine = [phase = 0.0](double radians) mutable { return std::sin(phase += radians); };
  Mix(Render(sweep, sine), sweep.start, sweep.gain, sweep.pan);
}

void Track::Hiss(const Sweep& sweep) {
  // White noise through a state-variable band-pass filter, which is stable up to about 7 kHz.
  const auto filteredNoise = [this, low = 0.0, band = 0.0](double radians) mutable {
    const double white = 2.0 * noise_() / noise_.max() - 1;
    low += radians * band;
    // Uses the low value just updated on the line before; the filter's stability depends on this
    // order.
    band += radians * (white - low - band);
    return band / std::sqrt(radians);  // a low band is narrow, and needs more gain to be as loud
  };
  Mix(Render(sweep, filteredNoise), sweep.start, sweep.gain, sweep.pan);
}

void Track::CloseLoop(double seconds) {
  const std::size_t length = FramesIn(seconds);
  // The remainder wraps even a tail longer than the loop. The length must be at least one frame,
  // and a shorter track is padded with silence.
  for (std::size_t i = length; i < frames_.size(); ++i) {
    frames_[i % length].left += frames_[i].left;
    frames_[i % length].right += frames_[i].right;
  }
  frames_.resize(length);
}

void Track::TrimTail() {
  // Needs a track with at least one frame. The loop below stops at the loudest frame at the
  // latest, so the track cannot become empty.
  const double inaudible = Power(std::ranges::max(frames_, {}, Power)) * kInaudibleShare * kInaudibleShare;
  while (Power(frames_.back()) < inaudible) frames_.pop_back();
  const std::size_t fade = std::min(FramesIn(kTailFade), frames_.size());
  for (std::size_t i = 0; i < fade; ++i) Scale(frames_[frames_.size() - 1 - i], SmoothStep(1.0 * i / fade));
}

void Track::SetLoudness(double decibels) {
  const std::size_t window = FramesIn(kLoudnessWindow);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    // A running sum: each frame enters as the one a window earlier leaves, which saves adding up
    // 4410 frames at every step.
    energy += Power(frames_[i]) - (i >= window ? Power(frames_[i - window]) : 0);
    loudest = std::max(loudest, energy);
  }
  // Target level over the RMS of the loudest window; -21 dB is an RMS of 0.089. The track must not
  // be silent, or this divides by zero. Peaks are not limited here.
  const double gain = std::pow(10, decibels / 20) / std::sqrt(loudest / window);
  for (Frame& frame : frames_) Scale(frame, gain);
}

void Track::Mix(const std::vector<double>& samples, double start, double gain, double pan) {
  const std::size_t first = FramesIn(start);
  frames_.resize(std::max(frames_.size(), first + samples.size()));
  // Maps pan to a quarter circle, so the squares of the two gains add up to the same power
  // everywhere. In the middle each side gets 0.707.
  const double angle = (pan + 1) * pi / 4;
  const double leftGain = gain * std::cos(angle);
  const double rightGain = gain * std::sin(angle);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    frames_[first + i].left += samples[i] * leftGain;
    frames_[first + i].right += samples[i] * rightGain;
  }
}

}  // namespace kestrine
