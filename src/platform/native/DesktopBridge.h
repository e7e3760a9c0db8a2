#pragma once

#include "platform/native/NativeBridge.h"

namespace kestrine {

/// A desktop as the device: sharing, rating and the store are the web pages of the settings `links.*`.
class DesktopBridge final : public NativeBridge {
 public:
  DeviceFacts Facts() override;
  std::string GetUUID() override;

  void ShareGame() override;
  void RateUs() override;
  void launchAppDetail(const std::string& packageId) override;

  bool HaveNotificatoinLimits() override { return true; }
  bool HaveWritePermission() override { return true; }
};

}  // namespace kestrine
