#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/scene/Scene.h"

namespace kestrine {

/// Facts about the device that the game runs on.
class Device : public Singleton<Device> {
 public:
  /// A tall screen: at least twice as high as it is wide.
  static bool IsNeedScreenFit() {
    const auto size = Scene::Current().ScreenSize();
    return size.y >= 2 * size.x;
  }

  virtual std::string OperatingSystem() = 0;
};

}  // namespace kestrine
