#pragma once

#include "framework/panels/PopBase.h"
#include "framework/panels/UIPanel.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Announces a newer version. It can also ask to switch reminders on, or to sign in, which no screen has it do.
class PanelPopNotification : public Panel<PanelPopNotificationData> {
 public:
  /// For a text with links; the notice's own text has none connected.
  static void OnHrefClick(const std::string& url);

 private:
  struct Look {
    std::string_view picture, titleKey, doneKey;
    std::string content;
    void (PanelPopNotification::*done)();
  };

  void OnOpen() override;

  void Present(const Look& look);
  void PresentUpdate();
  void OpenStorePage();
  void SwitchRemindersOn();
  void OfferSignIn();

  Child<PopBase> card_{this, "UIBase"};
  Child<Image> ImgContent{this, "ImgContent"};
  Child<BtnIcon> BtnPopDone{this, "BtnPopDone"};

  int clickCount = 0;
};

}  // namespace kestrine
