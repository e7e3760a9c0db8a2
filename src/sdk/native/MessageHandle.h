#pragma once

#include "framework/core/OstraLog.h"
#include "sdk/native/MobleInfoTool.h"

namespace kestrine {

/// Receives the device identifiers that the native side reports.
class MessageHandle : public Singleton<MessageHandle> {
 public:
  void SetUUID(const std::string& uuid) const { MobleInfoTool::Instance().SetUUID(uuid); }
  void SetIDFV(const std::string& vendorId) const { MobleInfoTool::Instance().SetIDFV(vendorId); }
  void SetDeviceToken(const std::string& token) const { MobleInfoTool::Instance().SetDeviceToken(token); }
};

/// Hears the same message about the push token, and only notes that one came.
class DeviceTokenReceiver : public Singleton<DeviceTokenReceiver> {
 public:
  void SetDeviceToken(const std::string& /*token*/) const { OstraLog::Log(this, "", "A device token arrived"); }
};

}  // namespace kestrine
