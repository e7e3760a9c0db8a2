#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// Receives the device identifiers that the native side reports, and passes them to `MobleInfoTool`, which listens.
class MessageHandle : public Singleton<MessageHandle> {
 public:
  void SetUUID(const std::string& uuid) const { onUUID.Send(uuid); }
  void SetIDFV(const std::string& vendorId) const { onIDFV.Send(vendorId); }
  void SetDeviceToken(const std::string& token) const { onDeviceToken.Send(token); }

  Signal<const std::string&> onUUID;
  Signal<const std::string&> onIDFV;
  Signal<const std::string&> onDeviceToken;
};

}  // namespace kestrine
