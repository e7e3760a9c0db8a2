/*
 * Flies gems from a point in the world into the counter. Fly launches them through FlyGem, each on
 * its own sequence, and a separate sequence delays and runs the count, so the callback follows the
 * count and not the landings. Gems come from the pool, and LandGem hands them back. flights_
 * counts overlapping flights, so the mask stays up and the icon stays disabled until the last one
 * ends.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Tweens.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

constexpr int kMostGems = 10;
constexpr float kStagger = 0.05f;

// The burst; distances are in world units.
constexpr float kBurstSeconds = 1;
// The farthest corner, (6, 6), is about 8.49 units away, so the sibling index in FlyGem is at
// least 10 - 8 = 2.
constexpr int kScatter = 6;
constexpr float kTiltPerUnit = -2;
constexpr float kGemScale = 2;
// A gem scattered to (3, 4) is 5 units out and bursts at scale 2 + 0.4 * 5 = 4, then shrinks to 2
// on its way home.
constexpr float kGrowthPerUnit = 0.4f;
constexpr int kMostWobbleDegrees = 15;

// The way into the counter.
constexpr float kHomingSeconds = 1;
constexpr int kMostSway = 100;
constexpr int kMostSwayVibrato = 2;
constexpr float kLandingPunch = 0.2f;
constexpr float kLandingSeconds = 0.1f;

constexpr float kCountDelay = 2.05f;
constexpr float kCountSeconds = 1;

// The upper bound of Random::Range is exclusive, hence the + 1.
int RandomWithin(int reach) { return Random::Range(-reach, reach + 1); }

}  // namespace

Node& CoinManager::MakeGem() {
  // As a child of ImgCoin, a gem reaches the counter by moving to local position 0.
  Node& gem = Layouts::Instantiate("objcoin", *_btnCoin->ImgCoin);
  gem.SetInputMode(InputMode::PassThrough);
  gem.SetActive(false);
  return gem;
}

void CoinManager::Fly(int coin, Vec2 fromPoint, Callback<> callback) {
  SetFlights(flights_ + 1);
  for (int index = 0; index < std::min(coin, kMostGems); ++index) FlyGem(index, fromPoint);
  // Count is called now, so its goal is the present balance, although its start is read only after
  // the wait.
  Sequence(this).Wait(kCountDelay).Append(Count(kCountSeconds)).OnComplete(this, [this, callback] {
    callback();
    SetFlights(flights_ - 1);
  });
}

void CoinManager::SetFlights(int flights) {
  flights_ = flights;
  _btnCoin->ImgMask->SetActive(flights > 0);
  _btnCoin->BtnIcon->SetInteractable(flights == 0);
}

void CoinManager::FlyGem(int index, Vec2 fromPoint) {
  Node& gem = _coinObjectPool.Allocate();
  // The gem is still inactive here, so the search has to include inactive nodes.
  Image& image = *gem.FindAll<Image>(Node::Include::Inactive).at(0);
  gem.SetActive(true);
  gem.SetWorldPosition(fromPoint);
  // Keeps the gem unseen while it waits its turn; the fade of zero length shows it when its burst
  // begins.
  image.SetAlpha(0);

  const Vec2 scatter{RandomWithin(kScatter), RandomWithin(kScatter)};
  const float distance = glm::length(scatter);
  gem.SetSiblingIndex(kMostGems - int(distance));  // the nearer the burst's centre, the higher
  gem.SetRotation(kTiltPerUnit * scatter.x);
  const float wobble = RandomWithin(kMostWobbleDegrees);
  const Vec2 sway(Random::Range(-kMostSway, kMostSway), 0);
  const int swayVibrato = Random::Range(0, kMostSwayVibrato + 1);

  Sequence(this)
      .Wait(index * kStagger)
      .Append(tween::Move(gem, fromPoint + scatter, kBurstSeconds).SetEase(Ease::OutElastic))
      .Join(tween::Fade(image, 1, 0))
      .Join(tween::Scale(gem, kGemScale + kGrowthPerUnit * distance, 0))
      .Join(tween::PunchRotation(image, wobble, kBurstSeconds, {.vibrato = 3}))
      .Wait(index * kStagger)
      .Append(tween::LocalMove(gem, Vec2(0), kHomingSeconds))
      .Join(tween::ShakePosition(image, sway, kHomingSeconds, {.vibrato = swayVibrato}))
      .Join(tween::Scale(gem, kGemScale, kHomingSeconds))
      .OnComplete(this, [this, landed = Ref(gem)] { LandGem(landed); });
}

void CoinManager::LandGem(const Ref<Node>& gem) {
  // Landings can follow each other closely, so the scale is set back to exactly 1 after each
  // punch.
  tween::PunchScale(*_btnCoin->ImgCoin, kLandingPunch, kLandingSeconds, {.vibrato = 1, .elasticity = 0})
      .OnComplete(this, [this] { _btnCoin->ImgCoin->SetScale(1); });
  gem->SetActive(false);
  _coinObjectPool.Recycle(gem);
}

}  // namespace kestrine
