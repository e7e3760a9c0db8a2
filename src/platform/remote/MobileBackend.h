#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"
#include "platform/http/OutsideJson.h"

namespace kestrine {

enum class DependencyStatus { Available, Unavailable };
enum class FetchStatus { Success, Failure, Cancelled };

/// The service behind the remote values and the push messages. Callbacks and signals run on the main thread, never
/// inside the call.
class MobileBackend : public Singleton<MobileBackend> {
 public:
  virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;

  virtual void SetDefaults(TextMap defaults) = 0;
  /// Always asks the source. What it brings is not in use before `ActivateFetched`.
  virtual void Fetch(Callback<FetchStatus> done) = 0;
  virtual void ActivateFetched() = 0;
  /// The activated values, and the defaults of the other keys.
  virtual const TextMap& Values() const = 0;

  Signal<const std::string& /*token*/> onTokenReceived;
  Signal<const std::string& /*senderId*/> onMessageReceived;
};

}  // namespace kestrine
