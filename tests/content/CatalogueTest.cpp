/*
 * Spot-checks one name of each kind of asset against the code that uses it: sprites must load, the
 * panel must be a known layout, and the sound must equal its SoundConfig entry.
 */
#include "QAssetBundle.h"
#include "engine/TestScene.h"
#include "engine/layout/Layouts.h"
#include "framework/config/SoundConfig.h"

namespace kestrine {
namespace {

using Catalogue = TestScene;

TEST_F(Catalogue, NamesAssetsOfEveryKindAsTheGameFindsThem) {
  EXPECT_EQ(QAssetBundle::Theme_29::BundleName, "theme_29");
  EXPECT_TRUE(ResourceLoader::LoadSprite(QAssetBundle::Theme_29::IMG_29_31));
  EXPECT_TRUE(ResourceLoader::LoadSprite(QAssetBundle::Backgrounds::BG_RES_MEADOW));
  EXPECT_TRUE(Layouts::Has(QAssetBundle::Panelpreload_prefab::PANELPRELOAD));
  EXPECT_EQ(QAssetBundle::点击_wav::点击, SoundConfig::Eff_Click);
}

}  // namespace
}  // namespace kestrine
