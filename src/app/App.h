#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioKit.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FolderLock.h"

namespace kestrine {

struct AppOptions {
  SceneOptions scene;
  Settings::Values settings;
  /// With none the game is silent.
  std::unique_ptr<Speaker> speaker;
  /// Whether the game may reach out of its window, to open the browser for instance.
  bool onDesktop = false;
  /// A folder whose files are found before the shipped resources.
  std::filesystem::path resourceOverrides;
};

/// One run of the game, from its data folder to its first screen. Whoever makes it runs its scene's frames.
class App {
 public:
  /// Takes the data folder and makes the scene; nothing of the game runs yet.
  explicit App(AppOptions options);

  /// Connects the services and opens the loading screen.
  void Launch();

  Scene& GetScene() { return scene_; }

 private:
  FolderLock lock_;
  Scene scene_;
  bool onDesktop_;
};

}  // namespace kestrine
