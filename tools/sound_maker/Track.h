#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "Instruments.h"

namespace kestrine {

inline constexpr int kSampleRate = 44100;

/// The number of frames in so many seconds.
std::size_t FramesIn(double seconds);

struct Frame {
  double left = 0;
  double right = 0;
};

/// A sound's place in a track. Times are in seconds; `pan` runs from -1 (left) to 1 (right).
struct Note {
  double hertz;
  double start = 0;
  double length;
  double gain = 1;
  double pan = 0;
};

/// A sound that slides from one frequency to another as it dies away.
struct Sweep {
  double fromHertz;
  double toHertz;
  double start = 0;
  double length;
  double gain = 1;
  double pan = 0;
};

/// A stereo recording that sounds are mixed into. It grows to hold them.
class Track {
 public:
  void Play(const Instrument& instrument, const Note& note);
  /// A sliding sine wave: a bubble, a whistle or a drum.
  void Glide(const Sweep& sweep);
  /// A sliding band of noise: a shaker, a rush of air or a blast.
  void Hiss(const Sweep& sweep);

  /// Cuts the track to a length and mixes what rang on into its beginning, so that it repeats without a seam.
  void CloseLoop(double seconds);
  /// Drops the inaudible end and fades out what is left.
  void TrimTail();
  /// Scales the track until its loudest tenth of a second has this level, in decibels below full scale.
  void SetLoudness(double decibels);

  std::vector<Frame>& Frames() { return frames_; }
  const std::vector<Frame>& Frames() const { return frames_; }

 private:
  void Mix(const std::vector<double>& samples, double start, double gain, double pan);

  std::vector<Frame> frames_;
  std::minstd_rand noise_;
};

}  // namespace kestrine
