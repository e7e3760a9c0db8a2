/*
 * Gathers the player's state, device facts and identifiers into what the account server is sent.
 * Bodies pass through `Signed`, which adds a hash over their values; headers are not part of it.
 * The token in the bodies and headers comes from the user info, so registration has to have stored
 * it before an upload or download is built.
 */
#include "services/account/NetWorkParam.h"

#include "engine/core/Settings.h"
#include "framework/core/Utils.h"
#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "platform/signin/SignIn.h"
#include "sdk/native/MobleInfoTool.h"
#include "services/account/NetWorkData.h"
#include "services/native/AndroidNativeInterface.h"

namespace kestrine {
namespace {

// The one kind of client that the server knows.
constexpr const char* kClientOs = "Android";

struct Account {
  std::string id;
  std::string type;
};

// Facebook goes first: a player who is logged in there and also has an Apple id is uploaded under
// the Facebook account.
std::optional<Account> ChooseAccount(const UserInfo& user) {
  if (SignIn::Instance().IsLoggedIn()) return Account{SignIn::Instance().UserId(), "Facebook"};
  if (user.Apple_id && !user.Apple_id->empty()) return Account{*user.Apple_id, "Apple"};
  return std::nullopt;
}

std::string UnlockedThemes() {
  // The result is JSON that travels as a text inside the body's own JSON. With albums 1 and 4
  // unlocked it is [{"type":"theme","value":[1,4]}].
  SyncDataRequest::Data themes{.type = "theme"};
  for (const ThemeData* theme : ThemeManager::Instance().ThemeDataList()) {
    if (theme->unlock) themes.value.push_back(theme->id);
  }
  return SyncDataRequest{{themes}}.ToJson();
}

const std::string& AppVersion() { return Scene::Current().Options().appVersion; }

// Joins the values in the order given, with no separator, then adds the key and hashes the whole.
// Values "ab" and "1" are hashed as "ab1" plus the key. Member names do not count, but changing
// the order or the text of a value changes the hash. "md5" is added last and so is not part of its
// own input.
std::string Signed(HttpFields members) {
  std::string values;
  for (const auto& member : members) values += member.second;
  members.emplace_back("md5", Utils::CalculateMD5Hash(values + NetworkTool::MD5Key()));
  return HttpBody::JsonObject(members).content;
}

void LogIdentifiers(const AnalyticsBackends& attribution, const MobleInfoTool& device) {
  const DeviceFacts facts = AndroidNativeInterface::Inst().Facts();
  Log::Info("Header deviceModel: {}", facts.model);
  Log::Info("Header deviceName: {}", facts.name);
  Log::Info("Header OS: {}", facts.operatingSystem);
  Log::Info("Header country: {}", Scene::Current().Options().locale);
  Log::Info("Header getAdid: {}", attribution.AttributionDeviceId());
  Log::Info("Header getIdfa: {}", attribution.AdvertisingId());
  Log::Info("Header IDFV: {}", device.IDFV());
  Log::Info("Header GoogleAdId: {}", device.GoogleAdId);
  Log::Info("Header UUID: {}", device.UUID());
}

}  // namespace

std::string NetWorkParam::TokenParam() {
  const DeviceFacts facts = AndroidNativeInterface::Inst().Facts();
  // There is no token member, as this request is the one that obtains it.
  return Signed({
      {"os", kClientOs},
      {"model", facts.model},
      {"country", facts.region},
      {"os_version", facts.operatingSystem},
      {"package_name", Settings::String("packageId")},
  });
}

std::optional<std::string> NetWorkParam::PostDataParam() {
  const UserInfo user = StatusManager::userInfo()->Get();
  // The user info is read once above, so the account and the token in the body come from the same
  // state.
  const std::optional<Account> account = ChooseAccount(user);
  if (!account) return std::nullopt;
  // The running index counts from 0 and the server's level from 1, so index 4 is sent as "5".
  // `ProgressRestore` takes the one off again.
  return Signed({
      {"token", user.token},
      {"account_id", account->id},
      {"account_type", account->type},
      {"level", std::to_string(LevelManager::PlayingIndex() + 1)},
      {"unlock_theme", UnlockedThemes()},
      {"version", AppVersion()},
  });
}

std::string NetWorkParam::GetDataParam() {
  return Signed({{"token", StatusManager::userInfo()->Get().token}, {"version", AppVersion()}});
}

HttpFields NetWorkParam::Header() {
  const UserInfo user = StatusManager::userInfo()->Get();
  const AnalyticsBackends& attribution = AnalyticsBackends::Instance();
  const MobleInfoTool& device = MobleInfoTool::Instance();
  LogIdentifiers(attribution, device);
  // Both tokens from the user info were checked for control characters before `StoreToken` and
  // `OnTokenReceived` stored them. With app version 1.2.0, "h-client" reads "Android/1.2.0".
  return {
      {"h-os", kClientOs},
      {"h-client", fmt::format("{}/{}", kClientOs, AppVersion())},
      {"h-token", user.token},
      {"h-adjust-adid", attribution.AttributionDeviceId()},
      {"h-firebase-push-token", user.firebasetoken},
      {"h-apple-push-token", device.DeviceToken()},
      {"h-idfa", attribution.AdvertisingId()},
      {"h-idfv", device.IDFV()},
      {"h-gps-adid", device.GoogleAdId},
      {"h-android-id", device.UUID()},
  };
}

}  // namespace kestrine
