#pragma once

#include "framework/state/StatusManager.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {

/// Pays the gems for signing in, unless they have been paid before.
inline void ClaimSignInReward(AddCoinOptions shown = {}) {
  constexpr int kGems = 200;
  if (StatusManager::GameFBLoginAwardGet()) return;
  CoinManager::Instance().AddCoin(kGems, std::move(shown));
  StatusManager::GameFBLoginAwardGet.Set(true);
}

}  // namespace kestrine
