/*
 * Raises signals for the tracking answer and for open ads, and keeps `IsOpenAdsShowing` in step
 * with an open ad's show and dismissal.
 */
#include "sdk/native/OstraManager.h"

#include "framework/core/OstraLog.h"

namespace kestrine {

void OstraManager::InitManager() {
  Log::Info("OstraManager=====================================InitManager()");
  // Called only so that the singleton is built now.
  Instance();
}

void OstraManager::EmitTrackingAgreeEvent(const std::string& state) {
  Log::Info("EmitTrackingAgreeEvent");
  OstraLog::StaticLog("EmitTrackingAgreeEvent", "ATT state {0}", state);
  IdfaTrackStateCallBack.Send(state);
}

void OstraManager::EmitGoogleOpenAdsShowEvent(const std::string&) {
  // Set before the signal is sent, so listeners already read the new state; the dismissal keeps
  // the same order.
  IsOpenAdsShowing = true;
  OstraLog::StaticLog("EmitGoogleOpenAdsShowEvent", "GoogleOpenAds showAD");
  GoogleOpenAdShowCallBack.Send();
}

void OstraManager::EmitGoogleOpenAdsDismissEvent(const std::string&) {
  IsOpenAdsShowing = false;
  OstraLog::StaticLog("EmitGoogleOpenAdsDismissEvent", "GoogleOpenAds dismissAD");
  GoogleOpenAdDismissCallBack.Send();
}

}  // namespace kestrine
