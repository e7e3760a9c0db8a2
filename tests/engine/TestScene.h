#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/resources/ResourceLoader.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace kestrine {

/// An empty scene of 1080 x 1920. What a test writes to `resources` is found before the shipped assets.
class TestScene : public testing::Test {
 protected:
  TestScene() { ResourceLoader::Provide(resources.Path()); }

  void Frames(long count = 1) {
    for (long frame = 0; frame < count; ++frame) scene.Step(1.0 / 60);
  }
  void Wait(double seconds) { Frames(std::lround(seconds * 60)); }

  TempFolder data;
  TempFolder resources;
  Scene scene{{.dataFolder = data.Path(), .now = MakeDate(2026, 3, 2)}};
  Node& canvas = scene.Canvas();
};

}  // namespace kestrine
