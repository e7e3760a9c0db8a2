#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "framework/config/Award.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/widgets/BtnIcon.h"
#include "framework/widgets/CellAward.h"

namespace kestrine {

/// The reward of a won event day, of either kind. It pays what the win has left owing in `OwedReward::EventDay`: on
/// the claim, or silently if it is closed first.
class PanelEndlessComplete : public Panel<PanelEndlessCompleteData> {
 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  bool FirstWin() const { return !mData().havePlayed; }
  bool WinsAlbum() const;

  void ShowDay();
  void ShowAwards();
  void ShowDoubling();
  void ShowAlbum();
  Routine AniStar();

  void BtnClaimClick();
  void PayAwards();
  void Pay(const Award& award, const CellAward& tile);
  void CompleteDone(bool gemOnly);
  Routine FlyAwards();

  Child<> efx_level_face{this, "efx_level_face"};
  Child<> efx_level_face_vip{this, "efx_level_face_vip"};
  Child<> ImgAwardBg{this, "ImgAwardBg"};
  Child<> ImgOrignAwardBg{this, "ImgOrignAwardBg"};
  Child<> ImgVIPMultiBg{this, "ImgVIPMultiBg"};
  Child<> ImgAwardAnimBg{this, "ImgAwardAnimBg"};
  Child<BtnIcon> BtnClaim{this, "BtnClaim"};

  /// A tile for each of the day's awards.
  std::vector<Ref<CellAward>> AwardRectList;
  Action entrance_;
  bool claimed_ = false;
  bool completed_ = false;
};

}  // namespace kestrine
