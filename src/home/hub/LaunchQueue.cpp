/*
 * Decides which popups are due at launch and opens them one after another. Start builds the list
 * afresh and opens its head; when that popup closes, its callback runs and, if the entry is marked
 * countinue, the next one is opened. An empty queue leads to the promotion instead.
 */
#include "home/hub/LaunchQueue.h"

#include "framework/config/GameConfig.h"
#include "framework/dates/DateManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "platform/ads/AdMediation.h"
#include "services/remote/FirebaseManager.h"

namespace kestrine {
namespace {

bool DailyChallengeDue() {
  const auto& events = ThemeManager::Instance().DailyEventDataList();
  // The emptiness test must come before front(). The signed size keeps an empty unlock list at -1
  // instead of wrapping round; with 7 entries, indexes up to 5 are due and 6 is not.
  return LevelManager::HighestIndex() >= GameConfig::Daily_Challenge_Unlock && StatusManager::DailyChallengeNewDay() &&
         !events.empty() && events.front()->nowPlayLevelIndex < std::ssize(StatusManager::DailyChallengeUnlock()) - 1;
}

}  // namespace

void LaunchQueue::Start() {
  Build();
  OpenFirst();
}

void LaunchQueue::Build() {
  entries_.clear();
  FirebaseManager& remote = FirebaseManager::Instance();
  if (const auto update = remote.UpdateCheck()) {
    const PanelPopNotificationData notice{
        .type = NotificationType::Update, .content = update->update_text, .force = update->force_to_receive};
    // The one entry marked countinue: whatever is queued behind it still gets its turn, or the
    // promotion if nothing is.
    entries_.push_back({.popName = Routes::PanelPopNotification, .countinue = true, .data = notice});
  }
  if (!StatusManager::GDPRShowEnable()) return;

  // From here on the order is the priority. These entries do not set countinue, so the first one
  // queued is the last to open, and the others are not reached.
  if (remote.GDPRCheck() || AdMediation::Instance().ShouldShowConsentDialog()) {
    // Cleared when the popup is queued, not when it is closed. While it stays false, a later Build
    // stops after the update notice.
    StatusManager::GDPRShowEnable.Set(false);
    entries_.push_back({.popName = Routes::PanelPopGDPR});
  }
  if (StatusManager::LaunchTime() == 1) {
    entries_.push_back({.popName = Routes::PanelPopGuide, .data = PanelPopGuideData{.firstPop = true}});
  }
  if (DailyChallengeDue()) {
    entries_.push_back({.popName = Routes::PanelPopDailyChallengeLogin,
                        .callback = [] { StatusManager::DailyChallengeNewDay.Set(false); }});
  }
}

void LaunchQueue::OpenFirst() {
  if (entries_.empty()) return DateManager::Instance().ShowPromotion();

  UIManager& ui = UIManager::Instance();
  const PopInfo& entry = entries_.front();
  UIPanel* popup = ui.OpenUIByName(entry.popName, UILevel::PopUI, entry.data);
  // If the popup does not open, the chain ends here, with the entry still at the front and its
  // callback not run.
  if (!popup) return;
  // Bound to the home screen because it uses the queue, which lives inside that screen.
  const Callback<> next(home_, [this] {
    entries_.pop_front();
    OpenFirst();
  });
  // The entry is captured as a copy, since the queue and its front element may be gone by the time
  // the popup closes. The UI manager owns this handler, so the entry's callback does not depend on
  // the home screen.
  popup->OnClosed(ui, [entry, next] {
    if (entry.callback) entry.callback();
    if (entry.countinue && !UIManager::Instance().ClosingAll()) next();
  });
}

}  // namespace kestrine
