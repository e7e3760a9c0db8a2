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

void ConnectProviders(bool onDesktop) {
  if (onDesktop) Browser::Provide<SystemBrowser>();
  NativeBridge::Provide<DesktopBridge>();
  HttpClient::Provide<CurlHttpClient>();
  AnalyticsBackends::Provide<AnalyticsJournal>();
  MobileBackend::Provide<DesktopBackend>();
  LocalNotifications::Provide<NotificationSchedule>();
  SignIn::Provide<LocalSignIn>();
  AdMediation::Provide<HouseAds>();
}

void ConnectPorts() {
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
