/*
 * Sets up a run in two steps: the constructor hands over settings, resources and sound, and Launch
 * starts the game on top of them.
 */
#include "app/App.h"

#include "app/Bindings.h"
#include "app/EnterManager.h"
#include "app/Services.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/core/TestManager.h"

namespace kestrine {

App::App(AppOptions options)
    : lock_(options.scene.dataFolder), scene_(std::move(options.scene)), onDesktop_(options.onDesktop) {
  Settings::Provide(std::move(options.settings));
  if (!options.resourceOverrides.empty()) ResourceLoader::Provide(options.resourceOverrides);
  AudioKit::Provide(std::move(options.speaker));
  TestManager::Instance().ShowLogCheck();
}

void App::Launch() {
  // Comes first, so the names are bound before anything below can open a screen.
  BindLayouts();
  ConnectServices(onDesktop_);
  EnterManager::Provide();
}

}  // namespace kestrine
