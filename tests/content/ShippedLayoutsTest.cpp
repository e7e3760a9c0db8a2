/*
 * Builds each named layout under one node of a running game, so a layout that throws is reported
 * by name, then expects no picture to have been missing.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/layout/Layouts.h"
#include "engine/resources/ResourceLoader.h"

namespace kestrine {
namespace {

TEST(ShippedLayouts, EveryOneBuildsAsItsClassAndFindsItsPictures) {
  Game game;
  Node& bench = Scene::Current().Canvas().AddChild("Bench");
  for (const std::string& name : Layouts::Names()) EXPECT_NO_THROW(Layouts::Instantiate(name, bench)) << name;
  EXPECT_THAT(ResourceLoader::Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace kestrine
