/*
 * Exercises five small widgets one at a time: the star counter, the wheel button, the award tile,
 * the wheel slot and the endless trail. Each test makes the widget on the blank screens of the
 * fixture, changes shared state or calls its setup method, and reads the resulting texts, sprites
 * and scales. Several reuse one widget for a second setup, to show that nothing is left over from
 * the first.
 */
#include "framework/effects/EfxEndlessTrail.h"
#include "framework/widgets/BtnLuckyDraw.h"
#include "framework/widgets/BtnStar.h"
#include "framework/widgets/CellAward.h"
#include "framework/widgets/ImgReward.h"
#include "framework/widgets/WidgetScene.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using SmallViews = WidgetScene;

TEST_F(SmallViews, TheStarCounterFollowsTheStarsAndOpensTheAlbumsOnce) {
  auto& counter = Make<BtnStar>("BtnStar");
  BtnStar::AddStar(7);
  EXPECT_EQ(counter.TextStar->GetText(), "7");

  // While the pictures panel is open, a tap on the counter neither opens the albums nor reports a
  // click. Of the two taps after it closes, only the first counts, hence the single event at the
  // end.
  ui.OpenUI(Routes::PanelThemeImg);
  Tap(counter);
  EXPECT_FALSE(ui.GetUI(Routes::PanelThemeAlbum));
  ui.CloseUI(Routes::PanelThemeImg);
  Tap(counter);
  Tap(counter);
  EXPECT_TRUE(ui.IsOnTop(Routes::PanelThemeAlbum));
  EXPECT_THAT(analytics.TakeNames(), ElementsAre("click_star_bar"));
}

TEST_F(SmallViews, TheWheelsDotGoesWhenThePopupClosesOnTheLastSpin) {
  remote.integer = 5;
  StatusManager::LuckyDailyTime.Set(4);
  auto& button = Make<BtnLuckyDraw>("BtnLuckyDraw");
  Tap(button);
  // Four of five spins are used when the popup opens. Using the fifth behind it leaves the dot
  // showing for now: the button looks again when the popup closes.
  StatusManager::LuckyDailyTime.Set(5);
  Frames();
  EXPECT_TRUE(button.ImgPoint->Active());
  ui.CloseUI(Routes::PanelPopLuckyDraw);
  EXPECT_FALSE(button.ImgPoint->Active());

  // The same button names its event after the screen it is tapped on, so the second tap reports
  // the level-clear variant.
  ui.OpenUI(Routes::PanelLevelComplete);
  Tap(button);
  EXPECT_THAT(analytics.TakeNames(), ElementsAre("Ad_lucky_draw_main", "Ad_lucky_draw_level_clear"));
}

TEST_F(SmallViews, AnAwardTileTakesItsKindsLookOrAPicture) {
  auto& tile = Make<CellAward>("cellaward");
  tile.InitCell(GEnum_Money::Coin, 30, {.isZoom = true});
  EXPECT_EQ(tile.ImgBg->Parent()->Scale().x, 1.2f);
  // The same tile is set up again without zoom, and now takes its icon, icon scale and count from
  // the kind of award.
  tile.InitCell(GEnum_Money::Hint, 2);
  EXPECT_EQ(tile.ImgIcon->GetSprite()->name, "btn_hint_img");
  EXPECT_EQ(tile.ImgIcon->Scale().x, 0.9f);
  EXPECT_EQ(tile.TextCount->GetText(), "x2");

  const Sprite star = ResourceLoader::LoadSprite("ic_star");
  // With no kind to take a look from, the tile uses the given picture, hides its background and
  // shows a translated text in place of a count.
  tile.InitCell(GEnum_Money::None, GLanguage::COMMON_FREE, {.customSprite = star});
  EXPECT_EQ(tile.ImgIcon->GetSprite(), star);
  EXPECT_EQ(tile.ImgBg->Alpha(), 0);
  EXPECT_EQ(tile.TextCount->GetText(), "Free");
}

TEST_F(SmallViews, AWheelSlotsLightStartsOverEachTime) {
  auto& slot = Make<ImgReward>("ImgReward");
  // The label reads x6 because 3 is multiplied by 2, and the null argument still leaves the slot
  // with the gem icon.
  slot.InitUI(nullptr, 3, 2);
  EXPECT_EQ(slot.TextCount->GetText(), "x6");
  EXPECT_EQ(slot.ImgIcon->GetSprite()->name, "ic_gem");
  // The second round must start from scale 0 again and end at -360, not turn on to -720.
  for (int round = 0; round < 2; ++round) {
    slot.LightOn();
    EXPECT_EQ(slot.ImgLight->Scale().x, 0);
    Wait(5.1);
    EXPECT_EQ(slot.ImgLight->Scale().x, 1);
    EXPECT_EQ(slot.ImgLight->Rotation(), -360);
  }
  slot.LightOff();
  EXPECT_FALSE(slot.ImgLight->Active());
}

TEST_F(SmallViews, ATrailCarriesThePictureItIsGiven) {
  auto& trail = Make<EfxEndlessTrail>("efx_endless_trail");
  // Read before the change, so that the last check can show that the main particles keep their own
  // sprite.
  const Sprite glow = trail.MainParticleSystem->Sprites().at(0);
  trail.SetIconTexture("img_3_7");
  const Sprite picture = ResourceLoader::LoadSprite("img_3_7");
  EXPECT_THAT(trail.IconParticleSystem->Sprites(), ElementsAre(picture));
  EXPECT_THAT(trail.TrailParticleSystem->Sprites(), ElementsAre(picture));
  EXPECT_THAT(trail.MainParticleSystem->Sprites(), ElementsAre(glow));
}

}  // namespace
}  // namespace kestrine
