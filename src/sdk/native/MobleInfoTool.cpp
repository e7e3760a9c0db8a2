/*
 * Keeps the device identifiers it is given, but takes the UUID in use from `AndroidUtils`, which
 * answers empty until `Initialize` has run.
 */
#include "sdk/native/MobleInfoTool.h"

#include "engine/core/Log.h"
#include "platform/http/HttpClient.h"
#include "sdk/native/AndroidUtils.h"

namespace kestrine {

void MobleInfoTool::Initialize() { AndroidUtils::Init(); }

void MobleInfoTool::SetDeviceToken(const std::string& token) {
  // A refusal leaves the earlier token in place and raises no signal.
  if (HasControlCharacters(token)) return Log::Info("A device token that no header could carry was refused");
  _DeviceToken = token;
  onDeviceToken.Send(token);
  Log::Info("初始化调试————DeviceToken:");
}

void MobleInfoTool::SetUUID(const std::string& uuid) {
  _UUID = uuid;
  // Logs the bridge's UUID, which may differ from the one just stored.
  Log::Info("初始化调试————UUID:{}", UUID());
}

void MobleInfoTool::SetIDFV(const std::string& idfv) {
  _IDFV = idfv;
  Log::Info("初始化调试————IDFV:{}", IDFV());
}

std::string MobleInfoTool::UUID() const { return AndroidUtils::GetUUID(); }

}  // namespace kestrine
