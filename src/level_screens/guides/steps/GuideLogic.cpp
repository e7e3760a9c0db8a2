/*
 * Decides whether a guide step may start now. GuideLogic holds the common conditions, and For
 * picks a subclass for the two steps that differ. The step data comes from GuideManager, the
 * progress from GuideStep.
 */
#include "level_screens/guides/steps/GuideLogic.h"

#include "framework/levels/LevelManager.h"
#include "level_screens/guides/GuideManager.h"

namespace kestrine {
namespace {

class GuideLogicCollectAward0 : public GuideLogic {
 public:
  using GuideLogic::GuideLogic;
  bool CheckGuideEnable() const override {
    // The award step also waits for CardCollectFinish, on top of the common conditions.
    return GuideLogic::CheckGuideEnable() && GuideManager::Instance().CardCollectFinish;
  }
};

class GuideLogicEnergyCollect1 : public GuideLogic {
 public:
  using GuideLogic::GuideLogic;
  bool HasSeveralWidgets() const override { return true; }
};

}  // namespace

std::unique_ptr<GuideLogic> GuideLogic::For(GuideStep step) {
  if (step == GuideStep{GuideType::CollectAward, 0}) return std::make_unique<GuideLogicCollectAward0>(step);
  if (step == GuideStep{GuideType::EnergyCollect, 1}) return std::make_unique<GuideLogicEnergyCollect1>(step);
  return std::make_unique<GuideLogic>(step);
}

bool GuideLogic::CheckGuideEnable() const {
  const GuideItem* item = GuideManager::Instance().guideData().Find(step_);
  // A step without an item is never due, so a caller that got true can count on finding one.
  if (!item || LevelManager::PlayingIndex() < item->Level || step_.Finished()) return false;
  // Step 0 has nothing before it; step 2 waits until step 1 is finished.
  return step_.id == 0 || step_.Previous().Finished();
}

}  // namespace kestrine
