#pragma once

#include "sdk/native/MobleInfoTool.h"

namespace kestrine {

/// Receives the device identifiers that the native side reports.
class MessageHandle : public Singleton<MessageHandle> {
 public:
  void SetUUID(const std::string& uuid) const { MobleInfoTool::Instance().SetUUID(uuid); }
  void SetIDFV(const std::string& vendorId) const { MobleInfoTool::Instance().SetIDFV(vendorId); }
  void SetDeviceToken(const std::string& token) const { MobleInfoTool::Instance().SetDeviceToken(token); }
};

}  // namespace kestrine
