/*
 * Wires up the services in two layers: ConnectProviders fills the platform's interfaces, then
 * ConnectPorts brings up the services and puts two of them behind ports. Keeping that order means
 * the providers are in place by the time a service is made.
 */
#include "app/Services.h"

#include "platform/ads/HouseAds.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/native/Browser.h"
#include "platform/native/DesktopBridge.h"
#include "platform/notifications/NotificationSchedule.h"
#include "platform/remote/DesktopBackend.h"
#include "platform/signin/LocalSignIn.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticManager.h"
#include "services/native/AndroidNativeInterface.h"
#include "services/notifications/NotificationTool.h"
#include "services/remote/FirebaseManager.h"

namespace kestrine {
namespace {

/// A provider that is already there, such as a test's, stays.
template <class Provider>
void Connect() {
  if (!Provider::Find()) Provider::template Provide<Provider>();
}

void ConnectProviders(bool onDesktop) {
  // Skips the Find check that the others go through, and is connected only when the caller says it
  // runs on a desktop.
  if (onDesktop) Browser::Provide<SystemBrowser>();
  Connect<DesktopBridge>();
  Connect<CurlHttpClient>();
  Connect<AnalyticsJournal>();
  Connect<DesktopBackend>();
  Connect<NotificationSchedule>();
  Connect<LocalSignIn>();
  Connect<HouseAds>();
}

void ConnectPorts() {
  // The first three are only asked for their instance, which brings them up now; no port is filled
  // with them here.
  AndroidNativeInterface::Inst();
  AnalyticManager::Instance();
  FirebaseManager::Instance();
  Reminders::Provide<NotificationTool>();
  Ads::Provide<AdManager>();
}

}  // namespace

void ConnectServices(bool onDesktop) {
  ConnectProviders(onDesktop);
  ConnectPorts();
}

}  // namespace kestrine
