#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/NodePool.h"
#include "framework/core/GameEnums.h"
#include "framework/core/ManagerBase.h"
#include "framework/wallet/BtnCoin.h"

namespace kestrine {

/// How a change of the balance is shown and reported.
struct AddCoinOptions {
  /// The counter counts to the new balance instead of jumping.
  bool numberAni = false;
  /// With `numberAni`: gems burst from `fromPoint`, in world space, and fly into the counter.
  bool flyAni = false;
  Vec2 fromPoint{0};
  /// Runs when the counter has come to rest.
  Callback<> callback;
  /// The caller has changed the balance already.
  bool fakeAdd = false;
  GEnum_ConsumeType type = GEnum_ConsumeType::None;
};

/// The wallet's face: it changes the gem balance, shows it on the counter above the screens, and opens the shop.
class CoinManager : public ManagerBase<CoinManager, 54000> {
 public:
  void InitCoinView();

  /// Changes the balance at once; only the counter lags. A spender checks the balance first.
  void AddCoin(int coin, AddCoinOptions options = {});
  void UpdateCoin();

  /// For a player who lacks the `price` of something.
  void ShowShop(int price, NeedCoinType cType);
  void OnBtnShopClick() { ShowShop(0, NeedCoinType::None); }

  /// Shows or hides the counter to suit the screen on top.
  void PanelUpdate();
  void BtnAnim(bool show, float time);
  void BtnVisible(bool Visible) { _btnCoin->SetActive(Visible); }
  BtnCoin& GetCoinBtn() const { return *_btnCoin; }

 private:
  void InitCoins() { _coinObjectPool.Fill(1); }
  Node& MakeGem();
  /// From whatever the counter shows when the tween starts, to the balance as it is now.
  Tween Count(float seconds);
  void Fly(int coin, Vec2 fromPoint, Callback<> callback);
  void FlyGem(int index, Vec2 fromPoint);
  void LandGem(const Ref<Node>& gem);
  void SetFlights(int flights);

  Ref<BtnCoin> _btnCoin;
  NodePool<> _coinObjectPool{[this]() -> Node& { return MakeGem(); }};
  Tween zoom_;
  int flights_ = 0;
};

}  // namespace kestrine
