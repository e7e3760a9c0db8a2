/*
 * Composes each effect as a function that mixes sweeps and short phrases into a track, and renders
 * the effects one by one from a table that also gives each its room and loudness. Gains inside a
 * function balance its layers against each other but do not set the final level, because the
 * finished clip is scaled as a whole. Echoes come first, then trimming, then that scaling.
 */
#include "Effects.h"

#include <cmath>

#include "Notation.h"
#include "Reverb.h"

namespace kestrine {
namespace {

// What is heard at every tap stays a little below the rest.
constexpr double kTapLoudness = -21;
constexpr double kEventLoudness = -18;
constexpr Room kSmallRoom{.seconds = 0.25, .wetness = 0.15};
constexpr Room kLargeRoom{.seconds = 0.9, .wetness = 0.4};

void ButtonClick(Track& track) {
  track.Glide({.fromHertz = 380, .toHertz = 900, .length = 0.09});
  PlayPhrase(track, kWoodBlock, "C6", {.beat = 0.02, .gain = 0.25});
}

void CardClick(Track& track) {
  PlayPhrase(track, kWoodBlock, "G5", {.beat = 0.05});
  track.Glide({.fromHertz = Hertz("D6"), .toHertz = Hertz("G6"), .length = 0.1, .gain = 0.3});
}

void PairLinked(Track& track) {
  track.Glide({.fromHertz = 500, .toHertz = 1100, .length = 0.07, .gain = 0.6});
  PlayPhrase(track, kMarimba, "G5 C6", {.beat = 0.06});
  // The two rests hold the chime back until 0.12 s, when both marimba notes have been struck.
  PlayPhrase(track, kChime, "- - E6 G6", {.beat = 0.06, .gain = 0.6, .pan = 0.2});
}

void PairRefused(Track& track) { PlayPhrase(track, kMarimba, "E4 C4", {.beat = 0.12}); }

void Bomb(Track& track) {
  track.Glide({.fromHertz = 150, .toHertz = 38, .length = 0.7, .gain = 0.7});
  track.Hiss({.fromHertz = 1500, .toHertz = 200, .length = 0.35, .gain = 0.6});
  // Both sides draw on the track's one noise generator in turn, so they get different noise and
  // the blast sounds wide instead of centred.
  for (const double side : {-0.5, 0.5}) track.Hiss({.fromHertz = 420, .toHertz = 70, .length = 1.1, .pan = side});
}

// Nothing stops this clip when the level is paused or won, so it is a brief warning and not the whole count.
void Countdown(Track& track) {
  PlayPhrase(track, kWoodBlock, "C6 G5 C6 G5 C6 G5 C6 G5", {.beat = 0.25});
  // Doubles the first and fifth clicks, at 0 s and 1 s.
  PlayPhrase(track, kMarimba, "A5 - - - A5", {.beat = 0.25, .gain = 0.35});
}

void TimeUp(Track& track) {
  PlayPhrase(track, kChime, "A5 C6 A5 C6 A5 C6 A5 C6", {.beat = 0.05, .gain = 0.4});
  // The chime's eight notes take 8 * 0.05 = 0.4 s, so the flute enters just after them.
  PlayPhrase(track, kFlute, "E5 D5 B4 A4+C4:2.5", {.start = 0.5, .beat = 0.19, .gain = 0.55});
}

void LevelWon(Track& track) {
  constexpr double kBeat = 0.11;
  // Comes to 16 beats, 1.76 s. The harp and bass lines below add up to 16 as well, and a changed
  // length in one must be matched in the others or the chords drift from the tune.
  constexpr auto kFanfare = "G4 C5 E5 G5:2 E5 A5:2 B5:2 C6:6";
  PlayPhrase(track, kKalimba, kFanfare, {.beat = kBeat});
  PlayPhrase(track, kChime, kFanfare, {.beat = kBeat, .gain = 0.25, .pan = 0.4, .octaves = 1});
  PlayPhrase(track, kHarp, "C4+E4:6 C4+F4:2 D4+G4:2 E4+G4+C5:6", {.beat = kBeat, .gain = 0.4, .pan = -0.4});
  PlayPhrase(track, kBass, "C3:6 F3:2 G3:2 C3:6", {.beat = kBeat, .gain = 0.5});
}

void Rocket(Track& track, double start, double pan, std::string_view sparks) {
  const double burst = start + 0.22;
  track.Glide({.fromHertz = 800, .toHertz = 2400, .start = start, .length = 0.3, .gain = 0.2, .pan = pan});
  track.Glide({.fromHertz = 220, .toHertz = 70, .start = burst, .length = 0.22, .gain = 0.8, .pan = pan});
  track.Hiss({.fromHertz = 1600, .toHertz = 500, .start = burst, .length = 0.3, .gain = 0.6, .pan = pan});
  // The sparks sound on the side opposite the burst; a rocket in the middle keeps them in the
  // middle.
  PlayPhrase(track, kChime, sparks, {.start = burst + 0.1, .beat = 0.07, .gain = 0.12, .pan = -pan});
  for (int crackle = 1; crackle <= 9; ++crackle) {
    // The square root crowds the crackles together as they go on: the first comes 0.2 s after the
    // burst, the second 0.08 s later, and the ninth, at 0.6 s, only 0.03 s after the eighth.
    const double time = burst + 0.2 * std::sqrt(crackle);
    track.Hiss({.fromHertz = 4200, .toHertz = 3000, .start = time, .length = 0.025, .gain = 0.2, .pan = pan});
  }
}

void Fireworks(Track& track) {
  Rocket(track, 0, -0.5, "G6 E6 C6");
  Rocket(track, 0.4, 0.5, "A6 G6 D6");
  Rocket(track, 0.75, 0, "C7 G6 E6 C6");
}

void BarFilling(Track& track) { PlayPhrase(track, kMarimba, "C5 D5 E5 G5 A5 C6 D6 E6", {.beat = 0.055}); }

void TitleJump(Track& track) {
  track.Glide({.fromHertz = 200, .toHertz = 700, .length = 0.24});
  track.Glide({.fromHertz = 330, .toHertz = 880, .start = 0.16, .length = 0.18, .gain = 0.45});
}

void GemsFlyIn(Track& track) {
  PlayPhrase(track, kChime, "E6 C7 G6 D7 A6 E7", {.beat = 0.09, .pan = -0.4});
  // Starts half a beat late, so its five notes fall in the gaps between the six above and the
  // sound hops from left to right every 0.045 s.
  PlayPhrase(track, kChime, "G6 E6 C7 A6 C7", {.start = 0.045, .beat = 0.09, .gain = 0.7, .pan = 0.4});
}

void TargetCollected(Track& track) {
  PlayPhrase(track, kKalimba, "D6 A6:2", {.beat = 0.08});
  track.Hiss({.fromHertz = 1500, .toHertz = 5000, .length = 0.2, .gain = 0.15});
}

struct Effect {
  const char* name;
  void (*play)(Track&);
  Room room = kLargeRoom;
  double loudness = kEventLoudness;
};

// Rows that stop after the function take the large room and the event loudness. The name becomes
// the name of the WAV file.
constexpr Effect kEffects[] = {
    {"点击", ButtonClick, kSmallRoom, kTapLoudness},
    {"点击卡片", CardClick, kSmallRoom, kTapLoudness},
    {"消除成功", PairLinked},
    {"消除失败", PairRefused, kSmallRoom},
    {"炸弹爆炸", Bomb},
    {"十秒倒计时", Countdown, kSmallRoom},
    {"时间到", TimeUp},
    {"过关", LevelWon},
    {"礼花", Fireworks},
    {"填充", BarFilling},
    {"弹起", TitleJump, kSmallRoom, kTapLoudness},
    {"宝石飞入", GemsFlyIn, kLargeRoom, kTapLoudness},
    {"挑战收集音效", TargetCollected, kLargeRoom, kTapLoudness},
};

}  // namespace

std::vector<Clip> MakeEffects() {
  std::vector<Clip> clips;
  for (const Effect& effect : kEffects) {
    // A new track also starts its noise generator afresh, so adding or moving a row leaves the
    // other clips as they were.
    Track track;
    effect.play(track);
    // The echoes lengthen the track and change its level, so trimming and scaling have to wait for
    // them.
    AddReverb(track, effect.room);
    track.TrimTail();
    track.SetLoudness(effect.loudness);
    clips.push_back({effect.name, std::move(track)});
  }
  return clips;
}

}  // namespace kestrine
