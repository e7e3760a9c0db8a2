/*
 * Wires three buttons: BtnPopClose and BtnLater share a handler that just closes the popup, while
 * BtnAllow calls GetIDFA before it closes.
 */
#include "home/consent/PanelPopIDFA.h"

#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "services/native/HelperUtil.h"

namespace kestrine {

void PanelPopIDFA::OnInit() {
  const auto close = [this] {
    PlayClick();
    CloseSelf();
  };
  OnClick(Get<Button>("BtnPopClose"), close);
  OnClick(Get<Button>("BtnLater"), close);
  OnClick(Get<Button>("BtnAllow"), [this] {
    PlayClick();
    Log::Info("IDFA:=========RequestIDFA===========");
    HelperUtil::GetIDFA();
    CloseSelf();
  });
}

}  // namespace kestrine
