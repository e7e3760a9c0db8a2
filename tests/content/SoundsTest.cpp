/*
 * Measures the sound files so that a clip that is too loud, too long, silent or clicking is caught
 * without listening. LoadClip reads a file into samples, Peak and Level express its highest point
 * and its average power in decibels, and Levels follows that power over time. SharpestBend finds
 * sudden jumps, which matter where the music starts again.
 */
#include <SDL_audio.h>
#include <gtest/gtest.h>

#include "framework/config/SoundConfig.h"

namespace kestrine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kSamplesPerSecond = kRate * kChannels;

constexpr auto kMusic = SoundConfig::BgMusic;
// Listed by hand, so a new effect is only tested once it is added here.
constexpr std::array kEffects = {
    SoundConfig::Eff_Click,       SoundConfig::Eff_ClickCard,    SoundConfig::Eff_CompareSuccess,
    SoundConfig::Eff_CompareFail, SoundConfig::Eff_Bomb,         SoundConfig::Eff_Countdown,
    SoundConfig::Eff_TimesUp,     SoundConfig::Eff_LevelSuccess, SoundConfig::Eff_Fireworks,
    SoundConfig::Eff_Fill,        SoundConfig::Eff_TitleJump,    SoundConfig::Eff_AddCoin,
    SoundConfig::Eff_TargetGet};

/// Left and right in turn.
using Samples = std::span<const int16_t>;

std::vector<int16_t> LoadClip(std::string_view name) {
  const std::string path = fmt::format("{}/sounds/{}.wav", KESTRINE_RESOURCES_DIR, name);
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 byteCount = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &byteCount)) throw std::runtime_error(SDL_GetError());
  EXPECT_EQ(format.freq, kRate);
  EXPECT_EQ(format.channels, kChannels);
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  const auto* first = reinterpret_cast<const int16_t*>(bytes);
  // The samples are copied out, since the buffer belongs to SDL and is freed next.
  std::vector<int16_t> samples(first, first + byteCount / sizeof(int16_t));
  SDL_FreeWAV(bytes);
  return samples;
}

// Full scale is 0, half of it about -6. Silence gives minus infinity, which passes any upper
// bound, so the tests need lower bounds as well.
double Decibels(double amplitude) { return 20 * std::log10(amplitude / INT16_MAX); }

double Peak(Samples samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The negation is done in int, where the lowest sample, -32768, still has a positive
  // counterpart.
  return Decibels(std::max<int>(-lowest, highest));
}

double Level(Samples samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return Decibels(std::sqrt(energy / samples.size()));
}

/// The level of each tenth of a second.
std::vector<double> Levels(Samples samples) {
  constexpr size_t kWindow = kSamplesPerSecond / 10;
  std::vector<double> levels;
  // A rest shorter than a tenth of a second is left out, and a clip shorter than that has no
  // levels at all.
  for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow)
    levels.push_back(Level(samples.subspan(at, kWindow)));
  return levels;
}

/// The sharpest bend of the waveform, which is what a click is.
int SharpestBend(Samples samples) {
  int sharpest = 0;
  for (size_t i = 2 * kChannels; i < samples.size(); ++i) {
    // Compares neighbours of the same channel, which lie kChannels apart. A straight line gives 0,
    // while 0, 100, 0 gives 200.
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - kChannels] + samples[i - 2 * kChannels]));
  }
  return sharpest;
}

TEST(Sounds, EffectsAreShortSoftDistinctAndLevelWithEachOther) {
  std::set<double> loudnesses;
  std::set<std::vector<int16_t>> clips;
  for (const auto& name : kEffects) {
    SCOPED_TRACE(name);
    const std::vector<int16_t> clip = LoadClip(name);
    // Stops the test for a clip too short to have a level, as the maximum below needs at least
    // one.
    ASSERT_GT(clip.size(), kSamplesPerSecond / 10);
    EXPECT_LT(clip.size(), 3 * kSamplesPerSecond);
    EXPECT_LT(Peak(clip), -3);
    // An effect counts as loud as its loudest tenth. The set is sorted, so its ends are the
    // quietest and the loudest effect, which may lie less than 5 decibels apart.
    loudnesses.insert(std::ranges::max(Levels(clip)));
    EXPECT_TRUE(clips.insert(clip).second);
  }
  EXPECT_GT(*loudnesses.begin(), -24);
  EXPECT_LT(*loudnesses.rbegin() - *loudnesses.begin(), 5);
}

TEST(Sounds, EffectsStartAtOnceAndHaveNoClickAtEitherEnd) {
  for (const auto& name : kEffects) {
    SCOPED_TRACE(name);
    const std::vector<int16_t> clip = LoadClip(name);
    // The first four frames are nearly silent, yet the sound has to be there within a fiftieth of
    // a second.
    EXPECT_LT(Peak(Samples(clip).first(4 * kChannels)), -50);
    EXPECT_GT(Peak(Samples(clip).first(kSamplesPerSecond / 50)), -35);
    EXPECT_LT(Peak(Samples(clip).last(kSamplesPerSecond / 200)), -70);
  }
}

TEST(LongSounds, TheMusicIsLongSteadyAndLoopsWithoutASeam) {
  const std::vector<int16_t> music = LoadClip(kMusic);
  ASSERT_GE(music.size(), 45 * kSamplesPerSecond);
  EXPECT_LT(Peak(music), -6);
  const auto [quietest, loudest] = std::ranges::minmax(Levels(music));
  EXPECT_GT(quietest, -40) << "a gap, or a fade at the seam";
  EXPECT_LT(loudest, -20) << "it would drown the effects";

  constexpr int kEdge = 4 * kChannels;
  // Puts the last four frames before the first four, as a loop plays them. The limit of -60
  // decibels lets a bend of 32 pass, but not 33.
  std::vector<int16_t> seam(music.end() - kEdge, music.end());
  seam.insert(seam.end(), music.begin(), music.begin() + kEdge);
  EXPECT_LT(Decibels(SharpestBend(seam)), -60);
}

}  // namespace
}  // namespace kestrine
