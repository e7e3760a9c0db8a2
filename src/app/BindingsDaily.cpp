/*
 * Binds the daily challenge screens, the endless game's two panels and the smaller parts used with
 * them. BindLayouts calls it last of the groups.
 */
#include "app/Bindings.h"
#include "daily/chooser/PanelPopDailyChallengeLogin.h"
#include "daily/events/CellTarget.h"
#include "daily/guide/PanelPopChallengeUnlock.h"
#include "daily/guide/PanelPopDaliyChallengeGuide.h"
#include "daily/map/PanelDailyChallenge.h"
#include "daily/map/PanelPopLevelPreview.h"
#include "daily/reward/PanelEndlessComplete.h"
#include "daily/rising/PanelEndlessGame.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/DailyRoutes.h"

namespace kestrine {

void BindDailyScreens() {
  Layouts::Bind<PanelPopDailyChallengeLogin>(Routes::PanelPopDailyChallengeLogin);
  Layouts::Bind<DailyChallengePreviewScroll>("DailyChallengePreviewScroll");
  Layouts::Bind<CellEventPreview>("celleventpreview");
  // The name is the class name in lower case throughout, so the capital V of PreView does not show
  // in it.
  Layouts::Bind<CellDailyChallengePreView>("celldailychallengepreview");
  // Class, header and route share this spelling, so a change to one has to be made in all of them.
  Layouts::Bind<PanelPopDaliyChallengeGuide>(Routes::PanelPopDaliyChallengeGuide);
  Layouts::Bind<PanelPopChallengeUnlock>(Routes::PanelPopChallengeUnlock);
  Layouts::Bind<PanelDailyChallenge>(Routes::PanelDailyChallenge);
  Layouts::Bind<BtnDailyChallenge>("BtnDailyChallenge");
  Layouts::Bind<PanelPopLevelPreview>(Routes::PanelPopLevelPreview);
  Layouts::Bind<CellTarget>("celltarget");
  Layouts::Bind<PanelEndlessGame>(Routes::PanelEndlessGame);
  Layouts::Bind<PanelEndlessComplete>(Routes::PanelEndlessComplete);
}

}  // namespace kestrine
