/*
 * Turns clip names into files and hands them to the speaker when the stored switches allow it.
 * Sounds are one-off, while the current music is remembered, so that UpdateMusic can start or stop
 * it whenever the clip or the switch changes. Lookups are cached by name.
 */
#include "engine/audio/AudioKit.h"

#include <utility>

#include <fmt/format.h>

#include "engine/resources/ResourceLoader.h"
#include "engine/storage/Preferences.h"

namespace kestrine {
namespace {

constexpr std::string_view kSoundKey = "Setting_Sound";
constexpr std::string_view kMusicKey = "Setting_Music";

bool IsOn(std::string_view key) {
  const Preferences& preferences = Preferences::Instance();
  // A switch that was never stored counts as on.
  return !preferences.HasKey(key) || preferences.Get<bool>(key);
}

}  // namespace

AudioKit::AudioKit(std::unique_ptr<Speaker> speaker) : speaker_(std::move(speaker)) {}

void AudioKit::PlaySound(std::string_view clip) {
  AudioKit& self = Instance();
  // Located even with sound off, so that a missing clip is still reported.
  const auto file = self.LocateClip(clip);
  if (!IsSoundOn()) return;
  if (file && self.speaker_) self.speaker_->PlaySound(*file);
  self.onSound.Send(clip);
}

void AudioKit::PlayMusic(std::string_view clip) {
  AudioKit& self = Instance();
  const auto file = self.LocateClip(clip);
  // The clip is remembered even with music off, ready for SetMusicOn. A missing clip replaces the
  // current one with nothing, which stops the music.
  if (std::exchange(self.music_, file) != file) self.UpdateMusic();
}

bool AudioKit::IsSoundOn() { return IsOn(kSoundKey); }

void AudioKit::SetSoundOn(bool on) { Preferences::Instance().Set(kSoundKey, on); }

bool AudioKit::IsMusicOn() { return IsOn(kMusicKey); }

void AudioKit::SetMusicOn(bool on) {
  if (on == IsMusicOn()) return;
  Preferences::Instance().Set(kMusicKey, on);
  Instance().UpdateMusic();
}

void AudioKit::OnApplicationPause(bool paused) {
  if (speaker_) speaker_->SetPaused(paused);
}

// A failed lookup is cached too, so a missing clip is reported only once.
std::optional<std::filesystem::path> AudioKit::LocateClip(std::string_view clip) {
  auto known = clips_.find(clip);
  if (known == clips_.end()) {
    known = clips_.emplace(clip, ResourceLoader::Locate(fmt::format("sounds/{}.wav", clip))).first;
    if (!known->second) ResourceLoader::ReportMissing("sound", clip);
  }
  return known->second;
}

void AudioKit::UpdateMusic() {
  if (!speaker_) return;
  if (music_ && IsMusicOn()) {
    speaker_->LoopMusic(*music_);
  } else {
    speaker_->StopMusic();
  }
}

}  // namespace kestrine
