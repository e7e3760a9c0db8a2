#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// The device's identifiers, as the account server and the attribution service are told them.
class MobleInfoTool : public Singleton<MobleInfoTool> {
 public:
  static MobleInfoTool& Inst() { return Instance(); }

  /// Connects the bridge that the UUID comes from.
  void Initialize();

  /// The token for native push messages. One that no header could carry is refused.
  void SetDeviceToken(const std::string& token);
  const std::string& DeviceToken() const { return _DeviceToken; }

  /// What native messages deliver is only kept: the UUID in use is the bridge's, and there is no vendor id.
  void SetUUID(const std::string& uuid);
  void SetIDFV(const std::string& idfv);
  std::string UUID() const;
  std::string IDFV() const { return {}; }

  /// The advertising id, once the attribution service has reported it.
  std::string GoogleAdId;
  bool newDay = false;

  Signal<const std::string&> onDeviceToken;

 private:
  std::string _DeviceToken;
  std::string _UUID;
  std::string _IDFV;
};

}  // namespace kestrine
