/*
 * Boots the interface from its constructor: the resource loader is called first, then the canvas
 * and frame rate are set, and last the preload panel opens and carries on the start-up.
 */
#include "app/EnterManager.h"

#include "engine/resources/ResourceLoader.h"
#include "engine/scene/Scene.h"
#include "framework/core/TestManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Device.h"
#include "framework/screens/HomeRoutes.h"

namespace kestrine {
namespace {

constexpr Vec2 kReferenceResolution{1080, 1920};
constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;
constexpr int kFramesPerSecond = 60;

}  // namespace

EnterManager::EnterManager() {
  ResourceLoader::Instance();
  InitGUI();
  Scene::Current().SetTargetFrameRate(kFramesPerSecond);
  UIManager::Instance().InitPointHolder();
  UIManager::Instance().OpenUI(Routes::PanelPreload);
  TestManager::Instance().ShowLogCheck();
}

void EnterManager::InitGUI() {
  UIManager& ui = UIManager::Instance();
  ui.SetResolution(kReferenceResolution);
  // At 0 the width of 1080 decides the scale, at 1 the height of 1920.
  ui.SetMatchOnWidthOrHeight(Device::IsNeedScreenFit() ? kMatchWidth : kMatchHeight);
}

}  // namespace kestrine
