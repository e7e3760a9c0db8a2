/*
 * Registers the looks of the ads at level 5 by calling the ad manager directly, with no button
 * involved. The rewarded video gets 1.5 s to appear, the others 0.1 s.
 */
#include "gallery/Gallery.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

const Gallery kAds({
    {"AdBannerAndNative",
     {.level = 5},
     [](Game& game) {
       AdManager::Instance().ShowBanner();
       AdManager::Instance().ShowNative();
       game.Wait(0.1s);
     }},
    {"AdInterstitial",
     {.level = 5},
     [](Game& game) {
       AdManager::Instance().ShowInterstitial();
       game.Wait(0.1s);
     }},
    {"AdRewardedVideo",
     {.level = 5},
     [](Game& game) {
       AdManager::Instance().ShowRewardedVideo(RewardedVideoType::Normal, {});
       game.Wait(1.5s);
     }},
});

}  // namespace
}  // namespace kestrine
