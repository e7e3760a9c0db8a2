/*
 * Turns written music into notes on a track: a phrase is split into words, each word into a length
 * and its pitches, and each pitch into a frequency. A running time places the words one after
 * another.
 */
#include "Notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kestrine {

double Hertz(std::string_view pitch) {
  constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
  constexpr double kConcertA = 440;
  const bool sharp = pitch.size() == 3 && pitch[1] == '#';
  if (pitch.size() != (sharp ? 3 : 2) || pitch[0] < 'A' || pitch[0] > 'G') {
    throw std::invalid_argument("not a pitch: " + std::string(pitch));
  }
  // A letter's index in the string is its semitones above C, so "F#5" gives 5 + 1 - 9 = -3, and
  // 440 * 2^(1 - 3/12) is about 740 Hz. The factor 1.0 keeps the sum out of unsigned arithmetic,
  // which would wrap below A.
  const double semitonesFromA = 1.0 * kSemitones.find(pitch[0]) + sharp - kSemitones.find('A');
  return kConcertA * std::exp2(pitch.back() - '4' + semitonesFromA / kSemitones.size());
}

void PlayPhrase(Track& track, const Instrument& instrument, std::string_view phrase, const Manner& manner) {
  std::istringstream words{std::string(phrase)};
  double time = manner.start;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const std::size_t colon = word.find(':');
    const double length = manner.beat * (colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1)));
    std::istringstream chord(word.substr(0, colon));
    // A rest ends the loop before any note is played, yet its length still counts below.
    for (std::string pitch; std::getline(chord, pitch, '+') && pitch != "-";) {
      const double hertz = Hertz(pitch) * std::exp2(manner.octaves);
      track.Play(instrument, {.hertz = hertz, .start = time, .length = length, .gain = manner.gain, .pan = manner.pan});
    }
    time += length;
  }
}

}  // namespace kestrine
