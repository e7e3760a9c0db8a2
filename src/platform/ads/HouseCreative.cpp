/*
 * Keeps a fixed table of house ads and fills a layout with the one chosen, its texts translated at
 * the moment it is shown.
 */
#include "platform/ads/HouseCreative.h"

#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace kestrine {
namespace {

constexpr HouseCreative kCreatives[] = {
    {"ad_albums", "THEME_TITLE", "HouseAd_Albums_Body"},
    {"ad_wheel", "COMMON_LUCKY_DRAW", "HouseAd_Wheel_Body"},
    {"ad_challenge", "DailyChallenge_Guide_Title", "HouseAd_Challenge_Body"},
};

}  // namespace

// Turn 4 gives 4 % 3 = 1, the entry ad_wheel; the unsigned index stays within the table even for a
// negative turn.
const HouseCreative& HouseCreative::InTurn(int turn) { return kCreatives[size_t(turn) % std::size(kCreatives)]; }

Node& HouseCreative::Show(std::string_view layout) const {
  Node& view = Layouts::Instantiate(layout, Scene::Current().Overlays());
  view.Get<Image>("Picture").SetSprite(name);
  view.Get<Text>("TextTitle").SetText(Translator::Instance().Translate(titleKey));
  view.Get<Text>("TextBody").SetText(Translator::Instance().Translate(bodyKey));
  return view;
}

}  // namespace kestrine
