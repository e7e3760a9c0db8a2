/*
 * Builds the tune by laying the sections end to end on one track. Each section plays its melody
 * and answer as whole phrases, while harmony and percussion are worked out bar by bar from its
 * chords. Nothing ties the phrases to the bars except their lengths, so a melody has to fill 32
 * beats to stay with its chords. The echoes are added once over the whole, then folded back into
 * the start to close the loop.
 */
#include "Music.h"

#include <array>
#include <string_view>

#include "Notation.h"
#include "Reverb.h"

namespace kestrine {
namespace {

constexpr double kBeat = 0.6;
// 2.4 s, which makes a section 19.2 s and the four together 76.8 s.
constexpr double kBar = 4 * kBeat;
constexpr int kBarsPerSection = 8;
constexpr double kLoudness = -21;
constexpr Room kHall{.seconds = 1.9, .wetness = 0.45};

// The bass line fills four beats. The voices run from low to high, and the fourth is the first an
// octave up.
struct Chord {
  std::string_view bassLine;
  std::array<std::string_view, 4> voices;
};

constexpr Chord kC{"C3:1.5 C3:.5 G2:1.5 -:.5", {"G3", "C4", "E4", "G4"}};
constexpr Chord kDm{"D3:1.5 D3:.5 A2:1.5 -:.5", {"A3", "D4", "F4", "A4"}};
constexpr Chord kEm{"E2:1.5 E2:.5 B2:1.5 -:.5", {"G3", "B3", "E4", "G4"}};
constexpr Chord kF{"F2:1.5 F2:.5 C3:1.5 -:.5", {"A3", "C4", "F4", "A4"}};
constexpr Chord kG{"G2:1.5 G2:.5 D3 B2", {"G3", "B3", "D4", "G4"}};
constexpr Chord kAm{"A2:1.5 A2:.5 E2:1.5 -:.5", {"A3", "C4", "E4", "A4"}};

// The answer may be shorter than the melody, and a section that leaves it out has no chimes. Long
// rests place its notes: "-:14.5" waits 8.7 s, into the fourth bar, where the melody is about to
// pause.
struct Section {
  std::array<Chord, kBarsPerSection> chords;
  std::string_view melody;
  std::string_view answer;  ///< chimes in the melody's pauses
  bool onFlute = false;
  bool withShaker = true;
};

// The last melody ends on a rising G4 B4 C5 D5, which leads back to the opening E5 when the loop
// repeats.
constexpr Section kSections[] = {
    {.chords = {kC, kEm, kF, kC, kDm, kAm, kF, kG},
     .melody = "E5 G5:.5 E5:.5 D5 C5 | B4:1.5 D5:.5 E5 G5 | A5:1.5 G5:.5 F5:.5 E5:.5 F5 | G5:2 E5 - |"
               " F5 A5:.5 F5:.5 E5 D5 | E5:1.5 C5:.5 A4 C5 | A4 F5 E5:.5 D5:.5 C5 | D5:3 -",
     .withShaker = false},
    {.chords = {kC, kEm, kF, kC, kDm, kG, kF, kC},
     .melody = "E5 G5:.5 E5:.5 D5 C5 | B4:1.5 D5:.5 E5 G5 | A5:1.5 G5:.5 A5:.5 C6:.5 A5 | G5:2 E5 - |"
               " F5 A5:.5 F5:.5 E5 D5 | G5:1.5 F5:.5 D5 B4 | A4 C5:.5 F5:.5 E5 D5 | C5:3 -",
     .answer = "-:14.5 C6:.5 E6:.5 G6:.5 | -:14 G5:.5 C6:.5 D6:.5 E6:.5"},
    {.chords = {kF, kG, kEm, kAm, kDm, kEm, kF, kG},
     .melody = "A4 C5 F5:1.5 E5:.5 | D5:3 B4:.5 D5:.5 | G5:2 E5 D5 | C5:1.5 B4:.5 A4:1.5 -:.5 |"
               " A4 D5 F5:1.5 A5:.5 | G5:2 E5 G5 | A5:1.5 G5:.5 F5 E5 | D5:3 -",
     .answer = "-:5 G5:.5 B5:.5 D6:2 | -:6.5 C6:.5 E6 | -:8 | -:6 G6:.5 F6:.5 D6:.5 B5:.5",
     .onFlute = true},
    {.chords = {kC, kEm, kF, kAm, kF, kG, kC, kG},
     .melody = "E5 G5:.5 E5:.5 D5 C5 | B4:1.5 D5:.5 E5 G5 | A5:1.5 G5:.5 F5:.5 G5:.5 A5 | C6:2 A5 - |"
               " A5 C6:.5 A5:.5 G5 F5 | G5:1.5 F5:.5 E5 D5 | C5:4 | -:2 G4:.5 B4:.5 C5:.5 D5:.5",
     .answer = "C6:4 | B5:4 | C6:4 | E6:4 | F6:4 | D6:4 | E6 G6:.5 E6:.5 D6 C6 | B5:2"},
};

void PlayHarmony(Track& track, const Chord& chord, double start) {
  // The fourth voice is left out, as it would only double the first.
  for (const std::string_view voice : {chord.voices[0], chord.voices[1], chord.voices[2]}) {
    // The pad is let go after 2.16 s, but its release of 0.6 s carries it past the bar line, under
    // the slow swell of the next chord.
    track.Play(kPad, {.hertz = Hertz(voice), .start = start, .length = kBar * 0.9, .gain = 0.075, .pan = 0.25});
  }
  // Indices into the voices, one for each eighth of the bar; C major gives G3 E4 C4 G4 G3 E4 G4
  // C4.
  constexpr std::array kPicking = {0, 2, 1, 3, 0, 2, 3, 1};
  for (std::size_t eighth = 0; eighth < kPicking.size(); ++eighth) {
    track.Play(kHarp, {.hertz = Hertz(chord.voices[kPicking[eighth]]),
                       .start = start + eighth * kBeat / 2,
                       .length = kBeat / 2,
                       .gain = eighth % 2 == 0 ? 0.22 : 0.16,
                       .pan = -0.4});
  }
  PlayPhrase(track, kBass, chord.bassLine, {.start = start, .beat = kBeat, .gain = 0.36});
}

void PlayShaker(Track& track, double barStart) {
  for (int eighth = 0; eighth < 8; ++eighth) {
    const double start = barStart + eighth * kBeat / 2;
    // Louder between the beats, the reverse of the harp, which stresses the beats.
    const double gain = eighth % 2 == 0 ? 0.025 : 0.05;
    track.Hiss({.fromHertz = 5200, .toHertz = 6200, .start = start, .length = 0.09, .gain = gain, .pan = 0.5});
  }
  PlayPhrase(track, kWoodBlock, "- G5 - G5", {.start = barStart, .beat = kBeat, .gain = 0.06, .pan = -0.2});
}

void PlaySection(Track& track, const Section& section, double start) {
  PlayPhrase(track, section.onFlute ? kFlute : kKalimba, section.melody,
             {.start = start, .beat = kBeat, .gain = section.onFlute ? 0.36 : 0.55, .pan = 0.1});
  PlayPhrase(track, kChime, section.answer, {.start = start, .beat = kBeat, .gain = 0.17, .pan = 0.5});
  for (int bar = 0; bar < kBarsPerSection; ++bar) {
    PlayHarmony(track, section.chords[bar], start + bar * kBar);
    if (section.withShaker) PlayShaker(track, start + bar * kBar);
  }
}

}  // namespace

Track MakeMusic() {
  Track track;
  double time = 0;
  for (const Section& section : kSections) {
    PlaySection(track, section, time);
    time += kBarsPerSection * kBar;
  }
  // The echoes run 1.9 s past the last bar, and closing the loop mixes them into the opening.
  // Closing it first would leave that tail to lengthen the file and break the repeat. Scaling
  // comes last because both steps alter the level.
  AddReverb(track, kHall);
  track.CloseLoop(time);
  track.SetLoudness(kLoudness);
  return track;
}

}  // namespace kestrine
