#pragma once

#include "engine/widgets/Text.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// What the two screens of a lost level share: a revive for a video or, when none is loaded, for gems. They only send
/// events; the board's screen does the reviving.
class ReviveOffer : public Panel<PanelPopReviveData> {
 public:
  void AniClose(const Callback<>& callback);

 protected:
  /// How the screens present and report a way to lose. An empty event is not reported.
  struct Cause {
    std::string_view title;
    std::string_view content;
    std::string_view picture;
    GEvent revive;
    std::string_view failedEvent;
    std::string_view revivedEvent;
    std::string_view restartedEvent;
  };

  const Cause& GetCause() const;
  static void ReportIfAny(std::string_view event);

  void OnInit() override;
  void ArmVideoButton();
  /// Shows the one button or the other, and answers true for the video's.
  bool OfferVideoOrGems();

  Child<Text> TextTitle{this, "UIBase/TextTitle"};
  Child<Text> TextContent{this, "TextContent"};

 private:
  RewardedVideoType Placement() const;
  void KeepGemCounterShown();
  void OnVideoResult(bool rewarded);
  void ReviveForGems();
  void ReviveGame();

  Child<BtnIcon> BtnRevive{this, "BtnRevive"};
  Child<BtnIcon> BtnReviveByGems{this, "BtnReviveByGems"};
};

}  // namespace kestrine
