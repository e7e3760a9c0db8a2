#include "home/consent/PanelPopIDFA.h"

#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "services/native/HelperUtil.h"

namespace kestrine {

void PanelPopIDFA::OnInit() {
  OnClick(Get<Button>("BtnPopClose"), &UIPanel::CloseSelf);
  OnClick(Get<Button>("BtnLater"), &UIPanel::CloseSelf);
  OnClick(Get<Button>("BtnAllow"), [this] {
    Log::Info("IDFA:=========RequestIDFA===========");
    HelperUtil::GetIDFA();
    CloseSelf();
  });
}

}  // namespace kestrine
