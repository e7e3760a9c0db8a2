#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// A device that plays sound files.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void PlaySound(const std::filesystem::path& file) = 0;
  virtual void LoopMusic(const std::filesystem::path& file) = 0;
  virtual void StopMusic() = 0;
  virtual void SetPaused(bool paused) = 0;
};

/// Plays the clips in sounds/ by name, as far as the player's two stored switches allow. With no speaker it is silent.
class AudioKit : public Singleton<AudioKit> {
 public:
  explicit AudioKit(std::unique_ptr<Speaker> speaker = nullptr);

  static void PlaySound(std::string_view clip);
  /// Loops the clip; asking for the one that is playing changes nothing.
  static void PlayMusic(std::string_view clip);

  static bool IsSoundOn();
  static void SetSoundOn(bool on);
  static bool IsMusicOn();
  static void SetMusicOn(bool on);

  /// Hears each sound that is played, speaker or not.
  Signal<std::string_view> onSound;

  void OnApplicationPause(bool paused) override;

 private:
  std::optional<std::filesystem::path> LocateClip(std::string_view clip);
  void UpdateMusic();

  std::unique_ptr<Speaker> speaker_;
  std::map<std::string, std::optional<std::filesystem::path>, std::less<>> clips_;
  std::optional<std::filesystem::path> music_;
};

}  // namespace kestrine
