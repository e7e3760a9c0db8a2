/*
 * Keeps the daily allowance in two preferences: reading refills it until Spend stamps today's
 * date.
 */
#include "framework/wallet/GemVideos.h"

#include "framework/config/GameConfig.h"
#include "framework/dates/TimeTool.h"
#include "framework/state/StatusManager.h"

namespace kestrine::GemVideos {

int Left() {
  if (!TimeTool::IsSameDay(StatusManager::LastADGemDate(), Clock::Now())) {
    StatusManager::ADGemLeft.Set(GameConfig::IAP_Ad_Gem_Max);
  }
  return StatusManager::ADGemLeft();
}

void Spend() {
  // Must come before the date is stamped, or a new day would inherit the old remainder.
  const int left = Left();
  if (left <= 0) return;
  StatusManager::LastADGemDate.Set(Clock::Now());
  StatusManager::ADGemLeft.Set(left - 1);
}

}  // namespace kestrine::GemVideos
