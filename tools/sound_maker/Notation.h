#pragma once

#include <string_view>

#include "Track.h"

namespace kestrine {

/// The frequency of a pitch such as "A4" or "F#5".
double Hertz(std::string_view pitch);

/// How a phrase is played.
struct Manner {
  double start = 0;  ///< in seconds
  double beat;       ///< in seconds
  double gain = 1;
  double pan = 0;
  int octaves = 0;  ///< above what is written
};

/// Plays a phrase such as "C5 E5:.5 -:.5 | C5+E5+G5:2": pitches one after another, each a beat long unless
/// a number of beats follows it. "+" joins a chord, "-" is a rest, and bar lines are only for the reader.
void PlayPhrase(Track& track, const Instrument& instrument, std::string_view phrase, const Manner& manner);

}  // namespace kestrine
