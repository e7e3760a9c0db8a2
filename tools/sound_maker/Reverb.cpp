#include "Reverb.h"

#include <array>
#include <cmath>

namespace kestrine {
namespace {

// Delays in frames. They are primes, so that their echoes never pile up into a ringing note.
constexpr std::array kEchoDelays = {1061, 1213, 1327, 1481, 1613, 1747, 1879, 2011};
constexpr std::array kScatterDelays = {521, 347, 163};
constexpr int kRightEarDelay = 30;
constexpr double kDamping = 0.35;
constexpr double kScatter = 0.6;

using Signal = std::vector<double>;

/// A comb filter whose echoes grow duller each time round.
void AddEchoes(const Signal& dry, std::size_t delay, double seconds, Signal& wet) {
  const double feedback = std::pow(0.001, delay / (seconds * kSampleRate));
  Signal line(delay);
  double dulled = 0;
  for (std::size_t i = 0, at = 0; i < dry.size(); ++i) {
    wet[i] += line[at] / kEchoDelays.size();
    dulled += (1 - kDamping) * (line[at] - dulled);
    line[at] = dry[i] + feedback * dulled;
    if (++at == delay) at = 0;
  }
}

/// An all-pass filter, which smears single echoes into a wash.
void Scatter(Signal& signal, std::size_t delay) {
  Signal line(delay);
  std::size_t at = 0;
  for (double& sample : signal) {
    const double delayed = line[at];
    line[at] = sample + kScatter * delayed;
    sample = delayed - kScatter * line[at];
    if (++at == delay) at = 0;
  }
}

void AddToChannel(std::vector<Frame>& frames, double Frame::*channel, int extraDelay, const Room& room) {
  Signal dry(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) dry[i] = frames[i].*channel;
  Signal wet(frames.size());
  for (const int delay : kEchoDelays) AddEchoes(dry, delay + extraDelay, room.seconds, wet);
  for (const int delay : kScatterDelays) Scatter(wet, delay + extraDelay);
  for (std::size_t i = 0; i < frames.size(); ++i) frames[i].*channel += room.wetness * wet[i];
}

}  // namespace

void AddReverb(Track& track, const Room& room) {
  std::vector<Frame>& frames = track.Frames();
  frames.resize(frames.size() + FramesIn(room.seconds));
  AddToChannel(frames, &Frame::left, 0, room);
  AddToChannel(frames, &Frame::right, kRightEarDelay, room);
}

}  // namespace kestrine
