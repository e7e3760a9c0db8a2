#pragma once

#include "platform/remote/MobileBackend.h"

namespace kestrine {

/// Remote values from the setting `remoteConfig.source`: a file or an https address that holds one JSON object. With
/// no source the defaults stay. A desktop has no push service, so no token or message ever comes.
class DesktopBackend final : public MobileBackend {
 public:
  void CheckDependencies(Callback<DependencyStatus> done) override;
  void SetDefaults(TextMap defaults) override { values_.merge(defaults); }
  void Fetch(Callback<FetchStatus> done) override;
  void ActivateFetched() override;
  const TextMap& Values() const override { return values_; }

 private:
  void FetchFile(const std::string& path, const Callback<FetchStatus>& done);
  void Finish(std::optional<TextMap> fetched, const Callback<FetchStatus>& done);

  TextMap values_;
  TextMap fetched_;
};

}  // namespace kestrine
