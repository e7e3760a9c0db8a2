/*
 * Connects the engine to the desktop through SDL: sound and music, the data folder, the system
 * language and opening links. The speaker owns the audio device and what it has loaded, and each
 * file's sound is loaded once, on first use. Without audio `OpenSpeaker` returns null, whereas a
 * missing data folder is fatal.
 */
#include "engine/sdl/Desktop.h"

#include <cstdlib>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/sdl/Subsystem.h"

namespace kestrine::desktop {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound.
constexpr int kBufferSamples = 1024;
constexpr int kSoundsAtOnce = 24;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

class MixerSpeaker : public Speaker {
 public:
  MixerSpeaker() {
    const sdl::DriverCall call;
    open_ = audio_.Started() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (open_) Mix_AllocateChannels(kSoundsAtOnce);
  }

  ~MixerSpeaker() override {
    // Music and sounds must be freed while the mixer is open; left to the members' own
    // destructors, they would go after it had closed.
    music_.reset();
    sounds_.clear();
    if (open_) Mix_CloseAudio();
  }

  bool IsOpen() const { return open_; }

  void PlaySound(const std::filesystem::path& file) override {
    auto sound = sounds_.find(file);
    if (sound == sounds_.end()) {
      // A failed load is kept as null, so it is logged once and not tried again.
      sound = sounds_.emplace(file, Chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk)).first;
      if (!sound->second) LogUnplayable(file);
    }
    // Takes the first free channel; when all are busy the sound is dropped.
    if (sound->second) Mix_PlayChannel(-1, sound->second.get(), 0);
  }

  void LoopMusic(const std::filesystem::path& file) override {
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) return LogUnplayable(file);
    // Music begun during a pause would otherwise be heard at once.
    if (paused_) Mix_PauseMusic();
  }

  // Freeing the music also halts it.
  void StopMusic() override { music_.reset(); }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (paused) {
      Mix_Pause(-1);
      Mix_PauseMusic();
    } else {
      Mix_Resume(-1);
      Mix_ResumeMusic();
    }
  }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  static void LogUnplayable(const std::filesystem::path& file) {
    Log::Error("cannot play {}: {}", file.string(), Mix_GetError());
  }

  sdl::Subsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  bool paused_ = false;
  std::map<std::filesystem::path, Chunk> sounds_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

}  // namespace

std::filesystem::path UserDataFolder(const std::string& application) {
  const SdlMemory<char> folder(SDL_GetPrefPath("", application.c_str()), SDL_free);
  if (!folder) throw FatalError(fmt::format("cannot make the data folder: {}", SDL_GetError()));
  // SDL ends the path with a separator, which `parent_path` takes off.
  return std::filesystem::path(folder.get()).parent_path();
}

std::string SystemLocale() {
  if (const char* variable = std::getenv("LANG"); variable && *variable) {
    const std::string_view value = variable;
    // "de_DE.UTF-8" becomes "de_DE", and "C.UTF-8" becomes "C", which counts as English.
    const std::string name(value.substr(0, value.find_first_of(".@")));
    return name == "C" || name == "POSIX" ? "en" : name;
  }
  const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
  // Only the first entry, the most preferred, is read.
  if (!preferred || !preferred->language) return "en";
  return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country) : preferred->language;
}

bool OpenUrl(const std::string& url) { return !url.empty() && !url.starts_with('-') && SDL_OpenURL(url.c_str()) == 0; }

std::unique_ptr<Speaker> OpenSpeaker() {
  auto speaker = std::make_unique<MixerSpeaker>();
  return speaker->IsOpen() ? std::move(speaker) : nullptr;
}

}  // namespace kestrine::desktop
